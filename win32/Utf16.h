// Conversions between UTF-8 and UTF-16.
#pragma once

#include <string>
#include <string_view>

// The core's text is UTF-8, the Win32 API's UTF-16. Both throw Exception when the API fails.
std::wstring ToUtf16(std::string_view utf8);
std::string ToUtf8(std::wstring_view utf16);
