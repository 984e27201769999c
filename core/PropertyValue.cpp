// Reading a form description value as the kind a property wants.
#include "PropertyValue.h"

#include <limits>

#include "Exception.h"

// Each conversion tests the kind before it reads a field, because strings and identifiers share
// text, which alone would not show a mismatch.
int TPropertyValue::AsInteger() const {
  if (kind != Kind::Integer) throw EConvertError("an integer is expected");
  // Compared in 64 bits before the cast narrows it: 2147483648 throws here instead of turning into
  // -2147483648.
  if (integer < std::numeric_limits<int>::min() || integer > std::numeric_limits<int>::max()) {
    throw EConvertError("the integer " + std::to_string(integer) + " is out of range");
  }
  return static_cast<int>(integer);
}

const std::string& TPropertyValue::AsString() const {
  if (kind != Kind::String) throw EConvertError("a quoted string is expected");
  return text;
}

const std::string& TPropertyValue::AsIdentifier() const {
  if (kind != Kind::Identifier) throw EConvertError("an identifier is expected");
  return text;
}
