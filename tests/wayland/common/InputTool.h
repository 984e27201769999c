// What both input tools share: their device's manager and the seat, and their command loop.
#pragma once

#include <wayland-client.h>

#include <functional>
#include <string>

// Lives as long as the connection: the registry may announce globals at any round trip.
struct InputTool {
  wl_display* display = nullptr;
  wl_seat* seat = nullptr;
  const wl_interface* managerInterface = nullptr;
  void* manager = nullptr;  // bound as managerInterface
};

// Connects to the compositor named by the environment and binds the seat and the manager of
// `manager` (version 1); says why on standard error and returns false when it cannot.
bool ConnectInputTool(const char* program, const wl_interface& manager, const char* device,
                      InputTool& tool);

// Reads one command a line from standard input until it ends. `send` makes a line's requests
// (false: the line is no command); each command is answered "ok" once the compositor has handled
// them, or "error: ..." when it cannot be read. Returns the tool's exit code.
int RunCommands(const char* program, const InputTool& tool,
                const std::function<bool(const std::string&)>& send);

// Lets the compositor handle the device's last requests (its destruction), then disconnects.
void DisconnectInputTool(const InputTool& tool);
