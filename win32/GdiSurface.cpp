// The GDI drawing surface: a DIB section with a memory DC.
#include "GdiSurface.h"

#include "MessageFont.h"
#include "ScaledPicture.h"
#include "Utf16.h"

namespace {

// Both keep red in the low byte.
COLORREF ToColorRef(TColor color) {
  // GDI gives the top byte of a COLORREF a meaning of its own, so only the 24 colour bits are
  // passed on.
  return static_cast<COLORREF>(color & 0xFFFFFF);
}

}  // namespace

// An empty size, or a failure to make the bitmap or its DC, is not reported: the handles stay null
// and the drawing methods return early.
GdiSurface::GdiSurface(TSize size) : size_(size) {
  if (size.Width <= 0 || size.Height <= 0) return;
  BITMAPINFOHEADER& header = info_.bmiHeader;
  header.biSize = sizeof header;
  header.biWidth = size.Width;
  header.biHeight = -size.Height;  // top-down: row 0 is the top one
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  void* bits = nullptr;
  // A new DIB section is zero-filled: black.
  bitmap_ = CreateDIBSection(nullptr, &info_, DIB_RGB_COLORS, &bits, nullptr, 0);
  bits_ = bitmap_ ? static_cast<unsigned char*>(bits) : nullptr;
  if (bitmap_) OpenDc();
}

GdiSurface::~GdiSurface() {
  if (dc_) CloseDc();
  if (bitmap_) DeleteObject(bitmap_);
}

bool GdiSurface::CanDraw() {
  return dc_ != nullptr;
}

void GdiSurface::OpenDc() {
  // Without its DC, or its font in it, the surface cannot draw: the canvas then says so.
  HFONT font = CreateMessageFont();
  if (!font) return;
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) {
    DeleteObject(font);
    return;
  }
  HGDIOBJ originalBitmap = SelectObject(dc, bitmap_);
  HGDIOBJ originalFont = originalBitmap ? SelectObject(dc, font) : nullptr;
  if (!originalFont) {
    if (originalBitmap) SelectObject(dc, originalBitmap);
    DeleteDC(dc);
    DeleteObject(font);
    return;
  }
  dc_ = dc;
  font_ = font;
  originalBitmap_ = originalBitmap;
  originalFont_ = originalFont;
  originalPen_ = GetCurrentObject(dc_, OBJ_PEN);
  // A DC that does not take the brush, the text mode or the text alignment would draw other
  // pixels than the design's: the surface then cannot draw either.
  if (!originalPen_ || !SelectObject(dc_, GetStockObject(DC_BRUSH)) || !SetBkMode(dc_, OPAQUE) ||
      SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP) == GDI_ERROR) {
    CloseDc();
  }
}

void GdiSurface::CloseDc() {
  if (originalPen_) SelectObject(dc_, originalPen_);
  SelectObject(dc_, originalFont_);
  SelectObject(dc_, originalBitmap_);
  DeleteDC(dc_);
  dc_ = nullptr;
  originalPen_ = originalFont_ = originalBitmap_ = nullptr;
  if (pen_) DeleteObject(pen_);
  pen_ = nullptr;
  if (font_) DeleteObject(font_);
  font_ = nullptr;
}

HPEN GdiSurface::NewPen(const TPen& pen) {
  LOGBRUSH brush{BS_SOLID, ToColorRef(pen.Color), 0};
  return pen.Width > 1 ? ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                                      static_cast<DWORD>(pen.Width), &brush, 0, nullptr)
                       : ExtCreatePen(PS_COSMETIC | PS_SOLID, 1, &brush, 0, nullptr);
}

bool GdiSurface::SelectPen(const TPen& pen) {
  if (pen_ && pen == penState_) return true;
  // A pen that cannot be made or selected leaves the one selected before, and its state, as they
  // were: the stroke is not drawn with the wrong pen, and the next one tries again.
  HPEN made = NewPen(pen);
  if (!made) return false;
  if (!SelectObject(dc_, made)) {
    DeleteObject(made);
    return false;
  }
  if (pen_) DeleteObject(pen_);
  pen_ = made;
  penState_ = pen;
  return true;
}

void GdiSurface::Rectangle(int x1, int y1, int x2, int y2, const TPen& pen, TColor brush) {
  if (!CanDraw()) return;
  // A fill in the brush colour before would be the wrong picture: none instead.
  if (SetDCBrushColor(dc_, ToColorRef(brush)) == CLR_INVALID) return;
  if (pen.Width <= 0) {
    // GDI's Rectangle without a pen leaves out the last row and column.
    if (x2 > x1 && y2 > y1) PatBlt(dc_, x1, y1, x2 - x1, y2 - y1, PATCOPY);
    return;
  }
  if (SelectPen(pen)) ::Rectangle(dc_, x1, y1, x2, y2);
}

void GdiSurface::Line(TPoint from, TPoint to, const TPen& pen) {
  if (!CanDraw()) return;
  if (!SelectPen(pen)) return;
  MoveToEx(dc_, from.X, from.Y, nullptr);
  LineTo(dc_, to.X, to.Y);
}

const std::wstring& GdiSurface::Wide(std::string_view utf8) {
  return wide_.Get(utf8, [](std::string_view text) { return ToUtf16(text); });
}

// A colour is recorded as set only once the DC took it, so that a failure is tried again.
bool GdiSurface::SetTextColours(TColor color, TColor background) {
  if (color != textColor_ && SetTextColor(dc_, ToColorRef(color)) != CLR_INVALID) {
    textColor_ = color;
  }
  if (background != textBackground_ && SetBkColor(dc_, ToColorRef(background)) != CLR_INVALID) {
    textBackground_ = background;
  }
  return color == textColor_ && background == textBackground_;
}

void GdiSurface::Text(TPoint at, std::string_view utf8, TColor color, TColor background) {
  if (!CanDraw()) return;
  const std::wstring& text = Wide(utf8);
  if (!SetTextColours(color, background)) return;
  TextOutW(dc_, at.X, at.Y, text.c_str(), static_cast<int>(text.size()));
}

TSize GdiSurface::TextExtent(std::string_view utf8) {
  if (!CanDraw()) return {};
  const std::wstring& text = Wide(utf8);
  SIZE extent{};
  if (!GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &extent)) return {};
  return {static_cast<int>(extent.cx), static_cast<int>(extent.cy)};
}

TColor GdiSurface::Pixel(int x, int y) {
  if (!bits_ || x < 0 || y < 0 || x >= size_.Width || y >= size_.Height) return clBlack;
  GdiFlush();
  const unsigned char* pixel =
      bits_ + static_cast<size_t>(y) * DibRowBytes(size_.Width) + static_cast<size_t>(x) * 3;
  return RGBToColor(pixel[2], pixel[1], pixel[0]);  // stored blue, green, red
}

void GdiSurface::PaintTo(HDC target, TSize shown) {
  if (!bits_) return;
  GdiFlush();
  if (shown == size_) {
    SetDIBitsToDevice(target, 0, 0, static_cast<DWORD>(size_.Width),
                      static_cast<DWORD>(size_.Height), 0, 0, 0, static_cast<UINT>(size_.Height),
                      bits_, &info_, DIB_RGB_COLORS);
    return;
  }
  std::vector<unsigned char> scaled = ScalePicture(bits_, size_, shown);
  // The scaled copy has its own row length, so it needs a header with its own size; the negative
  // height keeps it top-down.
  BITMAPINFO info = info_;
  info.bmiHeader.biWidth = shown.Width;
  info.bmiHeader.biHeight = -shown.Height;
  SetDIBitsToDevice(target, 0, 0, static_cast<DWORD>(shown.Width), static_cast<DWORD>(shown.Height),
                    0, 0, 0, static_cast<UINT>(shown.Height), scaled.data(), &info, DIB_RGB_COLORS);
}
