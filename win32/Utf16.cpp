// Conversions between UTF-8 and UTF-16.
#include "Utf16.h"

#include <limits>

#include "WinApi.h"
#include "core/Exception.h"

namespace {

// The API takes lengths as int; a longer text cannot be handed to it at all.
int ApiLength(std::size_t size) {
  if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    throw Exception("a text of " + std::to_string(size) + " characters is too long for Windows");
  }
  return static_cast<int>(size);
}

}  // namespace

// Invalid UTF-8 becomes U+FFFD, as Qt and the browser show it; 0 is the API's failure.
std::wstring ToUtf16(std::string_view utf8) {
  if (utf8.empty()) return {};
  int size = ApiLength(utf8.size());
  int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring utf16(static_cast<size_t>(length > 0 ? length : 0), L'\0');
  if (length <= 0 ||
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, utf16.data(), length) != length) {
    throw Exception("cannot convert a text to UTF-16 (error " + std::to_string(GetLastError()) +
                    ")");
  }
  return utf16;
}

std::string ToUtf8(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  int size = ApiLength(utf16.size());
  int length = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(length > 0 ? length : 0), '\0');
  if (length <= 0 || WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, utf8.data(), length,
                                         nullptr, nullptr) != length) {
    throw Exception("cannot convert a text to UTF-8 (error " + std::to_string(GetLastError()) +
                    ")");
  }
  return utf8;
}
