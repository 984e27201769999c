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
#include <wayland-client.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>
#include <sstream>
#include <string>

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

zwp_virtual_keyboard_manager_v1* manager = nullptr;
wl_seat* seat = nullptr;

void OnGlobal(void*, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t) {
  if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
    manager = static_cast<zwp_virtual_keyboard_manager_v1*>(
        wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
  } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !seat) {
    seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  }
}
void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener registryListener = {OnGlobal, OnGlobalRemove};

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
  wl_display* display = wl_display_connect(nullptr);
  if (!display) {
    std::fprintf(stderr, "%s: no Wayland compositor to connect to\n", argv[0]);
    return 1;
  }
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registryListener, nullptr);
  wl_display_roundtrip(display);
  if (!manager || !seat) {
    std::fprintf(stderr, "%s: the compositor offers no virtual keyboard\n", argv[0]);
    return 1;
  }
  zwp_virtual_keyboard_v1* keyboard =
      zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(manager, seat);
  if (!UploadKeymap(keyboard)) {
    std::fprintf(stderr, "%s: cannot pass the keymap on: %s\n", argv[0], std::strerror(errno));
    return 1;
  }
  if (wl_display_roundtrip(display) < 0) {
    std::fprintf(stderr, "%s: the compositor refused the keyboard\n", argv[0]);
    return 1;
  }
  for (std::string line; std::getline(std::cin, line);) {
    if (!Send(keyboard, line)) {
      std::cout << "error: cannot read \"" << line << "\"" << std::endl;
      continue;
    }
    // The round trip returns once the compositor has handled every request before it.
    if (wl_display_roundtrip(display) < 0) {
      std::fprintf(stderr, "%s: the connection to the compositor broke\n", argv[0]);
      return 1;
    }
    std::cout << "ok" << std::endl;
  }
  zwp_virtual_keyboard_v1_destroy(keyboard);
  wl_display_roundtrip(display);
  wl_display_disconnect(display);
  return 0;
}
