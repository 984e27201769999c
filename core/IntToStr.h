// Integer to decimal text.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A number's text, kept in place: it never needs the heap, so a handler that passes one to
// TextOut has nothing to free should TextOut throw.
class TIntText {
 public:
  explicit TIntText(std::int32_t value)
      : length_(static_cast<std::size_t>(
            std::to_chars(digits_, digits_ + sizeof digits_, value).ptr - digits_)) {}

  operator std::string_view() const { return {digits_, length_}; }

 private:
  char digits_[11];  // "-2147483648"
  std::size_t length_;
};

inline TIntText IntToStr(std::int32_t value) {
  return TIntText(value);
}
