#pragma once

#include <string>
#include <vector>

#include "core/Geometry.h"

// Where each picture's lines and labels lie, as the drawing steps put them.
struct Segment {
  TPoint from;
  TPoint to;
};

struct Label {
  TPoint at;  // top-left corner of the text cell
  std::string text;
};

struct PictureLayout {
  std::string name;
  std::vector<Segment> lines;  // in drawing order; all red, 3 pixels wide
  std::vector<Label> labels;
};

PictureLayout MathematicalLayout();
PictureLayout ComputerLayout();
