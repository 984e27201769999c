// The raw side of press to picture: both pictures drawn straight with the toolkit.
#pragma once

#include <memory>
#include <string>

#include "bench/startup/Layout.h"
#include "core/Color.h"

// The raw side of press to picture: a top-level window of its own whose child, at the image
// control's place, shows a picture of its size. Both pictures are drawn into it straight with the
// toolkit, as a program without our class library would draw them: the same white clear and
// frame, the same red pen (3 pixels, round ends and joins), the same text cells in the same font,
// in the same order; then one repaint request. One file per toolkit.
class RawPicture {
 public:
  RawPicture();
  ~RawPicture();
  RawPicture(const RawPicture&) = delete;
  RawPicture& operator=(const RawPicture&) = delete;

  void DrawMathematical();
  void DrawComputer();
  TColor Pixel(int x, int y);
  std::string Toolkit() const;
  std::string FontName() const;

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
};
