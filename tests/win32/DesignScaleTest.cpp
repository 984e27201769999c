// The design scale of the Win32 back end and the picture shown scaled, without a window.
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <utility>
#include <vector>

#include "win32/DesignScale.h"
#include "win32/MessageFont.h"
#include "win32/ScaledPicture.h"

namespace {

TEST(DesignScale, ScalesBothEdgesSoThatNeighboursStillMeet) {
  const struct {
    int dpi;
    TBounds button1, button2, image;
  } cases[] = {
      // A 300 x 200 picture shown at 1.25 takes exactly 375 x 250, whatever its place.
      {96, {73, 242, 246, 28}, {73, 281, 246, 30}, {48, 31, 300, 200}},
      {120, {91, 303, 308, 35}, {91, 351, 308, 38}, {60, 39, 375, 250}},
      {144, {110, 363, 369, 42}, {110, 422, 369, 45}, {72, 47, 450, 300}},
      {192, {146, 484, 492, 56}, {146, 562, 492, 60}, {96, 62, 600, 400}},
  };
  for (const auto& c : cases) {
    DesignScale scale(c.dpi);
    EXPECT_EQ(scale.Scaled(TBounds{73, 242, 246, 28}), c.button1) << c.dpi;
    EXPECT_EQ(scale.Scaled(TBounds{73, 281, 246, 30}), c.button2) << c.dpi;
    EXPECT_EQ(scale.Scaled(TBounds{48, 31, 300, 200}), c.image) << c.dpi;
  }
  EXPECT_EQ(DesignScale().Dpi(), 96);
  EXPECT_EQ(DesignScale(0).Dpi(), 96);  // a screen that does not say is taken at the design's
}

TEST(DesignScale, RoundsHalvesAwayFromZeroAndHoldsWhatPassesTheIntRange) {
  const struct {
    int dpi, design, shown;
  } cases[] = {
      {144, 1, 2},
      {144, -1, -2},
      {144, 3, 5},
      {144, -3, -5},
      {120, 2, 3},
      {120, -2, -3},
      {120, 1, 1},
      {72, 1, 1},
      {72, 2, 2},
      {72, -2, -2},
      {192, 32767, 65534},
      {192, -32768, -65536},
      {192, INT_MAX, INT_MAX},
      {192, INT_MIN, INT_MIN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DesignScale(c.dpi).Scaled(c.design), c.shown) << c.dpi << " " << c.design;
  }
  EXPECT_EQ(DesignScale(144).Unscaled(17), 11);  // 11.33
  EXPECT_EQ(DesignScale(192).Unscaled(-3), -2);  // -1.5
  // Far edges past the int range: the places are held, the sizes come from the held edges.
  EXPECT_EQ(DesignScale(192).Scaled(TBounds{INT_MAX, INT_MIN, INT_MAX, INT_MAX}),
            (TBounds{INT_MAX, INT_MIN, 0, 2147483646}));
  EXPECT_EQ(DesignScale(192).Scaled(TBounds{32767, -32768, 32767, 32767}),
            (TBounds{65534, -65536, 65534, 65534}));
}

int FontHeight(HFONT font) {
  LOGFONTW described{};
  GetObjectW(font, sizeof described, &described);
  DeleteObject(font);
  return static_cast<int>(described.lfHeight);
}

TEST(MessageFont, IsTheDesignSizeTimesTheScale) {
  // The message font's design heights a system may give, each at 1.5 counted by hand.
  const struct {
    int design, at144;
  } heights[] = {{-11, -17}, {-12, -18}, {-13, -20}, {-15, -23}, {-16, -24}};
  int design = FontHeight(CreateMessageFont());
  EXPECT_EQ(FontHeight(CreateMessageFont(DesignScale(192))), 2 * design);
  bool known = false;
  for (const auto& h : heights) {
    if (h.design != design) continue;
    known = true;
    EXPECT_EQ(FontHeight(CreateMessageFont(DesignScale(144))), h.at144);
  }
  EXPECT_TRUE(known) << "no height at 144 DPI written for the design height " << design;
}

TEST(DibRowBytes, AreThreeAPixelPaddedToAMultipleOfFour) {
  const std::pair<int, std::size_t> cases[] = {
      {-1, 0}, {0, 0},   {1, 4},   {2, 8},   {3, 12},    {4, 12},     {5, 16},
      {6, 20}, {10, 32}, {12, 36}, {15, 48}, {300, 900}, {375, 1128}, {INT_MAX, 6442450944u}};
  for (const auto& [width, bytes] : cases) EXPECT_EQ(DibRowBytes(width), bytes) << width;
}

// Bytes a DIB row of these widths takes, counted by hand (3 a pixel, up to a multiple of 4).
std::size_t RowBytes(int width) {
  switch (width) {
    case 10:
      return 32;
    case 12:
      return 36;
    case 15:
      return 48;
    case 4:
      return 12;
    default:
      ADD_FAILURE() << "no row size written for " << width;
      return 0;
  }
}

// A white picture `width` x 1 with black pixels at the given columns, as DIB rows.
std::vector<unsigned char> Row(int width, std::vector<int> black) {
  std::vector<unsigned char> bits(RowBytes(width), 255);
  for (int x : black)
    bits[static_cast<size_t>(x) * 3] = bits[static_cast<size_t>(x) * 3 + 1] =
        bits[static_cast<size_t>(x) * 3 + 2] = 0;
  return bits;
}

// Ink of a grey row: 255 less each pixel's first channel, added up.
int Ink(const std::vector<unsigned char>& bits, int width, int row) {
  int ink = 0;
  const size_t start = static_cast<size_t>(row) * RowBytes(width);
  for (int x = 0; x < width; ++x) ink += 255 - bits[start + static_cast<size_t>(x) * 3];
  return ink;
}

TEST(ScalePicture, AtAWholeFactorMakesEachPixelABlock) {
  // 2 x 2 pixels, each of its own colour (blue, green, red in DIB order).
  std::vector<unsigned char> bits = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
  std::vector<unsigned char> scaled = ScalePicture(bits.data(), {2, 2}, {6, 6});
  ASSERT_EQ(scaled.size(), 6u * 20u);  // 18 bytes a row, padded to 20
  const int row = 20;
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(scaled[static_cast<size_t>(y * row + x * 3 + c)],
                  bits[static_cast<size_t>((y / 3) * 8 + (x / 3) * 3 + c)])
            << x << ", " << y;
      }
    }
  }
}

TEST(ScalePicture, AtAFractionalFactorAStrokeKeepsItsInkWhereverItLies) {
  // A 1-pixel stroke at an even and at an odd column: at 1.5 one lands on a whole pixel and a
  // half, the other on two halves, with the same ink; none drops out.
  for (int column : {4, 5}) {
    std::vector<unsigned char> bits = Row(10, {column});
    std::vector<unsigned char> scaled = ScalePicture(bits.data(), {10, 1}, {15, 1});
    EXPECT_NEAR(Ink(scaled, 15, 0), 255 * 3 / 2, 1) << column;
  }
  // At 1.25 a 3-pixel line keeps 3.75 pixels of ink at each of its four places.
  for (int start = 0; start < 4; ++start) {
    std::vector<unsigned char> bits = Row(12, {start + 4, start + 5, start + 6});
    std::vector<unsigned char> scaled = ScalePicture(bits.data(), {12, 1}, {15, 1});
    EXPECT_NEAR(Ink(scaled, 15, 0), 255 * 15 / 4, 2) << start;
  }
}

TEST(ScalePicture, ToNoSizeGivesNoPixels) {
  std::vector<unsigned char> bits = Row(4, {});
  EXPECT_TRUE(ScalePicture(bits.data(), {4, 1}, {0, 3}).empty());
  EXPECT_TRUE(ScalePicture(bits.data(), {4, 1}, {3, 0}).empty());
}

}  // namespace
