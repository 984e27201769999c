// The Win32 image control.
#include "Win32Image.h"

#include <algorithm>
#include <exception>

#include "Utf16.h"
#include "WindowClass.h"
#include "core/Exception.h"

Win32Image::Win32Image(HWND window, const TBounds& bounds, const DesignScale& scale)
    : scale_(scale) {
  hwnd_ = CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_DISABLED, bounds.Left,
                          bounds.Top, bounds.Width, bounds.Height, window, nullptr,
                          GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_ || !KeepWindowObject(hwnd_, this)) {
    if (hwnd_) DestroyWindow(hwnd_);
    throw Exception("cannot create an image control");
  }
}

Win32Image::~Win32Image() {
  DestroyWindow(hwnd_);
}

void Win32Image::SetPicture(platform::Surface* picture) {
  // Only a pointer is kept, so the surface must outlive its use here. A null or a surface of
  // another kind leaves no picture, and just the background is painted.
  picture_ = dynamic_cast<GdiSurface*>(picture);
  Invalidate();
}

void Win32Image::RequestRepaint() {
  // Painted when the message queue is next empty: after the event handler has returned.
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void Win32Image::SetAccessibleText(std::function<platform::AccessibleText()> describe) {
  describe_ = std::move(describe);
}

void Win32Image::Announce() {
  // Both events a screen reader listens to for a window that is not focused: the name changed,
  // and the live region (the image) changed, to be read out politely.
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd_, OBJID_CLIENT, CHILDID_SELF);
  NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, hwnd_, OBJID_CLIENT, CHILDID_SELF);
}

LRESULT Win32Image::OnGetText(UINT message, WPARAM wParam, LPARAM lParam) {
  // Asked by a window procedure, which no exception may leave: a name that cannot be given is
  // an empty one.
  std::wstring name;
  try {
    if (describe_) name = ToUtf16(describe_().name);
  } catch (const std::exception&) {
    name.clear();
  }
  if (message == WM_GETTEXTLENGTH) return static_cast<LRESULT>(name.size());
  auto capacity = static_cast<std::size_t>(wParam);
  if (capacity == 0 || lParam == 0) return 0;
  std::size_t copied = std::min(name.size(), capacity - 1);
  auto* buffer = reinterpret_cast<wchar_t*>(lParam);
  name.copy(buffer, copied);
  buffer[copied] = L'\0';
  return static_cast<LRESULT>(copied);
}

bool Win32Image::Register(HINSTANCE instance) {
  return RegisterWindowClass(instance, kClassName, &Proc) != 0;
}

void Win32Image::Unregister(HINSTANCE instance) {
  UnregisterClassW(kClassName, instance);
}

void Win32Image::OnPaint() {
  Repainting();
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd_, &paint);
  // Without a DC there is nothing to paint on; the next WM_PAINT tries again.
  if (!dc) return;
  RECT client{};
  GetClientRect(hwnd_, &client);
  if (picture_) {
    TSize size = scale_.Scaled(picture_->Size());
    picture_->PaintTo(dc, size);
    ExcludeClipRect(dc, 0, 0, size.Width, size.Height);
  }
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  EndPaint(hwnd_, &paint);
}

LRESULT CALLBACK Win32Image::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<Win32Image*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  switch (message) {
    case WM_ERASEBKGND:
      // Claiming the background is erased avoids a flash of plain colour before the picture.
      return 1;  // WM_PAINT covers every pixel
    case WM_PAINT:
      if (self) {
        self->OnPaint();
        return 0;
      }
      break;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      if (self) return self->OnGetText(message, wParam, lParam);
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}
