/*
 * Reads real windows back through the Win32 API so that tests can compare plain values. A search
 * by caption over the calling thread's windows yields a handle, from which the window's own facts
 * are read and then those of its direct children. The result is a snapshot: after a click or a
 * change of focus, the window has to be looked up again. Handles stay inside, so focusing and
 * activating repeat the search by caption.
 */
#include "NativeWindow.h"

#include "win32/Utf16.h"
#include "win32/WinApi.h"

namespace {

std::string Text(HWND hwnd) {
  // One extra character leaves room for the terminating null that GetWindowTextW writes; its
  // return value does not count it, so the resize drops it.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return ToUtf8(text);
}

std::string ClassOf(HWND hwnd) {
  wchar_t name[64];
  return ToUtf8(std::wstring(name, static_cast<size_t>(GetClassNameW(hwnd, name, 64))));
}

bool HasMessageFont(HWND hwnd) {
  auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  LOGFONTW used{};
  if (!font || !GetObjectW(font, sizeof used, &used) ||
      !SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    return false;
  }
  const LOGFONTW& wanted = metrics.lfMessageFont;
  return used.lfHeight == wanted.lfHeight && used.lfWeight == wanted.lfWeight &&
         std::wstring(used.lfFaceName) == wanted.lfFaceName;
}

NativeControl ControlFacts(HWND parent, HWND child) {
  RECT rect;
  GetWindowRect(child, &rect);
  // Converts both corners in place from screen to parent client coordinates; a RECT is laid out as
  // two POINTs.
  MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
  auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
  // The reply packs DC_HASDEFID in the high word and the control id in the low one; without that
  // flag the id means nothing.
  LRESULT defaultId = SendMessageW(parent, DM_GETDEFID, 0, 0);
  return {ClassOf(child),
          Text(child),
          {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top},
          IsWindowEnabled(child) != FALSE,
          (style & WS_TABSTOP) != 0,
          GetFocus() == child,
          ClassOf(child) == "Button" && (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON,
          HasMessageFont(child),
          HIWORD(defaultId) == DC_HASDEFID && LOWORD(defaultId) == GetDlgCtrlID(child)};
}

// Only this thread's: tests running at the same time show windows with the same caption.
HWND Find(const std::string& caption) {
  struct Search {
    std::string caption;
    HWND found = nullptr;
  } search{caption};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM data) {
        auto* search = reinterpret_cast<Search*>(data);
        if (!IsWindowVisible(hwnd) || Text(hwnd) != search->caption) return TRUE;
        search->found = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

std::optional<NativeWindow> FindNativeWindow(const std::string& caption) {
  HWND hwnd = Find(caption);
  if (!hwnd) return std::nullopt;
  RECT outer, client;
  GetWindowRect(hwnd, &outer);
  GetClientRect(hwnd, &client);
  auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
  // A client rectangle starts at 0, 0, so its right and bottom are the size. A class background
  // may be a system colour index plus one instead of a brush, hence the + 1.
  NativeWindow window{
      {outer.left, outer.top},
      {client.right, client.bottom},
      Text(hwnd),
      (style & WS_OVERLAPPEDWINDOW) == WS_OVERLAPPEDWINDOW,
      GetClassLongPtrW(hwnd, GCLP_HICON) != 0 || GetClassLongPtrW(hwnd, GCLP_HICONSM) != 0,
      GetClassLongPtrW(hwnd, GCLP_HBRBACKGROUND) == COLOR_BTNFACE + 1,
      {}};
  // Children come from the top of the Z-order down, which is the order the Tab key follows.
  for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    window.controls.push_back(ControlFacts(hwnd, child));
  }
  return window;
}

void ProcessPendingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void FocusControl(const std::string& caption, size_t index) {
  HWND child = GetWindow(Find(caption), GW_CHILD);
  // An index past the last child ends with null, and the focus stays where it was.
  for (size_t i = 0; child && i < index; ++i) child = GetWindow(child, GW_HWNDNEXT);
  if (child) SetFocus(child);
}

void ActivateAnotherWindowAndBack(const std::string& caption) {
  HWND window = Find(caption);
  HWND other = CreateWindowExW(0, L"STATIC", L"another window", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ShowWindow(other, SW_SHOWNORMAL);
  SetActiveWindow(other);
  ProcessPendingMessages();
  SetActiveWindow(window);
  ProcessPendingMessages();
  DestroyWindow(other);
  ProcessPendingMessages();
}
