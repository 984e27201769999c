// The pen lines and frames are drawn with.
#pragma once

#include "Color.h"

struct TPen {
  TColor Color = clBlack;
  int Width = 1;  // pixels; wider than 1 means round ends and joins; 0, in the brush colour: none

  // A surface makes a platform pen again only when this changes.
  friend bool operator==(const TPen&, const TPen&) = default;
};
