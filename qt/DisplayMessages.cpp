// The lines the program prints when it finds no display or loses the one it had.
#include "DisplayMessages.h"

#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The platforms Qt tries in turn: those QT_QPA_PLATFORM lists, else Wayland first in a Wayland
// session, then X11.
std::vector<std::string> PlatformsTried() {
  std::vector<std::string> platforms;
  std::string listed = Environment("QT_QPA_PLATFORM");
  for (std::size_t start = 0; start < listed.size();) {
    std::size_t end = listed.find(';', start);
    if (end == std::string::npos) end = listed.size();
    std::string name = listed.substr(start, end - start);
    if (name.starts_with("wayland")) name = "wayland";
    if (!name.empty()) platforms.push_back(name);
    start = end + 1;
  }
  if (platforms.empty()) {
    if (Environment("XDG_SESSION_TYPE") == "wayland") platforms.push_back("wayland");
    platforms.push_back("xcb");
  }
  return platforms;
}

std::string WaylandReason() {
  std::string socket = Environment("WAYLAND_DISPLAY");
  if (socket.empty()) socket = "wayland-0";
  if (socket.front() != '/') {
    std::string runtime = Environment("XDG_RUNTIME_DIR");
    if (runtime.empty()) return "no Wayland compositor (XDG_RUNTIME_DIR is not set)";
    socket = runtime + "/" + socket;
  }
  return "no Wayland compositor at " + socket;
}

std::string X11Reason() {
  std::string display = Environment("DISPLAY");
  return display.empty() ? "DISPLAY is not set" : "cannot connect to the X display " + display;
}

}  // namespace

std::string NoDisplayMessage() {
  std::vector<std::string> platforms = PlatformsTried();
  if (platforms == std::vector<std::string>{"xcb"}) {
    std::string display = Environment("DISPLAY");
    return display.empty() ? "no display to connect to (DISPLAY is not set)"
                           : "cannot connect to the display " + display;
  }
  std::string reasons;
  for (const std::string& platform : platforms) {
    std::string reason = platform == "wayland" ? WaylandReason()
                         : platform == "xcb"   ? X11Reason()
                                               : "no platform " + platform;
    reasons += (reasons.empty() ? "" : ", ") + reason;
  }
  return "no display to connect to (" + reasons + ")";
}

bool IsLostCompositorWarning(const QString& message) {
  // Qt 6's Wayland plugin says this, then calls _exit(1), which runs no exit handler.
  return message.startsWith(QStringLiteral("The Wayland connection broke")) ||
         message.startsWith(QStringLiteral("The Wayland connection experienced a fatal error"));
}
