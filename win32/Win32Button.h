// The Win32 push button.
#pragma once

#include <functional>

#include "WinApi.h"
#include "core/Platform.h"

// A native push button (BUTTON class, in the tab order). It is drawn as the default button while
// it has the focus, so that the dialog manager's Enter goes to the focused button.
class Win32Button final : public platform::Button {
 public:
  Win32Button(HWND window, int id, HFONT font, const platform::ButtonParams& params);
  ~Win32Button() override;
  Win32Button(const Win32Button&) = delete;
  Win32Button& operator=(const Win32Button&) = delete;

  void Click() const;

  // The button behind a window handle; null for any other window.
  static Win32Button* FromHandle(HWND hwnd);

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
  WNDPROC buttonProc_ = nullptr;
  std::function<void()> onClick_;
};
