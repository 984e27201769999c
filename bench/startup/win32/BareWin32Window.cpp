// The floor of a Win32 program with our window: the same overlapped window, place, client size and
// caption, an empty child window where the image goes and the two push buttons in the message
// font, driven by the dialog manager; nothing else. Written only for the start-up benchmark.

#include <windows.h>

#include <commctrl.h>

#include "../Layout.h"

namespace {

// Registers two window classes, builds the main window with its three children while it is still
// hidden, then shows it and runs the message loop. Closing the window leads through DefWindowProcW
// to WM_DESTROY, where WindowProc posts the quit message that ends the loop. The style is shared
// because the outer size is computed from it and is right only for a window created with the same
// one.
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

ATOM Register(HINSTANCE instance, const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = name;
  return RegisterClassExW(&windowClass);
}

// For a child window the menu argument carries the control's id. WM_SETFONT does not hand over the
// font, so it must outlive the controls.
HWND Child(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style, layout::Rect r,
           int id, HFONT font) {
  HWND child = CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                               r.width, r.height, parent, reinterpret_cast<HMENU>(INT_PTR{id}),
                               GetModuleHandleW(nullptr), nullptr);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  Register(instance, L"BareWindow", &WindowProc);
  Register(instance, L"BareImage", &DefWindowProcW);
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);

  // Starts from the client area and grows by frame and caption. Left and top become negative, so
  // the outer width is right minus left, not right alone.
  RECT outer{0, 0, layout::kClientWidth, layout::kClientHeight};
  AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
  HWND window = CreateWindowExW(0, L"BareWindow", L"Велдрана", kStyle, layout::kLeft, layout::kTop,
                                outer.right - outer.left, outer.bottom - outer.top, nullptr,
                                nullptr, instance, nullptr);
  if (!window) return 1;
  Child(window, L"BareImage", L"", WS_DISABLED, layout::kImage, 0, font);
  HWND first = Child(window, L"BUTTON", L"Математическая система координат",
                     WS_TABSTOP | BS_PUSHBUTTON, layout::kButton1, 100, font);
  Child(window, L"BUTTON", L"Компьютерная система координат", WS_TABSTOP | BS_PUSHBUTTON,
        layout::kButton2, 101, font);
  // The style has no WS_VISIBLE, so nothing appears until all the children exist.
  ShowWindow(window, SW_SHOWNORMAL);
  SetFocus(first);

  MSG message;
  // GetMessageW returns 0 for the quit message and -1 on an error; both end the loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Handles dialog keys such as Tab between the WS_TABSTOP buttons. A message it has processed
    // must not be dispatched again.
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // Deleted only after the loop, when the buttons that used it are gone.
  DeleteObject(font);
  return 0;
}
