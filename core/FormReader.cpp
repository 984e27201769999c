// Reads the text of a form description into a tree of objects and properties.
#include "FormReader.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "Exception.h"

namespace {

// The cast matters where char is signed: bytes from 0x80 up would be negative, which std::isalpha
// does not accept.
bool IsIdentifierStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsIdentifierChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsIdentifier(std::string_view text) {
  if (text.empty() || !IsIdentifierStart(text.front())) return false;
  for (char c : text) {
    if (!IsIdentifierChar(c)) return false;
  }
  return true;
}

// The result is a view into the caller's text. With '\r' among the blanks, lines ending in CRLF
// read like those ending in LF. For "  a b " first is 2 and the last non-blank is 4, so 3
// characters remain: "a b".
std::string_view Trim(std::string_view text) {
  const char* blanks = " \t\r";
  auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length of the sequence. A continuation byte in lead
    // position, or a byte from 0xF8 up, gets 0 and is rejected.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    if (length == 0 || i + length > text.size()) return false;
    // The mask keeps the lead byte's payload bits. For D0 96 the length is 2, the mask 0x1F and
    // the payload 0x10; the second byte adds six bits, giving 0x416.
    std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next >> 6) != 0x2) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Indexed by length: the least code that needs that many bytes. C0 80 decodes to 0, below
    // 0x80, so this overlong form is refused, as are surrogates and codes past 0x10FFFF.
    const std::uint32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < shortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

// A recursive reader over a single cursor. NextLine alone moves it; the other methods work on the
// current line. ReadObject returns with its own "end" still current, so the caller's next NextLine
// reaches whatever follows that object.
class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}

  TObjectDescription ReadRoot() {
    std::optional<TObjectDescription> root;
    while (NextLine()) {
      if (root) Fail("nothing may follow the end of the top-level object");
      root = ReadObject(1);
    }
    if (!root) Fail("no object is described");
    return std::move(*root);
  }

 private:
  // Moves to the next non-blank line; false at the end of the text.
  bool NextLine() {
    // Blank lines are counted before they are skipped, so that error messages match the text. A
    // last line without a newline is still read.
    while (!rest_.empty()) {
      auto end = rest_.find('\n');
      std::string_view raw = rest_.substr(0, end);
      rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
      ++lineNumber_;
      line_ = Trim(raw);
      if (!line_.empty()) return true;
    }
    return false;
  }

  // The current line opens an object; reads up to and including its end line.
  TObjectDescription ReadObject(int depth) {
    // Bounds the recursion: the root is at depth 1, so 16 levels are read and the 17th fails.
    if (depth > kMaxObjectNesting) Fail("objects are nested too deeply");
    TObjectDescription object = ReadHeader();
    while (true) {
      // Fail reports the last line here, so the message also names the line where the object was
      // opened.
      if (!NextLine()) {
        Fail("the object " + object.name + " opened on line " + std::to_string(object.line) +
             " has no end");
      }
      if (line_ == "end") return object;
      // The blank is part of the test: a line such as "objects = 1" is read as a property.
      if (line_.starts_with("object ")) {
        object.children.push_back(ReadObject(depth + 1));
      } else {
        object.properties.push_back(ReadProperty());
      }
    }
  }

  TObjectDescription ReadHeader() {
    if (!line_.starts_with("object ")) Fail("'object Name: Class' is expected");
    std::string_view header = line_.substr(7);
    auto colon = header.find(':');
    if (colon == std::string_view::npos) Fail("'object Name: Class' is expected");
    std::string_view name = Trim(header.substr(0, colon));
    std::string_view className = Trim(header.substr(colon + 1));
    if (!IsIdentifier(name)) Fail("the object name is not an identifier");
    if (!IsIdentifier(className)) Fail("the class name is not an identifier");
    TObjectDescription object;
    object.name = name;
    object.className = className;
    // Kept now, because the line number moves on while the object's contents are read.
    object.line = lineNumber_;
    return object;
  }

  TObjectDescription::Property ReadProperty() {
    // Only the first '=' separates, so Caption = 'a=b' keeps the second one in its value.
    auto equals = line_.find('=');
    if (equals == std::string_view::npos) Fail("'Property = value', 'object' or 'end' is expected");
    std::string_view name = Trim(line_.substr(0, equals));
    if (!IsIdentifier(name)) Fail("the property name is not an identifier");
    return {std::string(name), ReadValue(Trim(line_.substr(equals + 1))), lineNumber_};
  }

  TPropertyValue ReadValue(std::string_view text) {
    TPropertyValue value;
    if (text.empty()) Fail("a value is expected after '='");
    if (text.front() == '\'') {
      value.kind = TPropertyValue::Kind::String;
      value.text = ReadString(text);
    } else if (IsIdentifier(text)) {
      value.kind = TPropertyValue::Kind::Identifier;
      value.text = text;
    } else {
      // Whatever is neither quoted nor an identifier lands here, so text like 12px gets its error
      // from ReadInteger.
      value.kind = TPropertyValue::Kind::Integer;
      value.integer = ReadInteger(text);
    }
    return value;
  }

  // Starts after the opening quote and copies up to each quote found; a doubled quote adds one and
  // goes on. For 'it''s' it appends "it", then a quote, then "s", and stops at the quote that ends
  // the text.
  std::string ReadString(std::string_view text) {
    std::string result;
    std::size_t i = 1;
    while (true) {
      auto quote = text.find('\'', i);
      if (quote == std::string_view::npos) Fail("the string has no closing quote");
      result.append(text.substr(i, quote - i));
      if (quote + 1 < text.size() && text[quote + 1] == '\'') {
        result += '\'';
        i = quote + 2;
        continue;
      }
      if (quote + 1 != text.size()) Fail("nothing may follow the closing quote");
      break;
    }
    if (!IsValidUtf8(result)) Fail("the string is not valid UTF-8");
    return result;
  }

  // An optional sign and decimal digits.
  std::int64_t ReadInteger(std::string_view text) {
    // front() needs a non-empty text, which ReadValue has made sure of.
    std::string_view digits = text.substr(text.front() == '+' || text.front() == '-' ? 1 : 0);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
      Fail("the value is neither an integer, a quoted string nor an identifier");
    }
    // std::from_chars takes a minus sign but no plus, so a plus is dropped first. As only digits
    // are left after the sign, the one possible failure is a value beyond 64 bits; the 32-bit
    // limit is applied later, by AsInteger.
    std::string_view number = text.front() == '+' ? digits : text;
    std::int64_t value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc{}) {
      Fail("the integer is too large");
    }
    return value;
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw EFormError("line " + std::to_string(lineNumber_) + ": " + what);
  }

  // Both views point into the text given to the constructor, which must outlive the reader. The
  // tree holds its own copies.
  std::string_view rest_;
  std::string_view line_;
  int lineNumber_ = 0;
};

}  // namespace

TObjectDescription ReadFormDescription(std::string_view text) {
  return Reader(text).ReadRoot();
}
