// Conversions between TColor and Qt colours.
#pragma once

#include <QColor>

#include "core/Color.h"

inline QColor ToQColor(TColor color) {
  return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}
inline TColor FromQRgb(QRgb rgb) {
  return RGBToColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}
