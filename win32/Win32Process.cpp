// The executable's title and ending the process, on Windows.
#include <cstdio>
#include <exception>
#include <string>

#include "Utf16.h"
#include "WinApi.h"
#include "core/Platform.h"

namespace platform {

std::string ExecutableTitle() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return "coordinates";
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  size_t slash = path.find_last_of(L"\\/");
  std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  size_t dot = name.rfind(L'.');
  if (dot != std::wstring::npos && dot > 0) name.resize(dot);
  try {
    return ToUtf8(name);
  } catch (const std::exception&) {
    return "coordinates";  // the title of every error line: it must not fail itself
  }
}

void Halt(int exitCode) {
  // ExitProcess does not itself promise to write out buffered C output.
  std::fflush(stdout);
  std::fflush(stderr);
  ExitProcess(static_cast<UINT>(exitCode));
}

}  // namespace platform
