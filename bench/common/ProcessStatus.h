// Sizes of a running process, read from Linux's /proc.
#pragma once

#include <string>

// One size from /proc/PROCESS/status (VmRSS, VmHWM, ...) in KiB; PROCESS is "self" or a process
// id. -1 when the process or the field is not there.
long StatusKiB(const std::string& process, const std::string& field);
