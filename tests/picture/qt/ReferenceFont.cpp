// The default font's measures from Qt's font metrics of the application font.
#include "tests/picture/ReferenceFont.h"

#include <QApplication>
#include <QFontMetrics>
#include <QString>

int ReferenceAdvance(const std::string& utf8) {
  // The whole string's: Qt's advances are fractional, and rounding each character's would not add
  // up to the string's.
  return QFontMetrics(QApplication::font()).horizontalAdvance(QString::fromUtf8(utf8.c_str()));
}

int ReferenceLineHeight() {
  return QFontMetrics(QApplication::font()).height();
}
