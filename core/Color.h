// Colours and their red, green and blue parts.
#pragma once

#include <cstdint>

// 24-bit RGB with red in the low byte, green in the middle byte and blue in the high byte.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clWhite = 0xFFFFFF;

constexpr int RedOf(TColor color) {
  return color & 0xFF;
}
constexpr int GreenOf(TColor color) {
  return (color >> 8) & 0xFF;
}
constexpr int BlueOf(TColor color) {
  return (color >> 16) & 0xFF;
}
constexpr TColor RGBToColor(int red, int green, int blue) {
  return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}
