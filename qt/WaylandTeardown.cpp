// Whether tearing Qt down at exit can hang, which it does on a Wayland connection.
#include "WaylandTeardown.h"

#include <QGuiApplication>

bool WaylandTeardownCanHang() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
