// Integer to decimal text.
#pragma once

#include <cstdint>
#include <string>

inline std::string IntToStr(std::int32_t value) {
  return std::to_string(value);
}
