// The page's drawing code run once on a surface that is never shown: the browser compiles a
// WebAssembly function when it is first called, and the first press then finds it compiled.
// Part of every web build of the program (web/backend.cmake); the page calls it
// (web/library.js).
#include <emscripten/emscripten.h>

#include <functional>

#include <memory>

#include "core/Canvas.h"
#include "core/IntToStr.h"
#include "web/WebSurface.h"

// The page's entry for clicks (web/PageClick.cpp).
extern "C" void coordinates_click(void* target);

// Called once the window is shown and no press is waiting. It draws no text that a picture
// draws, so that each of those is still new to the first press. Its surface is the page's own
// (a test program's surface factory may count what is drawn), the size of the pictures: the
// page keeps its canvas for the first of them.
extern "C" EMSCRIPTEN_KEEPALIVE void coordinates_warm_up() {
  TCanvas canvas(std::make_unique<WebSurface>(TSize{300, 200}), {});
  canvas.Pen.Color = clWhite;
  canvas.Brush.Color = clWhite;
  canvas.Rectangle(0, 0, 300, 200);
  canvas.Pen.Color = clRed;
  canvas.Pen.Width = 3;
  canvas.MoveTo(0, 100);
  canvas.LineTo(300, 100);
  canvas.TextOut(0, 105, IntToStr(-1));
  // The page's entry for clicks, with a function that does nothing.
  std::function<void()> nothing = [] {};
  coordinates_click(&nothing);
}
