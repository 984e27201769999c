// The floor of any X program: one window of the same size and place, a light background and two
// framed buttons with a word of dark text each, drawn with the core protocol on every expose.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

#include "Layout.h"

namespace {

// Opens a display, maps one window and then redraws both buttons from scratch on exposure until
// the window manager asks it to close. No picture is kept between exposures, so the event loop is
// the only route to the screen. The colors go to the server as raw pixel values without
// allocation, so they read as red, green and blue bytes only on a TrueColor visual with that
// layout.
constexpr unsigned long kBackground = 0xEFEFEF;
constexpr unsigned long kFace = 0xF6F6F6;
constexpr unsigned long kInk = 0x202020;

void DrawButton(Display* display, Window window, GC gc, layout::Rect r, const char* text) {
  const auto width = static_cast<unsigned>(r.width);
  const auto height = static_cast<unsigned>(r.height);
  XSetForeground(display, gc, kFace);
  XFillRectangle(display, window, gc, r.left, r.top, width, height);
  XSetForeground(display, gc, kInk);
  // XDrawRectangle covers one pixel more than the size it is given, so 246 - 1 = 245 keeps the
  // frame inside the 246-pixel face.
  XDrawRectangle(display, window, gc, r.left, r.top, width - 1, height - 1);
  XDrawString(display, window, gc, r.left + 100, r.top + r.height / 2 + 5, text,
              static_cast<int>(std::strlen(text)));
}

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), layout::kLeft, layout::kTop,
                          layout::kClientWidth, layout::kClientHeight, 0, kInk, kBackground);
  const char* title = "Велдрана";
  Xutf8SetWMProperties(display, window, title, title, nullptr, 0, nullptr, nullptr, nullptr);
  Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  // With this protocol set, closing arrives as a ClientMessage instead of the connection being
  // cut.
  XSetWMProtocols(display, window, &deleteWindow, 1);
  // Selected before mapping, so that the first Expose is not missed.
  XSelectInput(display, window, ExposureMask);
  GC gc = XCreateGC(display, window, 0, nullptr);
  XMapWindow(display, window);

  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    // A count above zero means more Expose events of the same batch follow; drawing waits for the
    // last one.
    if (event.type == Expose && event.xexpose.count == 0) {
      DrawButton(display, window, gc, layout::kButton1, "Button1");
      DrawButton(display, window, gc, layout::kButton2, "Button2");
      XFlush(display);
    } else if (event.type == ClientMessage &&
               static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow) {
      break;
    }
  }
  XFreeGC(display, gc);
  XDestroyWindow(display, window);
  XCloseDisplay(display);
  return 0;
}
