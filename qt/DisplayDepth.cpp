// The start-up check that the screen has enough colours for the toolkit to draw at all.
#include "DisplayDepth.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>

#include "core/Platform.h"

namespace {
// Qt's raster back end paints on 15, 16, 24 and 32 bits per pixel and on nothing below.
constexpr int kLeastDepth = 15;
}  // namespace

void EndIfDisplayTooShallow() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || screen->depth() >= kLeastDepth) return;
  std::fprintf(stderr,
               "%s: the display has %d bits per pixel; at least %d are needed to draw the "
               "window\n",
               platform::ExecutableTitle().c_str(), screen->depth(), kLeastDepth);
  platform::Halt(1);
}
