// The Win32 image control.
#include "Win32Image.h"

#include "WindowClass.h"
#include "core/Exception.h"

Win32Image::Win32Image(HWND window, const TBounds& bounds) {
  hwnd_ = CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_DISABLED, bounds.Left,
                          bounds.Top, bounds.Width, bounds.Height, window, nullptr,
                          GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_) throw Exception("cannot create an image control");
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32Image::~Win32Image() {
  DestroyWindow(hwnd_);
}

void Win32Image::SetPicture(platform::Surface* picture) {
  picture_ = dynamic_cast<GdiSurface*>(picture);
  Invalidate();
}

void Win32Image::Invalidate() {
  if (repaintRequested_) return;
  repaintRequested_ = true;
  // Painted when the message queue is next empty: after the event handler has returned.
  InvalidateRect(hwnd_, nullptr, FALSE);
}

bool Win32Image::Register(HINSTANCE instance) {
  return RegisterWindowClass(instance, kClassName, &Proc) != 0;
}

void Win32Image::Unregister(HINSTANCE instance) {
  UnregisterClassW(kClassName, instance);
}

void Win32Image::OnPaint() {
  repaintRequested_ = false;
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd_, &paint);
  RECT client;
  GetClientRect(hwnd_, &client);
  if (picture_) {
    picture_->PaintTo(dc);
    TSize size = picture_->Size();
    ExcludeClipRect(dc, 0, 0, size.Width, size.Height);
  }
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  EndPaint(hwnd_, &paint);
}

LRESULT CALLBACK Win32Image::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<Win32Image*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel
    case WM_PAINT:
      if (self) {
        self->OnPaint();
        return 0;
      }
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}
