// The in-process benchmarks' toolkit calls on Qt.
#include <QCoreApplication>
#include <cstdlib>

#include "bench/common/Toolkit.h"

void PrepareToolkit() {
  // Qt's offscreen platform, unless the caller chose one: real windows, real repaint requests,
  // no display needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

void ProcessPendingEvents() {
  QCoreApplication::processEvents();
}
