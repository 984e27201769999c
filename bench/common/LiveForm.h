// The program's main window, live in this process, for the in-process benchmarks.
#pragma once

#include "Toolkit.h"
#include "Unit1/Unit1.h"

// The program's main window made as start-up makes it and shown (with Qt, on its offscreen
// platform), so that its repaint requests are real; for benchmarks that press its buttons in
// this process.
class LiveForm {
 public:
  LiveForm();
  ~LiveForm();
  LiveForm(const LiveForm&) = delete;
  LiveForm& operator=(const LiveForm&) = delete;

  TForm1& Form() { return *Form1; }
};
