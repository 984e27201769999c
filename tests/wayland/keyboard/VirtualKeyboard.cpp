// Real key input on a wlroots compositor: one virtual keyboard for as long as it runs.
//
//   wl_virtual_keyboard   then, one command a line on standard input:
//   key NAME | down NAME | up NAME      NAME: Tab Return space Escape Left Right Up Down Shift_L
//
// The keyboard lives until standard input ends, as a real one stays plugged in: a keyboard made
// for each key would come and go, and each time the focused window would lose the keyboard focus
// and get it back. Qt 6.4 can miss that it got it back when both arrive at once, and then stays
// an inactive window whose buttons ignore Enter. The keyboard is a US one with the evdev key
// codes. Each command is answered with "ok" once the compositor has received its events, or
// "error: ..." when it cannot be read. Ends with code 0 at the end of the input, 2 on bad
// arguments, 1 when there is no compositor or it offers no virtual keyboard.
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sstream>
#include <string>

#include "InputTool.h"
#include "virtual-keyboard-unstable-v1-client-protocol.h"

namespace {

// Resolved by the compositor from its own keyboard data, as for a keyboard plugged in.
constexpr char kKeymap[] =
    "xkb_keymap {\n"
    "  xkb_keycodes { include \"evdev+aliases(qwerty)\" };\n"
    "  xkb_types { include \"complete\" };\n"
    "  xkb_compat { include \"complete\" };\n"
    "  xkb_symbols { include \"pc+us+inet(evdev)\" };\n"
    "};\n";
constexpr std::uint32_t kKeymapFormatXkbV1 = 1;  // WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1
constexpr std::uint32_t kShiftMask = 1;          // Shift is the first modifier of every keymap
constexpr std::uint32_t kLeftShift = 42;

struct Key {
  const char* name;
  std::uint32_t code;  // evdev's
};
constexpr Key kKeys[] = {{"Escape", 1},           {"Tab", 15},    {"Return", 28},
                         {"Shift_L", kLeftShift}, {"space", 57},  {"Up", 103},
                         {"Left", 105},           {"Right", 106}, {"Down", 108}};

bool UploadKeymap(zwp_virtual_keyboard_v1* keyboard) {
  int fd = memfd_create("keymap", MFD_CLOEXEC);
  if (fd < 0) return false;
  bool written = write(fd, kKeymap, sizeof kKeymap) == static_cast<ssize_t>(sizeof kKeymap);
  if (written) zwp_virtual_keyboard_v1_keymap(keyboard, kKeymapFormatXkbV1, fd, sizeof kKeymap);
  close(fd);
  return written;
}

bool CodeOf(const std::string& name, std::uint32_t& code) {
  for (const Key& key : kKeys) {
    if (name == key.name) {
      code = key.code;
      return true;
    }
  }
  return false;
}

std::uint32_t Milliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

void Press(zwp_virtual_keyboard_v1* keyboard, std::uint32_t code, bool down) {
  zwp_virtual_keyboard_v1_key(
      keyboard, Milliseconds(), code,
      down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
  // The compositor leaves the modifier state to the keyboard that makes it up.
  if (code == kLeftShift)
    zwp_virtual_keyboard_v1_modifiers(keyboard, down ? kShiftMask : 0, 0, 0, 0);
}

// Sends the events of one command line; false when the line is not a command.
bool Send(zwp_virtual_keyboard_v1* keyboard, const std::string& line) {
  std::istringstream words(line);
  std::string command, name, rest;
  words >> command >> name >> rest;
  std::uint32_t code = 0;
  if (!rest.empty() || !CodeOf(name, code)) return false;
  if (command == "key") {
    Press(keyboard, code, true);
    Press(keyboard, code, false);
  } else if (command == "down" || command == "up") {
    Press(keyboard, code, command == "down");
  } else {
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 1) {
    std::fprintf(stderr, "usage: %s, commands on standard input\n", argv[0]);
    return 2;
  }
  InputTool tool;
  if (!ConnectInputTool(argv[0], zwp_virtual_keyboard_manager_v1_interface, "virtual keyboard",
                        tool))
    return 1;
  zwp_virtual_keyboard_v1* keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(
      static_cast<zwp_virtual_keyboard_manager_v1*>(tool.manager), tool.seat);
  if (!UploadKeymap(keyboard)) {
    std::fprintf(stderr, "%s: cannot pass the keymap on: %s\n", argv[0], std::strerror(errno));
    return 1;
  }
  if (wl_display_roundtrip(tool.display) < 0) {
    std::fprintf(stderr, "%s: the compositor refused the keyboard\n", argv[0]);
    return 1;
  }
  int code = RunCommands(argv[0], tool,
                         [keyboard](const std::string& line) { return Send(keyboard, line); });
  if (code != 0) return code;
  zwp_virtual_keyboard_v1_destroy(keyboard);
  DisconnectInputTool(tool);
  return 0;
}
