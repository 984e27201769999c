// One value of a form description and its conversions.
#pragma once

#include <cstdint>
#include <string>

// One value of a form description: an integer, a quoted string or a bare identifier.
struct TPropertyValue {
  enum class Kind { Integer, String, Identifier };

  Kind kind = Kind::Integer;
  std::int64_t integer = 0;
  std::string text;  // the string's contents, or the identifier

  // The value as each kind; EConvertError when it is of another kind, or an integer does not
  // fit in 32 bits. The loader adds the line and the property's name to the message.
  int AsInteger() const;
  const std::string& AsString() const;
  const std::string& AsIdentifier() const;
};
