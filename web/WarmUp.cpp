// The drawing code run once on a canvas that is never shown: the browser compiles a WebAssembly
// function when it is first called, and the first press then finds it compiled.
#include <emscripten/emscripten.h>

#include <functional>
#include <memory>

#include "WebSurface.h"
#include "core/Canvas.h"
#include "core/IntToStr.h"

// The page's entry for clicks (web/PageClick.cpp).
extern "C" void coordinates_click(void* target);

// The page calls this once the window is shown and no press is waiting (web/library.js). It
// draws no text that a picture draws, so that each of those is still new to the first press.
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
