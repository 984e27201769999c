/*
 * Checks what a TCanvas sends to its surface and when it reports a change, using a
 * RecordingSurface that writes the drawing calls as lines of text into the test's own vector. A
 * test sets Pen, Brush or Font, draws, and compares those lines, so a setting counts as it stands
 * at the call. The parameterised cases cover a rectangle's frame that is left out, recorded as pen
 * width 0. The last test takes a surface without a drawing context, where drawing throws and
 * neither the pen position nor the change count moves.
 */
#include <gtest/gtest.h>

#include <climits>

#include <cstdio>

#include <string>
#include <vector>

#include "RecordingSurface.h"
#include "core/Canvas.h"
#include "core/Exception.h"

namespace {

// canvas is declared last because its initialiser hands out drawn and a callback that counts in
// changes: both must exist before it and outlive it.
struct CanvasFixture : testing::Test {
  std::vector<std::string> drawn;
  int changes = 0;
  TCanvas canvas{std::make_unique<RecordingSurface>(drawn), [this] { ++changes; }};
};

TEST_F(CanvasFixture, StartsWithABlackOnePixelPenAWhiteBrushAndBlackText) {
  EXPECT_EQ(canvas.Pen.Color, clBlack);
  EXPECT_EQ(canvas.Pen.Width, 1);
  EXPECT_EQ(canvas.Brush.Color, clWhite);
  EXPECT_EQ(canvas.Font.Color, clBlack);
  EXPECT_EQ(canvas.PenPos(), (TPoint{0, 0}));
}

TEST_F(CanvasFixture, DrawsWithTheSettingsInForceAtEachCall) {
  canvas.Pen.Color = clWhite;
  // White on white over the whole 300 x 200 surface: the frame could change no pixel, so the
  // record says pen FFFFFF/0 although Pen.Width is 1.
  canvas.Rectangle(0, 0, 300, 200);
  canvas.Pen.Color = clRed;
  // A TColor holds red in its lowest byte, so clRed is recorded as 0000FF, not FF0000.
  canvas.Pen.Width = 3;
  canvas.Brush.Color = 0x00FF00;
  canvas.MoveTo(10, 20);
  canvas.LineTo(30, 40);
  // Starts at 30,40, where the line before ended: LineTo moves the pen as well as drawing.
  canvas.LineTo(50, 60);
  canvas.TextOut(5, 6, "-150");
  EXPECT_EQ(drawn, (std::vector<std::string>{
                       "Rectangle 0,0,300,200 pen FFFFFF/0 brush FFFFFF",
                       "Line 10,20,30,40 pen 0000FF/3",
                       "Line 30,40,50,60 pen 0000FF/3",
                       "Text 5,6 '-150' 000000 on 00FF00",
                   }));
  // Still the end of the last line: TextOut at 5,6 has not moved the pen.
  EXPECT_EQ(canvas.PenPos(), (TPoint{50, 60}));
}

TEST_F(CanvasFixture, EveryDrawingCallAndNoMoveAsksForARepaint) {
  canvas.MoveTo(1, 1);
  EXPECT_EQ(changes, 0);
  canvas.LineTo(2, 2);
  canvas.Rectangle(0, 0, 1, 1);
  canvas.TextOut(0, 0, "0");
  EXPECT_EQ(changes, 3);
  // Three characters of 7 pixels, 13 high. Measuring draws nothing, so the count below stays at 3.
  EXPECT_EQ(canvas.TextExtent("100"), (TSize{21, 13}));
  EXPECT_EQ(changes, 3);
}

struct FrameCase {
  const char* name;
  int x1, y1, x2, y2;
  TColor pen;
  int penWidth;
  int strokedWidth;  // 0: a fill alone
};

void PrintTo(const FrameCase& c, std::ostream* out) {
  *out << c.name;
}

class RectangleFrame : public testing::TestWithParam<FrameCase> {};

// A frame in the brush's colour is stroked only where it can change a pixel: outside the fill and
// on the surface (300 x 200 here). Any other frame is always stroked.
TEST_P(RectangleFrame, IsStrokedOnlyWhereItChangesAPixel) {
  const FrameCase& c = GetParam();
  std::vector<std::string> drawn;
  // No change callback here: drawing has to work without one.
  TCanvas canvas(std::make_unique<RecordingSurface>(drawn), nullptr);
  canvas.Pen.Color = c.pen;
  canvas.Pen.Width = c.penWidth;
  canvas.Brush.Color = clWhite;
  canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);
  // Room for the longest line: four corners of up to 11 characters and a width of 10 digits make
  // 92 characters and the terminator.
  char expected[100];
  std::snprintf(expected, sizeof expected, "Rectangle %d,%d,%d,%d pen %06X/%d brush FFFFFF", c.x1,
                c.y1, c.x2, c.y2, static_cast<unsigned>(c.strokedWidth ? c.pen : clWhite),
                c.strokedWidth);
  EXPECT_EQ(drawn, (std::vector<std::string>{expected}));
}

// A 3-pixel pen reaches one pixel beyond the fill. With the right corner at 299 the fill ends at
// column 298, so the frame would colour column 299 and must be stroked; at 300 that pixel is off
// the surface. For the rectangle ending at -1, the last column is -2 and a 5-pixel pen reaches two
// further, to column 0.
INSTANTIATE_TEST_SUITE_P(
    Canvas, RectangleFrame,
    testing::Values(FrameCase{"WideOverTheWholeSurface", 0, 0, 300, 200, clWhite, 3, 0},
                    FrameCase{"WiderBeyondTheSurface", -4, -4, 304, 204, clWhite, 5, 0},
                    FrameCase{"OnePixelInTheMiddle", 10, 10, 50, 50, clWhite, 1, 0},
                    FrameCase{"WideInTheMiddle", 10, 10, 50, 50, clWhite, 3, 3},
                    FrameCase{"WideOneColumnShortOfTheRightEdge", 0, 0, 299, 200, clWhite, 3, 3},
                    FrameCase{"WideOneRowShortOfTheTopEdge", 0, 1, 300, 200, clWhite, 3, 3},
                    FrameCase{"WideOffTheSurface", 310, 10, 330, 30, clWhite, 5, 0},
                    FrameCase{"WideReachingOntoTheSurface", -20, 10, -1, 30, clWhite, 5, 5},
                    FrameCase{"WideInAnotherColour", 0, 0, 300, 200, clRed, 3, 3},
                    FrameCase{"OnePixelInAnotherColour", 0, 0, 300, 200, clRed, 1, 1},
                    // Corners and pens at the ends of the int range.
                    FrameCase{"WidestOverTheWholeIntRange", INT_MIN, INT_MIN, INT_MAX, INT_MAX,
                              clWhite, INT_MAX, 0},
                    FrameCase{"WidestAtTheFarCorner", INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX,
                              clWhite, INT_MAX, 0},
                    FrameCase{"WidestAtTheNearCorner", INT_MIN, INT_MIN, INT_MIN + 1, INT_MIN + 1,
                              clWhite, INT_MAX, 0}),
    [](const testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

TEST(Canvas, WithoutADrawingContextEveryDrawingCallFailsAndNothingChanges) {
  std::vector<std::string> drawn;
  int changes = 0;
  TCanvas canvas(std::make_unique<RecordingSurface>(drawn, false), [&] { ++changes; });
  canvas.MoveTo(3, 4);  // only moves the pen
  EXPECT_EQ(canvas.PenPos(), (TPoint{3, 4}));
  // Catches EInvalidOperation alone; an exception of another type escapes and fails the test.
  auto expectFailure = [](auto draw) {
    try {
      draw();
      ADD_FAILURE() << "drew without a drawing context";
    } catch (const EInvalidOperation& error) {
      EXPECT_STREQ(error.what(), "Canvas does not allow drawing");
    }
  };
  expectFailure([&] { canvas.LineTo(5, 6); });
  expectFailure([&] { canvas.Rectangle(0, 0, 300, 200); });
  expectFailure([&] { canvas.TextOut(0, 0, "0"); });
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(changes, 0);
  // The failed LineTo(5, 6) must not have moved the pen: it draws first or not at all.
  EXPECT_EQ(canvas.PenPos(), (TPoint{3, 4}));
}

}  // namespace
