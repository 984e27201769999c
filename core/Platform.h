#pragma once

// The one interface a back end implements. Exactly one back end is compiled into a program;
// everything above this header is platform-neutral.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Color.h"
#include "Geometry.h"
#include "Pen.h"

namespace platform {

// The language of the program's own texts (captions, what its images show), as BCP 47 has it:
// where the platform has a place for it, screen readers learn it there and choose a voice by it.
inline constexpr char kTextLanguage[] = "ru";

// A fixed-size opaque raster in the screen's colour layout, black when created.
class Surface {
 public:
  virtual ~Surface() = default;
  virtual TSize Size() const = 0;
  // Whether a drawing context can be had for the raster; the drawing calls need one.
  virtual bool CanDraw() = 0;
  // Fills [x1, x2) x [y1, y2) with the brush and strokes that outline with the pen.
  virtual void Rectangle(int x1, int y1, int x2, int y2, const TPen& pen, TColor brush) = 0;
  virtual void Line(TPoint from, TPoint to, const TPen& pen) = 0;
  // Fills the text cell (advance width x line height of the default font) with the background,
  // then draws the UTF-8 text in the given colour, cell top-left at `at`.
  virtual void Text(TPoint at, std::string_view utf8, TColor color, TColor background) = 0;
  virtual TSize TextExtent(std::string_view utf8) = 0;
};

class Button {
 public:
  virtual ~Button() = default;
};

struct AccessibleText {
  std::string name;         // UTF-8
  std::string description;  // UTF-8
};

class Image {
 public:
  virtual ~Image() = default;
  // The picture to paint at the control's top-left corner, unscaled; none paints nothing.
  virtual void SetPicture(Surface* picture) = 0;
  // Asks for one repaint once the current event has been handled. A picture reports every
  // drawing operation: all the requests before the repaint are one, so the platform is asked once.
  void Invalidate() {
    if (repaintRequested_) return;
    repaintRequested_ = true;
    RequestRepaint();
  }
  // Set once, after creation: the control calls it whenever the platform's accessibility asks
  // for its name and description, and tells screen readers of a change when it repaints.
  virtual void SetAccessibleText(std::function<AccessibleText()> describe) = 0;
  // Tells screen readers politely, without moving the focus, what the control now shows (its
  // accessible name): once per call, after the current event. Called once per press whose
  // handler drew, even when the picture came out as it was.
  virtual void Announce() = 0;

 protected:
  // Asks the platform for a repaint after the current event.
  virtual void RequestRepaint() = 0;
  // The control calls it as it repaints: the next Invalidate asks again.
  void Repainting() { repaintRequested_ = false; }
  // Where the flag Repainting clears lives, for a platform that clears it without a call.
  bool* RepaintRequestedFlag() { return &repaintRequested_; }

 private:
  bool repaintRequested_ = false;
};

struct WindowParams {
  std::string caption;  // UTF-8
  TPoint position;      // outer top-left corner on the screen
  TSize clientSize;
  std::function<void()> onClose;
};

struct ButtonParams {
  std::string caption;  // UTF-8
  TBounds bounds;       // in the window's client area
  std::function<void()> onClick;
};

// A top-level window. Controls take part in keyboard navigation in the order they are created;
// when the window is first shown the first button created has the focus.
class Window {
 public:
  virtual ~Window() = default;
  virtual std::unique_ptr<Button> CreateButton(const ButtonParams& params) = 0;
  virtual std::unique_ptr<Image> CreateImage(const TBounds& bounds) = 0;
  virtual void Show() = 0;
};

enum class ErrorAnswer { Ignore, Kill };

// The connection to the windowing system; the first thing created and the last one freed.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  virtual std::unique_ptr<Window> NewWindow(const WindowParams& params) = 0;
  // Processes messages until Quit; waits between them.
  virtual void Run() = 0;
  virtual void Quit() = 0;
  // The modal error dialog: error icon, OK (the default) and Cancel. Text lines end in "\n".
  // Calls answered with the user's answer: before returning where the dialog waits in a message
  // loop of its own; where nothing can wait inside an event (a page), once the event's handler
  // has returned.
  virtual void ShowErrorDialog(const std::string& title, const std::string& text,
                               std::function<void(ErrorAnswer)> answered) = 0;
  // A resource the build embedded in the executable; throws when there is none by that name.
  virtual std::string Resource(std::string_view name) = 0;
};

// Throws Exception with a message for the user when there is no windowing system to talk to.
std::unique_ptr<WindowSystem> ConnectWindowSystem();

// Needs a live WindowSystem.
std::unique_ptr<Surface> CreateSurface(TSize size);

// The executable's file name without directory and extension.
std::string ExecutableTitle();

// Ends the process at once, without unwinding or running destructors.
[[noreturn]] void Halt(int exitCode);

}  // namespace platform
