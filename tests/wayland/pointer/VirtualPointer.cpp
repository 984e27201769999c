// Real pointer input on a wlroots compositor: one virtual pointer for as long as it runs.
//
//   wl_virtual_pointer EXTENT_W EXTENT_H   then, one command a line on standard input:
//   move X Y | press | release | click
//
// The pointer device lives until standard input ends: a client sees the seat gain a pointer only
// some time after the device appears, and lose it when the device goes. Positions are in the
// compositor's layout, EXTENT_W x EXTENT_H in size. Each command is answered with "ok" once the
// compositor has received its events, or "error: ..." when it cannot be read. Ends with code 0
// at the end of the input, 2 on bad arguments, 1 when there is no compositor or it offers no
// virtual pointer.
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <sstream>
#include <string>

#include "InputTool.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

constexpr std::uint32_t kLeftButton = 0x110;  // BTN_LEFT

bool ToNumber(const std::string& text, std::uint32_t& number) {
  char* end = nullptr;
  unsigned long value = std::strtoul(text.c_str(), &end, 10);
  if (text.empty() || *end || value > 0xFFFFFFu) return false;
  number = static_cast<std::uint32_t>(value);
  return true;
}

// Sends the events of one command line; false when the line is not a command.
bool Send(zwlr_virtual_pointer_v1* pointer, const std::string& line, std::uint32_t width,
          std::uint32_t height, std::uint32_t& time) {
  std::istringstream words(line);
  std::string command, x, y, rest;
  words >> command >> x >> y >> rest;
  time += 10;
  std::uint32_t px = 0, py = 0;
  if (command == "move" && rest.empty() && ToNumber(x, px) && ToNumber(y, py) && px < width &&
      py < height) {
    zwlr_virtual_pointer_v1_motion_absolute(pointer, time, px, py, width, height);
  } else if ((command == "press" || command == "release") && x.empty()) {
    zwlr_virtual_pointer_v1_button(
        pointer, time, kLeftButton,
        command == "press" ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
  } else if (command == "click" && x.empty()) {
    zwlr_virtual_pointer_v1_button(pointer, time, kLeftButton, WL_POINTER_BUTTON_STATE_PRESSED);
    zwlr_virtual_pointer_v1_frame(pointer);
    zwlr_virtual_pointer_v1_button(pointer, time + 5, kLeftButton,
                                   WL_POINTER_BUTTON_STATE_RELEASED);
  } else {
    return false;
  }
  zwlr_virtual_pointer_v1_frame(pointer);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint32_t width = 0, height = 0;
  if (argc != 3 || !ToNumber(argv[1], width) || !ToNumber(argv[2], height) || !width || !height) {
    std::fprintf(stderr, "usage: %s EXTENT_W EXTENT_H, commands on standard input\n", argv[0]);
    return 2;
  }
  InputTool tool;
  if (!ConnectInputTool(argv[0], zwlr_virtual_pointer_manager_v1_interface, "virtual pointer",
                        tool))
    return 1;
  zwlr_virtual_pointer_v1* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(
      static_cast<zwlr_virtual_pointer_manager_v1*>(tool.manager), tool.seat);
  wl_display_roundtrip(tool.display);
  std::uint32_t time = 0;
  int code = RunCommands(argv[0], tool, [&](const std::string& line) {
    return Send(pointer, line, width, height, time);
  });
  if (code != 0) return code;
  zwlr_virtual_pointer_v1_destroy(pointer);
  DisconnectInputTool(tool);
  return 0;
}
