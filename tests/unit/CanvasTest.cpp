#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingSurface.h"
#include "core/Canvas.h"
#include "core/Exception.h"

namespace {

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
  canvas.Rectangle(0, 0, 300, 200);
  canvas.Pen.Color = clRed;
  canvas.Pen.Width = 3;
  canvas.Brush.Color = 0x00FF00;
  canvas.MoveTo(10, 20);
  canvas.LineTo(30, 40);
  canvas.LineTo(50, 60);
  canvas.TextOut(5, 6, "-150");
  EXPECT_EQ(drawn, (std::vector<std::string>{
                       "Rectangle 0,0,300,200 pen FFFFFF/1 brush FFFFFF",
                       "Line 10,20,30,40 pen 0000FF/3",
                       "Line 30,40,50,60 pen 0000FF/3",
                       "Text 5,6 '-150' 000000 on 00FF00",
                   }));
  EXPECT_EQ(canvas.PenPos(), (TPoint{50, 60}));
}

TEST_F(CanvasFixture, EveryDrawingCallAndNoMoveAsksForARepaint) {
  canvas.MoveTo(1, 1);
  EXPECT_EQ(changes, 0);
  canvas.LineTo(2, 2);
  canvas.Rectangle(0, 0, 1, 1);
  canvas.TextOut(0, 0, "0");
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(canvas.TextExtent("100"), (TSize{21, 13}));
  EXPECT_EQ(changes, 3);
}

TEST(Canvas, WithoutADrawingContextEveryDrawingCallFailsAndNothingChanges) {
  std::vector<std::string> drawn;
  int changes = 0;
  TCanvas canvas(std::make_unique<RecordingSurface>(drawn, false), [&] { ++changes; });
  canvas.MoveTo(3, 4);  // only moves the pen
  EXPECT_EQ(canvas.PenPos(), (TPoint{3, 4}));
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
  EXPECT_EQ(canvas.PenPos(), (TPoint{3, 4}));
}

}  // namespace
