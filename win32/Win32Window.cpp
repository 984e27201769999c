// The Win32 top-level window and its keyboard navigation.
#include "Win32Window.h"

#include "Utf16.h"
#include "Win32Button.h"
#include "Win32Image.h"
#include "WindowClass.h"
#include "core/Exception.h"

namespace {

constexpr wchar_t kClassName[] = L"CoordinatesWindow";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = 0;
ATOM classAtom = 0;

}  // namespace

Win32Window::Win32Window(const platform::WindowParams& params, const DesignScale& scale, HFONT font)
    : scale_(scale), font_(font), onClose_(params.onClose) {
  // The stored size is the client area's; the frame and title bar come on top. The place is
  // scaled too: Windows shows a program without DPI awareness in a screen of 96-DPI pixels.
  TSize client = scale_.Scaled(params.clientSize);
  TPoint position = scale_.Scaled(params.position);
  RECT outer{0, 0, client.Width, client.Height};
  if (!AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle)) {
    throw Exception("cannot work out the size of the window's frame");
  }
  hwnd_ = CreateWindowExW(kExStyle, kClassName, ToUtf16(params.caption).c_str(), kStyle, position.X,
                          position.Y, outer.right - outer.left, outer.bottom - outer.top, nullptr,
                          nullptr, GetModuleHandleW(nullptr), this);
  // A top-level window of our own registered class fails to be made when there is no display
  // to put it on (Wine with no X server, for one): the main window's creation is where that
  // shows, so that no window needs to be made just to find out.
  if (!hwnd_) throw Exception("no display to show windows on");
}

Win32Window::~Win32Window() {
  DestroyWindow(hwnd_);
}

std::unique_ptr<platform::Button> Win32Window::CreateButton(const platform::ButtonParams& params) {
  // Child windows are stacked in creation order, which is the order of keyboard navigation.
  platform::ButtonParams scaled = params;
  scaled.bounds = scale_.Scaled(params.bounds);
  return std::make_unique<Win32Button>(hwnd_, nextId_++, font_, scaled);
}

std::unique_ptr<platform::Image> Win32Window::CreateImage(const TBounds& bounds) {
  return std::make_unique<Win32Image>(hwnd_, scale_.Scaled(bounds), scale_);
}

void Win32Window::Show() {
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  if (!IsChild(hwnd_, GetFocus())) FocusControl(FirstControl());
}

bool Win32Window::Register(HINSTANCE instance) {
  classAtom = RegisterWindowClass(instance, kClassName, &Proc);
  return classAtom != 0;
}

void Win32Window::Unregister(HINSTANCE instance) {
  UnregisterClassW(kClassName, instance);
  classAtom = 0;
}

bool Win32Window::IsFormWindow(HWND hwnd) {
  return hwnd && classAtom != 0 && GetClassLongPtrW(hwnd, GCW_ATOM) == classAtom;
}

LRESULT CALLBACK Win32Window::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    auto* self = static_cast<Win32Window*>(create->lpCreateParams);
    self->hwnd_ = hwnd;
    // FALSE ends the window's creation: CreateWindowExW then fails and says so.
    if (!KeepWindowObject(hwnd, self)) return FALSE;
  }
  auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self || message == WM_NCDESTROY) return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->OnMessage(message, wParam, lParam);
}

LRESULT Win32Window::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_CLOSE:
      OnClose();
      return 0;
    case WM_ACTIVATE:
      OnActivate(LOWORD(wParam), HIWORD(wParam) != 0);
      return 0;
    case WM_SETFOCUS:
      FocusControl(lastFocus_ ? lastFocus_ : FirstControl());
      return 0;
    case WM_NEXTDLGCTL:
      OnNextControl(wParam, LOWORD(lParam) != 0);
      return 0;
    case DM_GETDEFID:
      return OnGetDefaultId();
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void Win32Window::OnCommand(WORD id, WORD code, HWND control) {
  // Enter with no default button asks for IDOK: it clicks the focused button. Escape's IDCANCEL
  // is answered by no control, so it does nothing.
  if (id == IDOK && !control) control = GetFocus();
  if (!IsChild(hwnd_, control)) return;
  // Remembered at once: by the time the window is deactivated (minimised in Wine's virtual
  // desktop, for one) the focus may have left it already, and activation gives it back.
  if (code == BN_SETFOCUS) lastFocus_ = control;
  if (code != BN_CLICKED) return;
  if (Win32Button* button = Win32Button::FromHandle(control)) button->Click();
}

void Win32Window::OnClose() {
  if (onClose_) {
    onClose_();
  } else {
    DestroyWindow(hwnd_);
  }
}

void Win32Window::OnActivate(WORD state, bool minimized) {
  if (state == WA_INACTIVE) {
    HWND focus = GetFocus();
    if (IsChild(hwnd_, focus)) lastFocus_ = focus;
  } else if (!minimized) {
    FocusControl(lastFocus_ ? lastFocus_ : FirstControl());
  }
}

void Win32Window::OnNextControl(WPARAM which, bool isHandle) {
  // The dialog manager sends this for the arrow keys; a handle, or 0 for next and 1 for previous.
  HWND target =
      isHandle ? reinterpret_cast<HWND>(which) : GetNextDlgTabItem(hwnd_, GetFocus(), which != 0);
  FocusControl(target);
}

LRESULT Win32Window::OnGetDefaultId() {
  // The default button is the focused one.
  HWND focus = GetFocus();
  if (!IsChild(hwnd_, focus) || !Win32Button::FromHandle(focus)) return 0;
  return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
}

void Win32Window::FocusControl(HWND control) {
  if (!control || !IsChild(hwnd_, control) || !IsWindowEnabled(control)) return;
  lastFocus_ = control;
  SetFocus(control);
}

HWND Win32Window::FirstControl() const {
  return GetNextDlgTabItem(hwnd_, nullptr, FALSE);
}
