// The Win32 image control.
#pragma once

#include <functional>
#include <string>

#include "DesignScale.h"
#include "GdiSurface.h"
#include "WinApi.h"
#include "core/Platform.h"

// A child window that paints its picture at its top-left corner, at the window's design scale;
// without one the window's background shows. It is disabled, so it never takes the focus and
// keyboard navigation passes it by.
class Win32Image final : public platform::Image {
 public:
  Win32Image(HWND window, const TBounds& bounds, const DesignScale& scale);
  ~Win32Image() override;
  Win32Image(const Win32Image&) = delete;
  Win32Image& operator=(const Win32Image&) = delete;

  void SetPicture(platform::Surface* picture) override;
  void SetAccessibleText(std::function<platform::AccessibleText()> describe) override;
  // The name has changed (a screen reader asks WM_GETTEXT for it), and is to be read out.
  void Announce() override;

  static constexpr wchar_t kClassName[] = L"CoordinatesImage";
  static bool Register(HINSTANCE instance);
  static void Unregister(HINSTANCE instance);

 private:
  void RequestRepaint() override;
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void OnPaint();
  // Screen readers name a window by its text (WM_GETTEXT): the control's accessible name.
  LRESULT OnGetText(UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
  DesignScale scale_;
  GdiSurface* picture_ = nullptr;
  std::function<platform::AccessibleText()> describe_;
};
