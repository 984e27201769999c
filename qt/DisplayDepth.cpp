// The start-up check that the screen has enough colours for the toolkit to draw at all.
#include "DisplayDepth.h"

#include <QGuiApplication>
#include <QScreen>
#include <string>

#include "core/FatalError.h"

namespace {
// Qt's raster back end paints on 15, 16, 24 and 32 bits per pixel and on nothing below.
constexpr int kLeastDepth = 15;
}  // namespace

void EndIfDisplayTooShallow() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || screen->depth() >= kLeastDepth) return;
  EndWithError("the display has " + std::to_string(screen->depth()) + " bits per pixel; at least " +
               std::to_string(kLeastDepth) + " are needed to draw the window");
}
