// Which labels drawn on a surface are still to be seen, and what they say: what the picture
// tells a screen-reader user.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Geometry.h"

struct TDrawnLabel {
  TBounds Cell;  // the label's text cell, clipped to the surface
  std::string Text;
};

class TDrawnLabels {
 public:
  explicit TDrawnLabels(TSize surface) : surface_(surface) {}

  // An opaque fill of [X1, X2) x [Y1, Y2): it hides every label wholly under it.
  void Filled(int X1, int Y1, int X2, int Y2);
  // A label whose text cell has its top-left corner at `at`.
  void Drawn(TPoint at, std::string_view text);

  // The labels of which some part is on the surface and not hidden by a later fill or label, in
  // the order they were drawn. `measure` gives a text's cell size; it is asked only here, so that
  // drawing costs no measuring.
  std::vector<TDrawnLabel> Visible(const std::function<TSize(std::string_view)>& measure) const;

 private:
  struct Step {
    TBounds area;      // a fill's area, or a label's cell with its size still unknown
    std::string text;  // a label's; a fill has none
    bool label = false;
  };
  TSize surface_;
  // Since the last fill of the whole surface, which hides everything before it.
  std::vector<Step> steps_;
};
