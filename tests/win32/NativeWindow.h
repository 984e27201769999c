#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/Geometry.h"

// What the Win32 API tells about a top-level window of the program and its child windows, in
// the core's types, so that tests of the class library's forms need not include <windows.h>.
struct NativeControl {
  std::string windowClass;
  std::string caption;
  TBounds bounds;  // in the parent's client area
  bool enabled;
  bool tabStop;
  bool focused;
  bool drawnAsDefault;    // a push button with the default-button look
  bool messageFont;       // set to the system's message font
  bool answersDefaultId;  // the one the parent names as its default button (DM_GETDEFID)
};

struct NativeWindow {
  TPoint outerTopLeft;
  TSize clientSize;
  std::string caption;
  bool overlapped;  // title bar, system menu, sizing frame, minimise and maximise boxes
  bool ownIcon;
  bool buttonFaceBackground;
  std::vector<NativeControl> controls;  // in the order keyboard navigation follows
};

// The visible top-level window of this thread with this caption, if there is one.
std::optional<NativeWindow> FindNativeWindow(const std::string& caption);

// Handles the messages waiting in this thread's queue.
void ProcessPendingMessages();

// Gives the focus to the window's control at this index, as a click on it does.
void FocusControl(const std::string& caption, size_t index);

// Activates another top-level window of this thread, then the window again.
void ActivateAnotherWindowAndBack(const std::string& caption);
