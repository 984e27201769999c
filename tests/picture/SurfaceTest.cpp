// The back end's surface, pixel by pixel: Rectangle's outline and excluded corner, and the text
// cell that TextOut fills, measured from the pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ReferenceFont.h"
#include "core/Platform.h"
#include "tests/common/SurfacePixel.h"

namespace {

constexpr TSize kSize{40, 30};
constexpr TColor kPen = 0x00FF00;    // green
constexpr TColor kBrush = 0xFF0000;  // blue
constexpr TColor kRed = 0x0000FF;

// Asking opens nothing and changes nothing: a surface without a raster still cannot draw, one
// with a raster can, however often it is asked, and stays black.
TEST(Surface, CanDrawExactlyWhenItHasARaster) {
  for (TSize size : {TSize{0, 30}, TSize{40, 0}, TSize{0, 0}}) {
    EXPECT_FALSE(platform::CreateSurface(size)->CanDraw()) << size.Width << " x " << size.Height;
  }
  std::unique_ptr<platform::Surface> surface = platform::CreateSurface(kSize);
  EXPECT_TRUE(surface->CanDraw());
  EXPECT_TRUE(surface->CanDraw());
  EXPECT_EQ(SurfacePixel(*surface, 0, 0), clBlack);
  EXPECT_TRUE(surface->CanDraw());
}

// A surface makes its platform's pen again whenever the pen changes: in colour, in width, and
// back again.
TEST(Surface, DrawsEachLineWithThePenItIsGiven) {
  std::unique_ptr<platform::Surface> surface = platform::CreateSurface(kSize);
  ASSERT_TRUE(surface->CanDraw());
  surface->Line({0, 2}, {40, 2}, {kPen, 1});
  surface->Line({0, 10}, {40, 10}, {kRed, 1});
  surface->Line({0, 20}, {40, 20}, {kRed, 3});
  surface->Line({0, 26}, {40, 26}, {kPen, 1});
  EXPECT_EQ(SurfacePixel(*surface, 5, 2), kPen);
  EXPECT_EQ(SurfacePixel(*surface, 5, 10), kRed);
  EXPECT_EQ(SurfacePixel(*surface, 5, 11), clBlack) << "a 1-pixel pen is one row wide";
  EXPECT_EQ(SurfacePixel(*surface, 5, 21), kRed) << "a 3-pixel pen is three rows wide";
  EXPECT_EQ(SurfacePixel(*surface, 5, 26), kPen);
  EXPECT_EQ(SurfacePixel(*surface, 5, 27), clBlack);
}

struct RectangleCase {
  const char* name;
  int x1, y1, x2, y2;
};

void PrintTo(const RectangleCase& c, std::ostream* out) {
  *out << c.name;
}

class SurfaceRectangle : public testing::TestWithParam<RectangleCase> {};

// A 1-pixel frame along [x1, x2) x [y1, y2), the brush inside it; the surface as created (black)
// elsewhere, right and bottom edges included.
TEST_P(SurfaceRectangle, FramesAndFillsUpToButExcludingTheSecondCorner) {
  const RectangleCase& c = GetParam();
  std::unique_ptr<platform::Surface> surface = platform::CreateSurface(kSize);
  ASSERT_TRUE(surface->CanDraw());
  surface->Rectangle(c.x1, c.y1, c.x2, c.y2, {kPen, 1}, kBrush);
  int wrong = 0;
  for (int y = 0; y < kSize.Height; ++y) {
    for (int x = 0; x < kSize.Width; ++x) {
      bool inside = x >= c.x1 && x < c.x2 && y >= c.y1 && y < c.y2;
      bool outline = x == c.x1 || x == c.x2 - 1 || y == c.y1 || y == c.y2 - 1;
      TColor expected = !inside ? clBlack : outline ? kPen : kBrush;
      TColor actual = SurfacePixel(*surface, x, y);
      if (actual != expected && ++wrong <= 5) {
        ADD_FAILURE() << "pixel " << x << ", " << y << " is " << std::hex << actual << ", not "
                      << expected;
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "wrong pixels";
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, SurfaceRectangle,
    testing::Values(RectangleCase{"InsideTheSurface", 5, 4, 17, 12},
                    RectangleCase{"ThreeByThreeWithOneInnerPixel", 20, 20, 23, 23},
                    RectangleCase{"ReachingTheLastColumnAndRow", 30, 22, 40, 30},
                    RectangleCase{"BeyondTheTopLeftCorner", -4, -3, 9, 7}),
    [](const testing::TestParamInfo<RectangleCase>& info) { return std::string(info.param.name); });

class SurfaceTextCell : public testing::TestWithParam<const char*> {};

// The cell is the text's advance width by the font's line height, filled with the background,
// with the text in it; nothing around it is touched.
TEST_P(SurfaceTextCell, IsTheAdvanceWidthByTheLineHeightFilledWithTheBackground) {
  const std::string text = GetParam();
  std::unique_ptr<platform::Surface> surface = platform::CreateSurface({80, 40});
  ASSERT_TRUE(surface->CanDraw());
  surface->Rectangle(0, 0, 80, 40, {kRed, 1}, kRed);
  constexpr TPoint kAt{3, 4};
  surface->Text(kAt, text, clBlack, clWhite);

  int left = 80, top = 40, right = -1, bottom = -1, ink = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 80; ++x) {
      TColor c = SurfacePixel(*surface, x, y);
      if (c == kRed) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
      if (c != clWhite) ++ink;
    }
  }
  EXPECT_EQ(left, kAt.X);
  EXPECT_EQ(top, kAt.Y);
  EXPECT_EQ(right - left + 1, ReferenceAdvance(text)) << "cell width";
  EXPECT_EQ(bottom - top + 1, ReferenceLineHeight()) << "cell height";
  EXPECT_GT(ink, 0) << "no text in the cell";
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      ASSERT_NE(SurfacePixel(*surface, x, y), kRed)
          << "the cell is not filled at " << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Labels, SurfaceTextCell,
                         testing::Values("-150", "0", "50", "100", "300", "-1"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           if (name[0] == '-') name = "Minus" + name.substr(1);
                           return "Label" + name;
                         });

// A surface converts and measures each distinct text once; one that is given thousands of others
// starts afresh now and then, and every text still measures and draws as itself.
TEST(SurfaceTexts, StayThemselvesAfterThousandsOfOthers) {
  std::unique_ptr<platform::Surface> surface = platform::CreateSurface({80, 40});
  ASSERT_TRUE(surface->CanDraw());
  const TSize wide = surface->TextExtent("-150");
  EXPECT_EQ(wide.Width, ReferenceAdvance("-150"));
  for (int i = 0; i < 10000; ++i)
    surface->Text({0, 0}, std::to_string(100000 + i), clBlack, clWhite);
  EXPECT_EQ(surface->TextExtent("-150"), wide);
  EXPECT_EQ(surface->TextExtent("1").Width, ReferenceAdvance("1"));
  surface->Rectangle(0, 0, 80, 40, {kRed, 1}, kRed);
  surface->Text({3, 4}, "-150", clBlack, clWhite);
  EXPECT_NE(SurfacePixel(*surface, 3 + wide.Width - 1, 4 + wide.Height - 1), kRed);
  EXPECT_EQ(SurfacePixel(*surface, 3 + wide.Width, 4), kRed);
}

}  // namespace
