// Start-up to a painted window, measured from outside the program. Starts PROGRAM (with the
// arguments given after it, e.g. a program under wine-run.sh), waits through X until its 405 x 340
// top-level window is mapped and painted with both buttons showing, watches its picture for a
// quarter second for the time of the last change (its final picture), reads the program's peak
// resident set a moment later, then closes the window as the window manager's close button does and
// waits for the program to end. Prints one JSON line; ends with code 1 when a step does not happen
// in time.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "Layout.h"
#include "WindowChecks.h"
#include "bench/common/ProcessStatus.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

int IgnoreXError(Display*, XErrorEvent*) {
  return 0;  // windows come and go under us; a failed request just means "not this one (yet)"
}

double Ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

class Child {
 public:
  explicit Child(char** command) {
    pid_ = fork();
    if (pid_ == 0) {
      execv(command[0], command);
      _exit(127);
    }
  }
  ~Child() {
    if (pid_ > 0 && !Exited()) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  bool Exited() {
    if (!exited_ && wait4(pid_, &status_, WNOHANG, &usage_) == pid_) exited_ = true;
    return exited_;
  }
  int ExitCode() const { return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128; }
  // User and system time of the whole run, once it has ended.
  double CpuMs() const {
    auto ms = [](timeval t) {
      return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage_.ru_utime) + ms(usage_.ru_stime);
  }

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
  int status_ = 0;
  rusage usage_{};
};

void WaitForX(Display* display, int timeoutMs) {
  pollfd fd{ConnectionNumber(display), POLLIN, 0};
  poll(&fd, 1, timeoutMs);
}

bool IsTheWindow(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) && !attributes.override_redirect &&
         attributes.map_state == IsViewable && attributes.width == layout::kClientWidth &&
         attributes.height == layout::kClientHeight;
}

// The first top-level window of the size we look for that becomes viewable; None if none does.
Window WaitForMappedWindow(Display* display, Child& child, Clock::time_point deadline) {
  const Window root = DefaultRootWindow(display);
  std::vector<Window> created;
  while (Clock::now() < deadline && !child.Exited()) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
        XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask);
        created.push_back(event.xcreatewindow.window);
      }
    }
    for (Window window : created) {
      if (IsTheWindow(display, window)) return window;
    }
    WaitForX(display, 1);
  }
  return None;
}

bool WaitForPaint(Display* display, Window window, Child& child, Clock::time_point deadline) {
  while (Clock::now() < deadline && !child.Exited()) {
    if (ShowsBothButtons(display, window)) return true;
    std::this_thread::sleep_for(std::chrono::microseconds(250));
  }
  return false;
}

// The client area's pixels as X has them; empty when they cannot be read.
std::vector<char> Picture(Display* display, Window window) {
  XImage* image = XGetImage(display, window, 0, 0, layout::kClientWidth, layout::kClientHeight,
                            AllPlanes, ZPixmap);
  if (!image) return {};
  std::vector<char> pixels(image->data,
                           image->data + static_cast<long>(image->bytes_per_line) * image->height);
  XDestroyImage(image);
  return pixels;
}

// When the window's picture last changed before `until`, watched from the first painted one: the
// time of its final picture.
Clock::time_point LastChange(Display* display, Window window, Clock::time_point painted,
                             Clock::time_point until) {
  Clock::time_point last = painted;
  std::vector<char> seen = Picture(display, window);
  while (Clock::now() < until) {
    std::vector<char> now = Picture(display, window);
    const Clock::time_point at = Clock::now();
    if (!now.empty() && now != seen) {
      last = at;
      seen = std::move(now);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(250));
  }
  return last;
}

void AskToClose(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

bool WaitForExit(Child& child, Clock::time_point deadline) {
  while (Clock::now() < deadline) {
    if (child.Exited()) return true;
    std::this_thread::sleep_for(milliseconds(1));
  }
  return child.Exited();
}

int Fail(const char* what) {
  std::printf("{\"error\": \"%s\"}\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) return Fail("cannot open the display");
  XSetErrorHandler(IgnoreXError);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point start = Clock::now();
  Child child(argv + 1);
  if (!child.Started()) return Fail("cannot start the program");
  const Window window = WaitForMappedWindow(display, child, start + milliseconds(10000));
  if (window == None) {
    return Fail(child.Exited() ? "the program ended before its window was mapped"
                               : "no window was mapped in 10 s");
  }
  const Clock::time_point mapped = Clock::now();
  if (!WaitForPaint(display, window, child, mapped + milliseconds(10000))) {
    return Fail("the window was never painted with both buttons");
  }
  const Clock::time_point painted = Clock::now();

  // Once the window is up: its final picture, and what the program holds after the first paint
  // has settled.
  const Clock::time_point final = LastChange(display, window, painted, painted + milliseconds(250));
  const long peakKiB = StatusKiB(std::to_string(child.Pid()), "VmHWM");
  const long residentKiB = StatusKiB(std::to_string(child.Pid()), "VmRSS");

  const Clock::time_point closing = Clock::now();
  AskToClose(display, window);
  if (!WaitForExit(child, closing + milliseconds(5000))) {
    return Fail("the program did not end when its window was closed");
  }
  const Clock::time_point ended = Clock::now();
  XCloseDisplay(display);

  std::printf(
      "{\"mapped_ms\": %.3f, \"painted_ms\": %.3f, \"final_ms\": %.3f, \"peak_rss_kib\": %ld, "
      "\"rss_kib\": %ld, "
      "\"close_ms\": %.3f, \"cpu_ms\": %.3f, \"exit_code\": %d}\n",
      Ms(start, mapped), Ms(start, painted), Ms(start, final), peakKiB, residentKiB,
      Ms(closing, ended), child.CpuMs(), child.ExitCode());
  return 0;
}
