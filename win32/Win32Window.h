// The Win32 top-level window.
#pragma once

#include <functional>

#include "DesignScale.h"
#include "WinApi.h"
#include "core/Platform.h"

// The top-level window: an overlapped window in the button-face colour whose controls the dialog
// manager drives (IsDialogMessage in the message loop). The core frees the controls before it.
// Its place, its size and its controls' are the design's scaled by `scale`; `font` is the one
// for that scale.
class Win32Window final : public platform::Window {
 public:
  Win32Window(const platform::WindowParams& params, const DesignScale& scale, HFONT font);
  ~Win32Window() override;
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  std::unique_ptr<platform::Button> CreateButton(const platform::ButtonParams& params) override;
  std::unique_ptr<platform::Image> CreateImage(const TBounds& bounds) override;
  void Show() override;

  HWND Handle() const { return hwnd_; }

  static bool Register(HINSTANCE instance);
  static void Unregister(HINSTANCE instance);
  // Whether the window is a form's window, one of this class: its messages go through the
  // dialog manager.
  static bool IsFormWindow(HWND hwnd);

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

  void OnCommand(WORD id, WORD code, HWND control);
  void OnClose();
  void OnActivate(WORD state, bool minimized);
  void OnNextControl(WPARAM which, bool isHandle);
  LRESULT OnGetDefaultId();
  void FocusControl(HWND control);
  HWND FirstControl() const;

  HWND hwnd_ = nullptr;
  DesignScale scale_;
  HFONT font_;
  std::function<void()> onClose_;
  HWND lastFocus_ = nullptr;
  int nextId_ = 100;  // clear of IDOK and IDCANCEL
};
