// The floor of press to picture with Win32: GDI on a 300 x 200 DIB section that a window shows.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/press/PlainPicture.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "press_bench: %s\n", what);
  std::exit(1);
}

}  // namespace

// What GDI needs for one picture. The dc keeps the bitmap, font and red pen selected from
// construction to destruction, so the drawing calls need no set-up. The bitmap holds the picture;
// the window only receives copies of it.
struct PlainPicture::Window {
  HWND hwnd = nullptr;
  BITMAPINFO info{};
  unsigned char* bits = nullptr;
  HBITMAP bitmap = nullptr;
  HDC dc = nullptr;
  HFONT font = nullptr;
  HPEN red = nullptr;
  LOGFONTW logFont{};

  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until the constructor stores the pointer, so messages sent while CreateWindowW runs go
    // to DefWindowProcW.
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == WM_PAINT && self) {
      PAINTSTRUCT paint;
      HDC target = BeginPaint(hwnd, &paint);
      BitBlt(target, 0, 0, 300, 200, self->dc, 0, 0, SRCCOPY);
      EndPaint(hwnd, &paint);
      return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }

  void Clear() {
    RECT all{0, 0, 300, 200};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }

  void Line(int x1, int y1, int x2, int y2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
  }

  // TextOut in opaque mode fills the text's cell with white, hiding what lies beneath.
  void Number(int x, int y, int number) {
    const std::wstring text = std::to_wstring(number);
    TextOutW(dc, x, y, text.c_str(), static_cast<int>(text.size()));
  }
};

PlainPicture::PlainPicture() : window_(std::make_unique<Window>()) {
  Window& w = *window_;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = &Window::Proc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"PlainGdiPicture";
  // Registering fails while the class name is already taken, so two PlainPicture objects cannot
  // exist at once in a process.
  if (!RegisterClassW(&windowClass)) Fail("cannot register the plain picture's window class");
  RECT frame{0, 0, 300, 200};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
  w.hwnd = CreateWindowW(L"PlainGdiPicture", L"plain GDI", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                         frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                         instance, nullptr);
  if (!w.hwnd) Fail("cannot create the plain picture's window");
  SetWindowLongPtrW(w.hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&w));

  // The negative height makes the rows run from the top down, so row 0 is the top one, as Pixel
  // expects; 24 bits give three bytes per pixel.
  w.info.bmiHeader = {sizeof(BITMAPINFOHEADER), 300, -200, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  w.bitmap = CreateDIBSection(nullptr, &w.info, DIB_RGB_COLORS, &bits, nullptr, 0);
  w.dc = CreateCompatibleDC(nullptr);
  if (!w.bitmap || !w.dc) Fail("cannot make the plain picture's DIB section");
  w.bits = static_cast<unsigned char*>(bits);
  SelectObject(w.dc, w.bitmap);

  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  w.logFont = metrics.lfMessageFont;
  w.font = CreateFontIndirectW(&w.logFont);
  SelectObject(w.dc, w.font);
  LOGBRUSH red{BS_SOLID, RGB(255, 0, 0), 0};
  // Only a geometric pen takes the end cap and join styles.
  w.red =
      ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, 3, &red, 0, nullptr);
  SelectObject(w.dc, w.red);
  SetTextColor(w.dc, RGB(0, 0, 0));
  SetBkColor(w.dc, RGB(255, 255, 255));
  SetBkMode(w.dc, OPAQUE);
}

PlainPicture::~PlainPicture() {
  Window& w = *window_;
  // The DC goes first, because a pen, font or bitmap must not be deleted while selected into one;
  // likewise the window goes before its class.
  DeleteDC(w.dc);
  DeleteObject(w.red);
  DeleteObject(w.font);
  DeleteObject(w.bitmap);
  DestroyWindow(w.hwnd);
  UnregisterClassW(L"PlainGdiPicture", GetModuleHandleW(nullptr));
}

void PlainPicture::DrawMathematical() {
  Window& w = *window_;
  w.Clear();
  w.Line(0, 100, 300, 100);
  w.Line(150, 0, 150, 200);
  for (int x = 0; x <= 300; x += 50) {
    w.Line(x, 95, x, 105);
    w.Number(x, 105, x - 150);
  }
  // Labels count upwards from the middle: y = 50 gives 50, y = 200 gives -100. The last tick, y =
  // 250, is clipped.
  for (int y = 50; y <= 250; y += 50) {
    w.Line(145, y, 155, y);
    w.Number(155, y - 15, 100 - y);
  }
  // Only marks the window for repainting; the copy to the screen waits until WM_PAINT is
  // dispatched.
  InvalidateRect(w.hwnd, nullptr, FALSE);
}

void PlainPicture::DrawComputer() {
  Window& w = *window_;
  w.Clear();
  w.Line(0, 0, 0, 200);
  w.Line(0, 0, 300, 0);
  for (int x = 0; x <= 300; x += 50) {
    w.Line(x, 0, x, 10);
    w.Number(x, 10, x);
  }
  for (int y = 50; y <= 250; y += 50) {
    w.Line(0, y, 10, y);
    w.Number(10, y, y);
  }
  InvalidateRect(w.hwnd, nullptr, FALSE);
}

TColor PlainPicture::Pixel(int x, int y) {
  // GDI may batch its calls, so pending drawing must finish before the bits are read directly.
  GdiFlush();
  // Rows are padded to a multiple of 4 bytes; 300 * 3 = 900 already is one, so pixel (1, 1) starts
  // at byte 900 + 3 = 903.
  const unsigned char* pixel = window_->bits + y * ((300 * 3 + 3) & ~3) + x * 3;
  return RGBToColor(pixel[2], pixel[1], pixel[0]);  // stored blue, green, red
}

std::string PlainPicture::Toolkit() const {
  return "Win32/GDI";
}

std::string PlainPicture::FontName() const {
  char name[LF_FACESIZE * 3] = {};
  WideCharToMultiByte(CP_UTF8, 0, window_->logFont.lfFaceName, -1, name, sizeof name, nullptr,
                      nullptr);
  const LONG height = window_->logFont.lfHeight;
  // A negative lfHeight gives the character height, a positive one the cell height; -12 is
  // reported as 12 px.
  return std::string(name) + " " + std::to_string(height < 0 ? -height : height) + " px";
}
