// A wide frame in the brush's colour, drawn by the canvas only where it shows, gives the very
// pixels the back end's own stroke of the whole frame gives: round corners, clipped at the edges.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Canvas.h"
#include "core/Platform.h"
#include "tests/common/SurfacePixel.h"

namespace {

// The canvas's surface and the reference surface share this size, so pixels can be compared at the
// same coordinates.
constexpr TSize kSize{40, 30};
constexpr TColor kGreen = 0x00FF00;

struct FrameCase {
  const char* name;
  int x1, y1, x2, y2;
};

struct FrameParam {
  FrameCase place;
  int penWidth;
};

// Kept in the namespace of FrameParam, where GoogleTest finds it by argument-dependent lookup when
// it prints a failing case.
void PrintTo(const FrameParam& p, std::ostream* out) {
  *out << p.place.name << ", " << p.penWidth << " px";
}

class BrushColouredFrame : public testing::TestWithParam<FrameParam> {};

TEST_P(BrushColouredFrame, ShowsExactlyWhatTheWholeStrokeShows) {
  const auto& [c, width] = GetParam();
  TCanvas canvas(platform::CreateSurface(kSize), nullptr);
  canvas.Pen.Color = kGreen;
  canvas.Pen.Width = width;
  canvas.Brush.Color = kGreen;
  canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);

  std::unique_ptr<platform::Surface> stroked = platform::CreateSurface(kSize);
  ASSERT_TRUE(stroked->CanDraw());
  stroked->Rectangle(c.x1, c.y1, c.x2, c.y2, {kGreen, width}, kGreen);

  int wrong = 0, outside = 0;
  for (int y = 0; y < kSize.Height; ++y) {
    for (int x = 0; x < kSize.Width; ++x) {
      const TColor expected = SurfacePixel(*stroked, x, y);
      const TColor actual = SurfacePixel(canvas.Surface(), x, y);
      // The rectangle without the pen's spread, second corner excluded. With x1 = 12 and a 3-pixel
      // pen centred on the outline, column 11 is green but not in the fill, so it counts as
      // outside.
      const bool inFill = x >= c.x1 && x < c.x2 && y >= c.y1 && y < c.y2;
      if (!inFill && expected == kGreen) ++outside;
      // The count goes up for each differing pixel, but only the first five are reported.
      if (actual != expected && ++wrong <= 5) {
        ADD_FAILURE() << "pixel " << x << ", " << y << " is " << std::hex << actual << ", not "
                      << expected;
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "wrong pixels";
  // This rectangle is the whole surface, so no visible pixel can lie outside its fill and the
  // count stays 0. In the other places, a count of 0 would mean that the case does not exercise
  // the spread of the stroke.
  if (std::string(c.name) != "CoveringTheSurface") {
    EXPECT_GT(outside, 0) << "the stroke shows nothing outside the fill here: a case of nothing";
  }
}

// The places differ in how much of the stroke is cut off: none in the middle, and the whole left
// side when x1 is -5.
constexpr FrameCase kPlaces[] = {
    {"InTheMiddle", 12, 9, 27, 21},
    {"AtTheTopLeftCorner", 0, 0, 14, 11},
    {"AtTheBottomRightCorner", 26, 19, 40, 30},
    {"OnePixelInsideEveryEdge", 1, 1, 39, 29},
    {"AcrossTheLeftEdge", -5, 10, 9, 20},
    {"CoveringTheSurface", 0, 0, 40, 30},
};

std::vector<FrameParam> AllFrames() {
  std::vector<FrameParam> all;
  // Pens of 3 and 5 pixels reach 1 and 2 pixels beyond the outline, so a frame one pixel inside
  // the edges just fits with the first and is clipped with the second.
  for (int width : {3, 5}) {
    for (const FrameCase& place : kPlaces) all.push_back({place, width});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(Frames, BrushColouredFrame, testing::ValuesIn(AllFrames()),
                         [](const testing::TestParamInfo<FrameParam>& info) {
                           return std::string(info.param.place.name) + "Pen" +
                                  std::to_string(info.param.penWidth);
                         });

}  // namespace
