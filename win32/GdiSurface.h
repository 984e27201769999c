// The GDI drawing surface.
#pragma once

#include <string>
#include <string_view>

#include "WinApi.h"
#include "core/Platform.h"
#include "core/TextCache.h"

// A 24-bit top-down DIB section (the screen's layout without alpha), black when created. Its
// memory DC, with the message font at its design size, is made with it and kept (without one it
// cannot draw): the picture is the design's pixels, whatever scale the window is shown at.
class GdiSurface : public platform::Surface {
 public:
  explicit GdiSurface(TSize size);
  ~GdiSurface() override;
  GdiSurface(const GdiSurface&) = delete;
  GdiSurface& operator=(const GdiSurface&) = delete;

  TSize Size() const override { return size_; }
  bool CanDraw() override;
  void Rectangle(int x1, int y1, int x2, int y2, const TPen& pen, TColor brush) override;
  void Line(TPoint from, TPoint to, const TPen& pen) override;
  void Text(TPoint at, std::string_view utf8, TColor color, TColor background) override;
  TSize TextExtent(std::string_view utf8) override;
  // The colour of a pixel inside the raster, as shown on screen: the tests' read-back.
  TColor Pixel(int x, int y);

  // Copies the picture with its top-left corner at (0, 0) of the target, unscaled or `shown` big
  // (see ScalePicture).
  void PaintTo(HDC target) { PaintTo(target, size_); }
  void PaintTo(HDC target, TSize shown);

 protected:
  // A new GDI pen of that state, or null: the tests' way to make pens fail.
  virtual HPEN NewPen(const TPen& pen);

 private:
  void OpenDc();
  // Puts back what the DC held, frees it, its pen and font: the surface cannot draw after.
  void CloseDc();
  // Selects a pen of that state unless it is selected; false, and nothing changed, when it fails.
  bool SelectPen(const TPen& pen);
  // False when the DC did not take them both.
  bool SetTextColours(TColor color, TColor background);
  // A text as GDI takes it; each distinct text is converted once.
  const std::wstring& Wide(std::string_view utf8);

  TSize size_;
  BITMAPINFO info_{};
  HBITMAP bitmap_ = nullptr;
  unsigned char* bits_ = nullptr;
  HDC dc_ = nullptr;
  HFONT font_ = nullptr;
  HPEN pen_ = nullptr;
  TPen penState_;
  HGDIOBJ originalBitmap_ = nullptr;
  HGDIOBJ originalFont_ = nullptr;
  HGDIOBJ originalPen_ = nullptr;
  // The text colours last set in the DC; a colour never set is -1.
  TColor textColor_ = -1;
  TColor textBackground_ = -1;
  TTextCache<std::wstring> wide_;
};
