// Sizes of a running process: the fields of /proc/PROCESS/status.
#include "ProcessStatus.h"

#include <fstream>

long StatusKiB(const std::string& process, const std::string& field) {
  std::ifstream status("/proc/" + process + "/status");
  std::string key;
  long value = -1;
  while (status >> key) {
    if (key == field + ":" && status >> value) return value;
  }
  return -1;
}
