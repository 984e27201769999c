// The raw side of press to picture with Win32: GDI on a DIB section, shown by a plain window.
#include "bench/press/RawPicture.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "win32/WinApi.h"

namespace {

// Draws two coordinate-system pictures with plain GDI into a 24-bit bitmap in memory and shows
// them through a child window. The constructor sets up windows, bitmap, memory DC and font once;
// each Draw method then runs its lines and labels through Handles::Paint, which clears first and
// ends by invalidating the child. ImageProc copies the bitmap to the screen when the paint message
// is dispatched, while Pixel reads the same bytes directly. Both flush GDI first, because drawing
// calls may still be batched.
constexpr int kWidth = layout::kImage.width;
constexpr int kHeight = layout::kImage.height;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr wchar_t kWindowClass[] = L"RawGdiWindow";
constexpr wchar_t kImageClass[] = L"RawGdiImage";

// DIB rows are padded to a multiple of four bytes: width 300 gives 900 + 3 = 903, masked to 900,
// while width 301 would give 906, masked to 904.
int RowBytes(int width) {
  return (width * 3 + 3) & ~3;
}

// A geometric pen takes its color from a LOGBRUSH and its width in logical units, which are pixels
// in the DC's default mapping mode. The caller must delete the pen.
HPEN WidePen(COLORREF color) {
  LOGBRUSH brush{BS_SOLID, color, 0};
  return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, 3, &brush, 0,
                      nullptr);
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "press_bench: %s\n", what);
  std::exit(1);
}

}  // namespace

// Lives on the heap behind handles_, so the image window can hold its address until the destructor
// destroys that window.
struct RawPicture::Handles {
  HWND window = nullptr;
  HWND image = nullptr;
  BITMAPINFO info{};
  HBITMAP bitmap = nullptr;
  unsigned char* bits = nullptr;
  HDC dc = nullptr;
  HFONT font = nullptr;
  LOGFONTW logFont{};
  HGDIOBJ originalBitmap = nullptr;
  HGDIOBJ originalFont = nullptr;

  static LRESULT CALLBACK ImageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until the constructor stores the pointer; a paint message before then goes to
    // DefWindowProcW.
    auto* self = reinterpret_cast<Handles*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Reports the background as erased, since painting covers the whole client area and a fill
    // before it would only flicker.
    if (message == WM_ERASEBKGND) return 1;
    if (message == WM_PAINT && self) {
      PAINTSTRUCT paint;
      HDC target = BeginPaint(hwnd, &paint);
      GdiFlush();
      SetDIBitsToDevice(target, 0, 0, kWidth, kHeight, 0, 0, 0, kHeight, self->bits, &self->info,
                        DIB_RGB_COLORS);
      EndPaint(hwnd, &paint);
      return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }

  // The clear every press begins with: the white fill, framed with a white 3-pixel pen.
  void Clear(HPEN white) {
    SelectObject(dc, white);
    // Takes effect because the constructor selected the stock DC_BRUSH, which fills with this
    // color.
    SetDCBrushColor(dc, kWhite);
    Rectangle(dc, 0, 0, kWidth, kHeight);
  }

  // One picture: the clear, then `draw` with the red pen and black text on white selected; then
  // the pens go and the one repaint request.
  template <class Draw>
  void Paint(Draw draw) {
    HPEN white = WidePen(kWhite);
    HPEN red = WidePen(kRed);
    HGDIOBJ original = GetCurrentObject(dc, OBJ_PEN);
    Clear(white);
    SelectObject(dc, red);
    SetTextColor(dc, kBlack);
    SetBkColor(dc, kWhite);
    draw();
    // A pen must not be deleted while it is selected into a DC, so the former one goes back in
    // first.
    SelectObject(dc, original);
    DeleteObject(white);
    DeleteObject(red);
    InvalidateRect(image, nullptr, FALSE);
  }

  void Line(int x1, int y1, int x2, int y2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
  }

  void Label(int x, int y, int value) {
    const std::wstring text = std::to_wstring(value);
    TextOutW(dc, x, y, text.c_str(), static_cast<int>(text.size()));
  }
};

// Registers both classes under fixed names, so a second object alive in the same process would
// fail here and end the program. The destructor unregisters them, which lets a later object start
// again.
RawPicture::RawPicture() : handles_(std::make_unique<Handles>()) {
  Handles& h = *handles_;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kWindowClass;
  WNDCLASSEXW imageClass = windowClass;
  imageClass.lpfnWndProc = &Handles::ImageProc;
  imageClass.lpszClassName = kImageClass;
  if (!RegisterClassExW(&windowClass) || !RegisterClassExW(&imageClass)) {
    Fail("cannot register the raw side's window classes");
  }
  h.window = CreateWindowExW(0, kWindowClass, L"raw GDI", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                             421, 379, nullptr, nullptr, instance, nullptr);
  h.image =
      CreateWindowExW(0, kImageClass, L"", WS_CHILD | WS_VISIBLE | WS_DISABLED, layout::kImage.left,
                      layout::kImage.top, kWidth, kHeight, h.window, nullptr, instance, nullptr);
  // One check after both calls is enough: a child window cannot be created without a parent, so a
  // failed first call makes the second fail too.
  if (!h.window || !h.image) Fail("cannot create the raw side's windows");
  SetWindowLongPtrW(h.image, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&h));

  BITMAPINFOHEADER& header = h.info.bmiHeader;
  header.biSize = sizeof header;
  header.biWidth = kWidth;
  // The negative height stores the top row first, which the offset in Pixel relies on.
  header.biHeight = -kHeight;  // top-down
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  void* bits = nullptr;
  h.bitmap = CreateDIBSection(nullptr, &h.info, DIB_RGB_COLORS, &bits, nullptr, 0);
  h.dc = CreateCompatibleDC(nullptr);
  if (!h.bitmap || !h.dc) Fail("cannot make the raw side's DIB section");
  h.bits = static_cast<unsigned char*>(bits);
  h.originalBitmap = SelectObject(h.dc, h.bitmap);

  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    h.logFont = metrics.lfMessageFont;
  } else {
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof h.logFont, &h.logFont);
  }
  h.font = CreateFontIndirectW(&h.logFont);
  h.originalFont = SelectObject(h.dc, h.font);
  SelectObject(h.dc, GetStockObject(DC_BRUSH));
  SetBkMode(h.dc, OPAQUE);
  SetTextAlign(h.dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
}

RawPicture::~RawPicture() {
  Handles& h = *handles_;
  // The DC gets its first font and bitmap back, so that ours are no longer selected when they are
  // deleted.
  SelectObject(h.dc, h.originalFont);
  SelectObject(h.dc, h.originalBitmap);
  DeleteDC(h.dc);
  DeleteObject(h.font);
  DeleteObject(h.bitmap);
  // Takes the image child with it, and must precede the unregistering, which fails while a window
  // of the class exists.
  DestroyWindow(h.window);
  UnregisterClassW(kImageClass, GetModuleHandleW(nullptr));
  UnregisterClassW(kWindowClass, GetModuleHandleW(nullptr));
}

// Puts the origin at pixel (150, 100) with y growing upwards: x = 200 is labelled 200 - 150 = 50,
// and y = 150 is labelled 100 - 150 = -50. Order shows in the pixels, as the opaque label cells
// cover parts of lines drawn before them.
void RawPicture::DrawMathematical() {
  Handles& h = *handles_;
  h.Paint([&h] {
    h.Line(0, 100, 300, 100);
    h.Line(150, 0, 150, 200);
    for (int x = 0; x <= 300; x += 50) {
      h.Line(x, 95, x, 105);
      h.Label(x, 105, x - 150);
    }
    for (int y = 50; y <= 250; y += 50) {
      h.Line(145, y, 155, y);
      h.Label(155, y - 15, 100 - y);
    }
  });
}

void RawPicture::DrawComputer() {
  Handles& h = *handles_;
  h.Paint([&h] {
    h.Line(0, 0, 0, 200);
    h.Line(0, 0, 300, 0);
    for (int x = 0; x <= 300; x += 50) {
      h.Line(x, 0, x, 10);
      h.Label(x, 10, x);
    }
    // Starts at 50 because the x loop has already labelled the origin 0.
    for (int y = 50; y <= 250; y += 50) {
      h.Line(0, y, 10, y);
      h.Label(10, y, y);
    }
  });
}

// Needs x in 0..299 and y in 0..199, as nothing is checked here. Pixel (10, 2) starts at byte 2 *
// 900 + 10 * 3 = 1830.
TColor RawPicture::Pixel(int x, int y) {
  GdiFlush();
  const unsigned char* pixel = handles_->bits +
                               static_cast<size_t>(y) * static_cast<size_t>(RowBytes(kWidth)) +
                               static_cast<size_t>(x) * 3;
  return RGBToColor(pixel[2], pixel[1], pixel[0]);  // stored blue, green, red
}

std::string RawPicture::FontName() const {
  const LOGFONTW& font = handles_->logFont;
  // Three bytes per UTF-16 unit is the most UTF-8 can need, so the longest face name fits with its
  // terminator.
  char name[LF_FACESIZE * 3] = {};
  WideCharToMultiByte(CP_UTF8, 0, font.lfFaceName, -1, name, sizeof name, nullptr, nullptr);
  // GDI gives a negative height for character height and a positive one for cell height; the sign
  // is dropped, so -12 prints as "12 px".
  return std::string(name) + " " +
         std::to_string(font.lfHeight < 0 ? -font.lfHeight : font.lfHeight) + " px";
}

std::string RawPicture::Toolkit() const {
  return "Win32/GDI";
}
