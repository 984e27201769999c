/*
 * Draws on small surfaces and reads single pixels back to check frames, lines, text and the copy
 * to another device context. A new surface is black, so a pixel that is still black shows where
 * drawing did not reach, and several tests rely on that. Text sizes are held against plain GDI
 * measuring in the message font, and the canvas against a surface given the same text directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "win32/GdiSurface.h"
#include "win32/MessageFont.h"
// After <windows.h> on purpose: its macros must leave the canvas's names alone.
#include "core/Canvas.h"

namespace {

// Red sits in the lowest byte and blue in the third, as in a COLORREF; the casts in the painting
// test rely on that.
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kGreen = 0x00FF00;

struct GdiSurfaceFixture : testing::Test {
  GdiSurface surface{{40, 30}};
  // The right and bottom edges are excluded, so 0, 0, 40, 30 covers every pixel, and the frame has
  // the same colour as the inside.
  void Fill(TColor color) { surface.Rectangle(0, 0, 40, 30, {color, 1}, color); }
};

TEST(GdiSurface, WithoutARasterThereIsNoDrawing) {
  for (TSize size : {TSize{0, 30}, TSize{40, 0}, TSize{-1, 5}}) {
    GdiSurface surface(size);
    EXPECT_FALSE(surface.CanDraw()) << size.Width << " x " << size.Height;
    EXPECT_EQ(surface.TextExtent("0"), (TSize{}));
  }
}

// A surface whose pens of one colour cannot be made, as when GDI runs out of objects.
class RefusingPens : public GdiSurface {
 public:
  RefusingPens(TSize size, TColor refused) : GdiSurface(size), refused_(refused) {}
  int asked = 0;

 protected:
  // Counts each request, refused or not, and answers a refused colour with the null that GDI's own
  // pen functions return on failure.
  HPEN NewPen(const TPen& pen) override {
    ++asked;
    return pen.Color == refused_ ? nullptr : GdiSurface::NewPen(pen);
  }

 private:
  TColor refused_;
};

TEST(GdiSurface, APenThatCannotBeMadeDrawsNothingAndIsAskedForAgain) {
  RefusingPens surface({40, 30}, kBlue);
  surface.Rectangle(0, 0, 40, 30, {clWhite, 1}, clWhite);
  surface.Line({0, 10}, {40, 10}, {clRed, 3});
  surface.Line({0, 20}, {40, 20}, {kBlue, 3});  // not with the red pen still selected
  for (int x = 0; x < 40; ++x) {
    EXPECT_EQ(surface.Pixel(x, 10), clRed) << x;
    EXPECT_EQ(surface.Pixel(x, 20), clWhite) << x;
  }
  // Taken just before the next line, so the check does not depend on how many pens the earlier
  // drawing asked for.
  const int asked = surface.asked;
  surface.Line({0, 25}, {40, 25}, {kBlue, 3});  // nothing was recorded as made: asked again
  EXPECT_EQ(surface.asked, asked + 1);
  // A refusal must not spoil later drawing with a pen that can be made.
  surface.Line({0, 5}, {40, 5}, {clRed, 3});
  EXPECT_EQ(surface.Pixel(20, 5), clRed);
}

TEST_F(GdiSurfaceFixture, IsBlackWhenCreatedAndKeepsEachChannelInItsPlace) {
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) ASSERT_EQ(surface.Pixel(x, y), clBlack) << x << ", " << y;
  }
  ASSERT_TRUE(surface.CanDraw());
  // Frame in the pen's colour along the outline, inside in the brush's; right and bottom
  // edges excluded.
  surface.Rectangle(5, 5, 10, 10, {0x123456, 1}, 0x563412);
  EXPECT_EQ(surface.Pixel(5, 5), 0x123456);
  EXPECT_EQ(surface.Pixel(9, 9), 0x123456);
  EXPECT_EQ(surface.Pixel(7, 7), 0x563412);
  EXPECT_EQ(surface.Pixel(10, 10), clBlack);
  EXPECT_EQ(surface.Pixel(4, 4), clBlack);
}

TEST_F(GdiSurfaceFixture, WideLinesHaveRoundEndsAndThinOnesLeaveOutTheirLastPixel) {
  Fill(clWhite);
  surface.Line({10, 10}, {20, 10}, {clRed, 3});
  for (int x = 10; x <= 20; ++x) {
    for (int y : {9, 10, 11}) EXPECT_EQ(surface.Pixel(x, y), clRed) << x << ", " << y;
    for (int y : {8, 12}) EXPECT_EQ(surface.Pixel(x, y), clWhite) << x << ", " << y;
  }
  // The round ends reach about half the width past each end point.
  EXPECT_EQ(surface.Pixel(9, 10), clRed);
  EXPECT_EQ(surface.Pixel(21, 10), clRed);
  // Three pixels past the ends must be white; columns 8 and 22, where the rounding decides, are
  // left unchecked.
  EXPECT_EQ(surface.Pixel(7, 10), clWhite);
  EXPECT_EQ(surface.Pixel(23, 10), clWhite);

  surface.Line({10, 20}, {20, 20}, {kBlue, 1});
  // Columns 10 to 19 are drawn; the end point 20 is not.
  for (int x = 10; x < 20; ++x) EXPECT_EQ(surface.Pixel(x, 20), kBlue) << x;
  EXPECT_EQ(surface.Pixel(20, 20), clWhite);
  EXPECT_EQ(surface.Pixel(15, 19), clWhite);
  EXPECT_EQ(surface.Pixel(15, 21), clWhite);
}

TEST_F(GdiSurfaceFixture, TextFillsExactlyItsCellWithTheBackground) {
  ASSERT_TRUE(surface.CanDraw());
  TSize cell = surface.TextExtent("-150");
  ASSERT_GT(cell.Width, 0);
  // Keeps the checks below on the surface: a cell at 2, 3 that is at most 34 wide and 24 high has
  // its first outside column at 36 and row at 27, within 40 x 30.
  ASSERT_LT(cell.Width, 35);
  ASSERT_LT(cell.Height, 25);
  surface.Text({2, 3}, "-150", kBlue, clWhite);
  int ink = 0;
  for (int y = 3; y < 3 + cell.Height; ++y) {
    for (int x = 2; x < 2 + cell.Width; ++x) {
      TColor c = surface.Pixel(x, y);
      ASSERT_NE(c, clBlack) << "the cell is not filled at " << x << ", " << y;
      // Any colour but the background counts, so smoothed letter edges are ink too.
      if (c != clWhite) ++ink;
    }
  }
  EXPECT_GT(ink, 0);
  for (int y = 3; y < 3 + cell.Height; ++y) EXPECT_EQ(surface.Pixel(2 + cell.Width, y), clBlack);
  for (int x = 2; x < 2 + cell.Width; ++x) EXPECT_EQ(surface.Pixel(x, 3 + cell.Height), clBlack);
  EXPECT_EQ(surface.Pixel(1, 3), clBlack);
  EXPECT_EQ(surface.Pixel(2, 2), clBlack);
}

TEST(CanvasOnGdiSurface, TextOutDrawsWhatTheSurfaceDrawsInTheFontAndBrushColours) {
  TCanvas canvas(std::make_unique<GdiSurface>(TSize{40, 30}), nullptr);
  canvas.Font.Color = kBlue;
  canvas.Brush.Color = kGreen;
  canvas.TextOut(2, 3, "-150");
  GdiSurface direct({40, 30});
  ASSERT_TRUE(direct.CanDraw());
  direct.Text({2, 3}, "-150", kBlue, kGreen);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      // The cast to a reference throws if the canvas holds another kind of surface, instead of
      // yielding a null pointer.
      ASSERT_EQ(dynamic_cast<GdiSurface&>(canvas.Surface()).Pixel(x, y), direct.Pixel(x, y))
          << x << ", " << y;
    }
  }
}

// The extent GDI gives for text in the system's message font.
SIZE MessageFontExtent(const std::wstring& text) {
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font = CreateMessageFont();
  HGDIOBJ previous = SelectObject(dc, font);
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  // The font must leave the device context before it is deleted, since GDI does not delete a font
  // properly while it is selected.
  SelectObject(dc, previous);
  DeleteObject(font);
  DeleteDC(dc);
  return extent;
}

TEST_F(GdiSurfaceFixture, MeasuresUtf8TextInTheMessageFont) {
  // The Cyrillic word has 8 letters but 16 bytes in UTF-8, so measuring byte by byte would give
  // another width.
  const std::pair<const char*, const wchar_t*> texts[] = {{"-150", L"-150"},
                                                          {"Велдрана", L"Велдрана"}};
  for (const auto& [utf8, utf16] : texts) {
    SIZE expected = MessageFontExtent(utf16);
    EXPECT_EQ(surface.TextExtent(utf8), (TSize{expected.cx, expected.cy})) << utf8;
  }
}

TEST_F(GdiSurfaceFixture, PaintsUnscaledAndUprightAtTheTargetsTopLeft) {
  // Differently coloured marks in opposite corners reveal a picture that is flipped, shifted or
  // stretched.
  surface.Rectangle(0, 0, 2, 2, {clRed, 1}, clRed);
  surface.Rectangle(38, 28, 40, 30, {kBlue, 1}, kBlue);
  HDC target = CreateCompatibleDC(nullptr);
  BITMAPINFO info{};
  // The negative height puts the top row first. At 60 x 50 the target is larger than the surface,
  // which leaves a margin to check.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 60, -50, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(target, bitmap);
  RECT all{0, 0, 60, 50};
  HBRUSH green = CreateSolidBrush(static_cast<COLORREF>(kGreen));
  // Green beforehand, so that pixels the copy leaves alone differ from the surface's black: 39, 0
  // turns black while 40, 0 stays green.
  FillRect(target, &all, green);

  surface.PaintTo(target);
  const std::pair<POINT, TColor> expected[] = {
      {{0, 0}, clRed},    {{1, 1}, clRed},    {{39, 29}, kBlue},   {{38, 28}, kBlue},
      {{0, 29}, clBlack}, {{39, 0}, clBlack}, {{20, 15}, clBlack}, {{40, 0}, kGreen},
      {{0, 30}, kGreen},  {{40, 30}, kGreen}, {{59, 49}, kGreen}};
  for (const auto& [at, color] : expected) {
    EXPECT_EQ(static_cast<TColor>(GetPixel(target, at.x, at.y)), color) << at.x << ", " << at.y;
  }
  // Takes the bitmap out of the device context first; DeleteObject fails on one still selected.
  SelectObject(target, previous);
  DeleteObject(green);
  DeleteObject(bitmap);
  DeleteDC(target);
}

}  // namespace
