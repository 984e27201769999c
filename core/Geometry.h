// Points, sizes and rectangles in pixels, and the range a form may place and size windows in.
#pragma once

// What a form description may give a window or control: X11 and Win32 carry places and sizes in
// 16 bits, signed, so no window system holds more. Within these every edge (Left + Width) and
// every scaled value of the back ends fits an int with room to spare.
constexpr int kLeastPlace = -32768;
constexpr int kMostPlace = 32767;
constexpr int kMostSize = 32767;

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int Width = 0;
  int Height = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

// Left and Top are inclusive, Left + Width and Top + Height exclusive.
struct TBounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  friend bool operator==(const TBounds&, const TBounds&) = default;
};
