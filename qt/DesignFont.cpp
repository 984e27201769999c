// The one font of the program's controls and pictures, whatever the desktop asks for.
#include "DesignFont.h"

#include <QApplication>

namespace {
// The size of the message font the form was laid out with, in pixels of the design.
constexpr int kDesignFontPixels = 12;
// Fontconfig's default sans-serif face, which Qt itself takes when no desktop theme names one:
// a desktop's own family would change the labels' cells in the pictures, and its fit in the
// buttons could be known only for the families tried.
constexpr char kDesignFontFamily[] = "Sans Serif";
}  // namespace

void UseDesignFont() {
  QFont font(QString::fromLatin1(kDesignFontFamily));
  font.setPixelSize(kDesignFontPixels);
  // Without a class name this also drops the per-class fonts a desktop theme sets (buttons,
  // message boxes), so every widget takes this one.
  QApplication::setFont(font);
}

QFont PictureFont() {
  QFont font = QApplication::font();
  // Qt leaves glyphs unhinted once the screen is scaled; slight hinting is what fontconfig gives
  // them unscaled (Debian's default), and what the pictures' pixel tests hold.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}
