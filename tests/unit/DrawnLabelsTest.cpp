// Which drawn labels stay visible: fills and later labels hide them only wholly, the surface's
// edges clip them, a fill of the whole surface forgets them.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/DrawnLabels.h"

namespace {

// 7 pixels a character, 13 a line: as a small fixed font would measure.
TSize Measure(std::string_view text) {
  return {static_cast<int>(text.size()) * 7, 13};
}

// One row of the table: draw plays its calls on an empty TDrawnLabels, and visible is what must be
// left, in drawing order.
struct LabelCase {
  const char* what;
  std::function<void(TDrawnLabels&)> draw;
  std::vector<std::string> visible;  // "text left,top,width,height"
};

void PrintTo(const LabelCase& labelCase, std::ostream* out) {
  *out << labelCase.what;
}

// Turns a label into the text form used in the table, so that a mismatch prints readably. The cell
// is the clipped one that Visible returns.
std::string Describe(const TDrawnLabel& label) {
  const TBounds& c = label.Cell;
  return label.Text + " " + std::to_string(c.Left) + "," + std::to_string(c.Top) + "," +
         std::to_string(c.Width) + "," + std::to_string(c.Height);
}

class VisibleLabels : public testing::TestWithParam<LabelCase> {};

TEST_P(VisibleLabels, AreThoseNotWhollyHiddenAndOnTheSurfaceInDrawingOrder) {
  TDrawnLabels labels({300, 200});
  GetParam().draw(labels);
  std::vector<std::string> visible;
  // Drawn is given only a place and a text, so cell sizes come from the Measure passed here.
  for (const TDrawnLabel& label : labels.Visible(Measure)) visible.push_back(Describe(label));
  EXPECT_EQ(visible, GetParam().visible);
}

const LabelCase kCases[] = {
    {"nothing drawn", [](TDrawnLabels&) {}, {}},
    {"inside, in drawing order",
     [](TDrawnLabels& l) {
       l.Drawn({10, 20}, "50");
       l.Drawn({0, 0}, "0");
     },
     {"50 10,20,14,13", "0 0,0,7,13"}},
    {"across the right and bottom edges: clipped",
     [](TDrawnLabels& l) {
       // Four characters make a cell of 28 x 13; from 290,190 only 10 columns and 10 rows are left
       // before the edges at 300 and 200.
       l.Drawn({290, 190}, "-150");
     },
     {"-150 290,190,10,10"}},
    {"across the left and top edges: clipped",
     [](TDrawnLabels& l) {
       // The cell spans -3 to 11 and -5 to 8, which leaves 11 x 8 from the corner 0,0.
       l.Drawn({-3, -5}, "10");
     },
     {"10 0,0,11,8"}},
    {"starting on the right or bottom edge: off the surface",
     [](TDrawnLabels& l) {
       // Columns run from 0 to 299 and rows from 0 to 199, so a label starting at 300 or 200 has
       // no pixel on the surface.
       l.Drawn({300, 105}, "150");
       l.Drawn({155, 200}, "-150");
     },
     {}},
    {"ending on the left edge: off the surface",
     [](TDrawnLabels& l) {
       // 14 pixels wide from -14, so its right edge is 0, and that edge is exclusive.
       l.Drawn({-14, 0}, "50");
     },
     {}},
    {"empty text: no label",
     [](TDrawnLabels& l) {
       l.Drawn({5, 5}, "");
     },
     {}},
    {"a later fill over the whole cell hides it",
     [](TDrawnLabels& l) {
       l.Drawn({10, 10}, "50");
       // Exactly the cell: 10 + 14 = 24 and 10 + 13 = 23, right and bottom exclusive.
       l.Filled(10, 10, 24, 23);
     },
     {}},
    {"a later fill given right to left and bottom to top hides it too",
     [](TDrawnLabels& l) {
       l.Drawn({10, 10}, "50");
       l.Filled(24, 23, 10, 10);
     },
     {}},
    {"a later fill short of the cell by a pixel leaves it",
     [](TDrawnLabels& l) {
       l.Drawn({10, 10}, "50");
       // The fill ends before column 23, the cell's last one, so a strip of the label still shows.
       l.Filled(10, 10, 23, 23);
     },
     {"50 10,10,14,13"}},
    {"a fill before the label leaves it",
     [](TDrawnLabels& l) {
       l.Filled(0, 0, 100, 100);
       l.Drawn({10, 10}, "50");
     },
     {"50 10,10,14,13"}},
    {"a fill over the clipped part of a cell hides it",
     [](TDrawnLabels& l) {
       l.Drawn({290, 0}, "-150");
       // The whole cell would reach to 318; covering its visible part, 290 to 300, is enough.
       l.Filled(290, 0, 300, 13);
     },
     {}},
    {"a wider label over it hides it; a narrower one does not",
     [](TDrawnLabels& l) {
       // "-100" is 28 pixels wide and covers the 7 of "5"; "7" then covers only a quarter of
       // "-100", so both of these stay.
       l.Drawn({0, 0}, "5");
       l.Drawn({0, 0}, "-100");
       l.Drawn({0, 0}, "7");
     },
     {"-100 0,0,28,13", "7 0,0,7,13"}},
    {"a fill of the whole surface forgets what came before",
     [](TDrawnLabels& l) {
       l.Drawn({10, 10}, "50");
       l.Filled(0, 0, 300, 200);
       l.Drawn({20, 20}, "0");
     },
     {"0 20,20,7,13"}},
    {"at the ends of the int range: off the surface, or clipped to it",
     [](TDrawnLabels& l) {
       // Adding a width to these places does not fit an int: INT_MAX - 5 + 7 is already 2 too
       // large. A sum that wrapped round could put the label back on the surface.
       l.Drawn({INT_MAX, INT_MAX}, "-150");
       l.Drawn({INT_MIN, INT_MIN}, "50");
       l.Drawn({INT_MAX - 5, 0}, "0");
     },
     {}},
    {"a fill over the whole int range hides everything, in either order of corners",
     [](TDrawnLabels& l) {
       l.Drawn({10, 10}, "50");
       l.Filled(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
       l.Drawn({20, 20}, "0");
       l.Filled(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
     },
     {}},
};

// Named by index, since the descriptions hold spaces and punctuation that GoogleTest does not
// allow in a test name; PrintTo shows the description instead.
INSTANTIATE_TEST_SUITE_P(Cases, VisibleLabels, testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
