#pragma once

#include <cstdint>
#include <string>

// One value of a form description: an integer, a quoted string or a bare identifier.
struct TPropertyValue {
  enum class Kind { Integer, String, Identifier };

  Kind kind = Kind::Integer;
  std::int64_t integer = 0;
  std::string text;  // the string's contents, or the identifier

  // The value as a 32-bit integer; throws EFormError-compatible EConvertError otherwise.
  int AsInteger() const;
  const std::string& AsString() const;
  const std::string& AsIdentifier() const;
};
