// The Win32 image control.
#pragma once

#include "GdiSurface.h"
#include "WinApi.h"
#include "core/Platform.h"

// A child window that paints its picture at its top-left corner, unscaled; without one the
// window's background shows. It is disabled, so it never takes the focus and keyboard
// navigation passes it by.
class Win32Image final : public platform::Image {
 public:
  Win32Image(HWND window, const TBounds& bounds);
  ~Win32Image() override;
  Win32Image(const Win32Image&) = delete;
  Win32Image& operator=(const Win32Image&) = delete;

  void SetPicture(platform::Surface* picture) override;
  void Invalidate() override;

  static constexpr wchar_t kClassName[] = L"CoordinatesImage";
  static bool Register(HINSTANCE instance);
  static void Unregister(HINSTANCE instance);

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void OnPaint();

  HWND hwnd_ = nullptr;
  GdiSurface* picture_ = nullptr;
  // A picture reports every drawing operation; one request per repaint is enough, and under
  // Wine each is a round trip to its server.
  bool repaintRequested_ = false;
};
