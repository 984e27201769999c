// The canvas back end's surface at the pixels its rules fix, in a real browser's canvas.
#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/Color.h"
#include "web/WebSurface.h"
#include "web/WebWindow.h"

namespace {

const TPen kThin{clRed, 1};
const TPen kWide{clRed, 3};
const TPen kWider{clRed, 5};

struct Expected {
  int x, y;
  bool red;
};

struct LineCase {
  const char* name;
  TPen pen;
  TPoint from, to;
  std::vector<Expected> pixels;
};

class Lines : public testing::TestWithParam<LineCase> {};

TEST_P(Lines, CoverThePixelsWithinHalfThePenOfTheLine) {
  const LineCase& c = GetParam();
  WebSurface surface({300, 200});
  ASSERT_TRUE(surface.CanDraw());
  surface.Line(c.from, c.to, c.pen);
  for (const Expected& p : c.pixels) {
    EXPECT_EQ(surface.Pixel(p.x, p.y) == clRed, p.red) << "(" << p.x << ", " << p.y << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(
    WebSurface, Lines,
    testing::Values(
        // A 1-pixel line leaves out its last pixel, whichever way it runs.
        LineCase{
            "ThinRightward",
            kThin,
            {10, 10},
            {20, 10},
            {{10, 10, true}, {19, 10, true}, {20, 10, false}, {15, 9, false}, {15, 11, false}}},
        LineCase{"ThinUpward",
                 kThin,
                 {10, 30},
                 {10, 20},
                 {{10, 30, true}, {10, 21, true}, {10, 20, false}, {9, 25, false}}},
        // A 3-pixel line is centred and reaches a pixel past each end.
        LineCase{"WideAcross",
                 kWide,
                 {10, 50},
                 {20, 50},
                 {{9, 49, true},
                  {21, 51, true},
                  {15, 48, false},
                  {15, 52, false},
                  {8, 50, false},
                  {22, 50, false}}},
        LineCase{
            "WideDown",
            kWide,
            {40, 60},
            {40, 70},
            {{39, 59, true}, {41, 71, true}, {38, 65, false}, {42, 65, false}, {40, 72, false}}},
        // A 5-pixel line's ends are round: two pixels past the end on its axis, its corners cut.
        LineCase{"WiderRoundEnds",
                 kWider,
                 {100, 100},
                 {120, 100},
                 {{122, 100, true},
                  {121, 102, true},
                  {122, 102, false},
                  {98, 98, false},
                  {98, 100, true},
                  {110, 102, true},
                  {110, 103, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WebSurface, IsBlackWhenMadeAndKeepsItsSize) {
  WebSurface surface({300, 200});
  EXPECT_EQ(surface.Size(), (TSize{300, 200}));
  for (TPoint p : {TPoint{0, 0}, TPoint{299, 199}, TPoint{150, 100}}) {
    EXPECT_EQ(surface.Pixel(p.X, p.Y), clBlack);
  }
}

struct PixelAt {
  int x, y;
  TColor color;
};

void ExpectPixels(WebSurface& surface, std::initializer_list<PixelAt> pixels) {
  for (const PixelAt& p : pixels) {
    EXPECT_EQ(surface.Pixel(p.x, p.y), p.color) << "(" << p.x << ", " << p.y << ")";
  }
}

TEST(WebSurface, RectangleFillsUpToButExcludingTheFarCornerAndFramesItWithThePen) {
  WebSurface surface({300, 200});
  surface.Rectangle(10, 10, 20, 30, kThin, clWhite);
  ExpectPixels(surface, {{10, 10, clRed},
                         {19, 29, clRed},
                         {15, 10, clRed},
                         {15, 20, clWhite},
                         {20, 29, clBlack},
                         {19, 30, clBlack}});
  // A wide frame lies centred on the outermost pixels: outside them it is clipped or seen.
  surface.Rectangle(50, 50, 60, 60, kWide, clWhite);
  ExpectPixels(
      surface,
      {{49, 55, clRed}, {51, 55, clRed}, {52, 55, clWhite}, {60, 55, clRed}, {61, 55, clBlack}});
}

// A wide frame in the brush's colour changes no pixel of the fill, but what it covers outside the
// fill is drawn, round corners and all.
TEST(WebSurface, AWideFrameInTheBrushColourStillShowsOutsideTheFill) {
  WebSurface surface({300, 200});
  surface.Rectangle(50, 50, 60, 60, kWide, clRed);
  ExpectPixels(surface, {{55, 55, clRed},
                         {49, 55, clRed},
                         {60, 55, clRed},
                         {55, 49, clRed},
                         {55, 60, clRed},
                         {49, 49, clRed},
                         {48, 55, clBlack},
                         {61, 55, clBlack}});
  // A 5-pixel pen's round end leaves the outermost corner pixel out.
  surface.Rectangle(100, 100, 110, 110, kWider, clRed);
  ExpectPixels(surface, {{98, 105, clRed}, {98, 98, clBlack}});
  // Along the surface's edge the frame is clipped, and the rest of it still drawn.
  surface.Rectangle(-5, 150, 20, 160, kWide, clRed);
  ExpectPixels(surface, {{0, 149, clRed}, {20, 155, clRed}, {21, 155, clBlack}});
}

// The page keeps the texts it is given; a program that draws ever new ones makes it start afresh,
// and every text still measures and draws as itself.
TEST(WebSurface, TextsStayThemselvesAfterThousandsOfOthers) {
  TSize wide, narrow;
  {
    WebSurface first({300, 200});
    wide = first.TextExtent("-150");
    narrow = first.TextExtent("1");
    ASSERT_GT(wide.Width, narrow.Width);
    for (int i = 0; i < 10000; ++i)
      first.Text({0, 0}, std::to_string(100000 + i), clBlack, clWhite);
  }
  WebSurface later({300, 200});
  EXPECT_EQ(later.TextExtent("-150"), wide);
  EXPECT_EQ(later.TextExtent("1"), narrow);
  later.Rectangle(0, 0, 300, 200, {clRed, 1}, clRed);
  later.Text({100, 100}, "-150", clBlack, clWhite);
  EXPECT_NE(later.Pixel(100 + wide.Width - 1, 100 + wide.Height - 1), clRed);
  EXPECT_EQ(later.Pixel(100 + wide.Width, 100), clRed);
}

TEST(WebSurface, TextFillsItsWholeCellBeforeTheTextGoesOn) {
  WebSurface surface({300, 200});
  surface.Rectangle(0, 0, 300, 200, {clRed, 1}, clRed);
  TSize cell = surface.TextExtent("-150");
  ASSERT_GT(cell.Width, 10);
  ASSERT_GT(cell.Height, 8);
  surface.Text({100, 100}, "-150", clBlack, clWhite);
  int dark = 0;
  for (int y = 100; y < 100 + cell.Height; ++y) {
    for (int x = 100; x < 100 + cell.Width; ++x) {
      TColor c = surface.Pixel(x, y);
      ASSERT_NE(c, clRed) << "(" << x << ", " << y << ") is not covered";
      if (RedOf(c) < 128 && GreenOf(c) < 128) ++dark;
    }
  }
  EXPECT_GT(dark, 0);
  EXPECT_EQ(surface.Pixel(100 + cell.Width, 100), clRed);
  EXPECT_EQ(surface.Pixel(100, 100 + cell.Height), clRed);
}

TEST(WebSurface, PixelsReadBackShowTheLatestDrawing) {
  WebSurface surface({300, 200});
  EXPECT_EQ(surface.Pixel(5, 5), clBlack);
  surface.Rectangle(0, 0, 10, 10, kThin, clWhite);
  EXPECT_EQ(surface.Pixel(5, 5), clWhite);
  surface.Line({0, 5}, {10, 5}, kThin);
  EXPECT_EQ(surface.Pixel(5, 5), clRed);
}

// The colour of a pixel of the canvas the page shows for the image control.
EM_JS(int, coordinates_test_shown_pixel, (int x, int y), {
  var d = document.querySelector('.coordinates-image').getContext('2d').getImageData(x, y, 1, 1);
  return d.data[0] | d.data[1] << 8 | d.data[2] << 16;
});

TColor ShownPixel(int x, int y) {
  return coordinates_test_shown_pixel(x, y);
}

// Shown by an image of its size, a surface is drawn on the image's own canvas, what it held
// before carried over; shown no more, it keeps its pixels on a canvas of its own again.
TEST(WebSurface, ShownByAnImageItIsDrawnOnTheImagesCanvasAndKeepsItsPixelsAfterwards) {
  WebWindow window({"window", {0, 0}, {405, 340}, {}});
  std::unique_ptr<platform::Image> image = window.CreateImage({48, 31, 300, 200});
  WebSurface surface({300, 200});
  surface.Rectangle(0, 0, 300, 200, {clWhite, 1}, clWhite);
  surface.Line({10, 10}, {20, 10}, kThin);
  image->SetPicture(&surface);
  EXPECT_EQ(ShownPixel(15, 10), clRed);
  EXPECT_EQ(ShownPixel(15, 50), clWhite);
  surface.Line({10, 50}, {20, 50}, kThin);
  EXPECT_EQ(ShownPixel(15, 50), clRed);
  EXPECT_EQ(surface.Pixel(15, 50), clRed);
  image->SetPicture(nullptr);
  surface.Line({10, 90}, {20, 90}, kThin);
  EXPECT_EQ(surface.Pixel(15, 90), clRed);
  EXPECT_EQ(surface.Pixel(15, 50), clRed);
  EXPECT_EQ(surface.Pixel(15, 130), clWhite);
  EXPECT_NE(ShownPixel(15, 90), clRed);
}

TEST(WebSurface, AnEmptySurfaceCannotBeDrawnOn) {
  WebSurface surface({0, 0});
  EXPECT_FALSE(surface.CanDraw());
}

}  // namespace
