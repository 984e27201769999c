// Where the program's main window puts things, for the windows that stand in for it.
#pragma once

// Where the program's main window puts things, in client-area pixels. The bare windows copy it;
// the probe checks it to tell a painted window from a merely mapped one.
namespace layout {

struct Rect {
  int left, top, width, height;
};

inline constexpr int kLeft = 238;  // outer top-left corner on the screen
inline constexpr int kTop = 161;
inline constexpr int kClientWidth = 405;
inline constexpr int kClientHeight = 340;
inline constexpr Rect kImage{48, 31, 300, 200};
inline constexpr Rect kButton1{73, 242, 246, 28};
inline constexpr Rect kButton2{73, 281, 246, 30};

}  // namespace layout
