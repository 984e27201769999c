// The floor of press to picture: both pictures as a plain program of the toolkit draws them.
#pragma once

#include <memory>
#include <string>

#include "core/Color.h"

// A window of its own showing a 300 x 200 picture; each Draw call draws one whole picture on it,
// written as a user of the toolkit writes it, knowing nothing of our class library, then asks for
// one repaint. One file per toolkit: bench/press/qt/PlainQPainter.cpp,
// bench/press/win32/PlainGdi.cpp.
class PlainPicture {
 public:
  PlainPicture();
  ~PlainPicture();
  PlainPicture(const PlainPicture&) = delete;
  PlainPicture& operator=(const PlainPicture&) = delete;

  void DrawMathematical();
  void DrawComputer();
  TColor Pixel(int x, int y);
  std::string Toolkit() const;
  std::string FontName() const;

 private:
  struct Window;
  std::unique_ptr<Window> window_;
};
