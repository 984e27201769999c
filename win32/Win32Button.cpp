// The Win32 push button.
#include "Win32Button.h"

#include "Utf16.h"
#include "WindowClass.h"
#include "core/Exception.h"

// Wraps a native button whose window procedure is replaced by Proc, which moves the default look
// with the focus and hands every message on to the original procedure. The parent window finds the
// object with FromHandle and runs its callback through Click.
Win32Button::Win32Button(HWND window, int id, HFONT font, const platform::ButtonParams& params)
    : onClick_(params.onClick) {
  const TBounds& b = params.bounds;
  hwnd_ = CreateWindowExW(0, L"BUTTON", ToUtf16(params.caption).c_str(),
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY, b.Left,
                          b.Top, b.Width, b.Height, window, reinterpret_cast<HMENU>(INT_PTR{id}),
                          GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_) throw Exception("cannot create a button");
  // BS_NOTIFY: the window hears of every focus change (BN_SETFOCUS), by mouse as well as by key.
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  // Subclassed to follow the focus with the default-button look.
  if (KeepWindowObject(hwnd_, this)) {
    // The object is stored first because Proc uses it unchecked from its first message on.
    buttonProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
  }
  if (!buttonProc_) {
    // The destructor does not run when a constructor throws.
    DestroyWindow(hwnd_);
    throw Exception("cannot subclass a button");
  }
}

Win32Button::~Win32Button() {
  // Messages sent during destruction still pass through Proc, which needs buttonProc_.
  DestroyWindow(hwnd_);
}

void Win32Button::Click() const {
  // Calling an empty std::function would throw.
  if (onClick_) onClick_();
}

Win32Button* Win32Button::FromHandle(HWND hwnd) {
  // Our procedure marks the window as ours; only then is its user data known to be a Win32Button.
  if (!hwnd || GetWindowLongPtrW(hwnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&Proc)) {
    return nullptr;
  }
  return reinterpret_cast<Win32Button*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

LRESULT CALLBACK Win32Button::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<Win32Button*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (message == WM_SETFOCUS) SendMessageW(hwnd, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  if (message == WM_KILLFOCUS) SendMessageW(hwnd, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  return CallWindowProcW(self->buttonProc_, hwnd, message, wParam, lParam);
}
