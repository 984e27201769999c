// The form description reader: what it reads from each kind of line and value, and what it rejects.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/Exception.h"
#include "core/FormReader.h"

namespace {

using Kind = TPropertyValue::Kind;

TEST(FormReader, ReadsNestedObjectsWithTheirPropertiesInOrder) {
  TObjectDescription root = ReadFormDescription(
      "object Form1: TForm1\n"
      "  Left = 238\n"
      "  Caption = 'Велдрана'\n"
      "  object Button1: TButton\n"
      "    OnClick = Button1Click\n"
      "    Top = -5\n"
      "  end\n"
      "end\n");
  EXPECT_EQ(root.name, "Form1");
  EXPECT_EQ(root.className, "TForm1");
  ASSERT_EQ(root.properties.size(), 2u);
  EXPECT_EQ(root.properties[0].name, "Left");
  EXPECT_EQ(root.properties[0].value.kind, Kind::Integer);
  EXPECT_EQ(root.properties[0].value.integer, 238);
  EXPECT_EQ(root.properties[0].line, 2);
  EXPECT_EQ(root.properties[1].value.kind, Kind::String);
  EXPECT_EQ(root.properties[1].value.text, "Велдрана");
  ASSERT_EQ(root.children.size(), 1u);
  const TObjectDescription& button = root.children[0];
  EXPECT_EQ(button.name, "Button1");
  EXPECT_EQ(button.line, 4);
  // An unquoted word is read as an Identifier with its spelling kept in text, which tells a
  // handler's name from a quoted caption.
  EXPECT_EQ(button.properties[0].value.kind, Kind::Identifier);
  EXPECT_EQ(button.properties[0].value.text, "Button1Click");
  EXPECT_EQ(button.properties[1].value.integer, -5);
}

// One value as written after the equals sign and what must be read from it. Both text and integer
// are compared for every kind, so the field a kind does not use has to be empty or 0.
struct ValueCase {
  std::string label;
  std::string written;
  Kind kind;
  std::string text;
  std::int64_t integer;
};
void PrintTo(const ValueCase& c, std::ostream* out) {
  *out << c.label;
}

class FormReaderValue : public testing::TestWithParam<ValueCase> {};

TEST_P(FormReaderValue, ReadsTheValueAsWritten) {
  const ValueCase& c = GetParam();
  TObjectDescription root = ReadFormDescription("object A: TA\nP = " + c.written + "\nend");
  const TPropertyValue& value = root.properties.at(0).value;
  EXPECT_EQ(value.kind, c.kind);
  EXPECT_EQ(value.text, c.text);
  EXPECT_EQ(value.integer, c.integer);
}

// Inside a string two quotes stand for one: of the four in OnlyAQuote the outer pair delimits and
// the inner pair gives a single quote. In EqualsInString the first equals sign ends the property
// name and the later one stays in the value. The labels become test names, so they must be unique
// and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Values, FormReaderValue,
    testing::Values(ValueCase{"Zero", "0", Kind::Integer, "", 0},
                    ValueCase{"PlusSign", "+7", Kind::Integer, "", 7},
                    ValueCase{"SmallestInt32", "-2147483648", Kind::Integer, "", -2147483648LL},
                    ValueCase{"LargestInt64", "9223372036854775807", Kind::Integer, "", INT64_MAX},
                    ValueCase{"EmptyString", "''", Kind::String, "", 0},
                    ValueCase{"DoubledQuote", "'it''s'", Kind::String, "it's", 0},
                    ValueCase{"OnlyAQuote", "''''", Kind::String, "'", 0},
                    ValueCase{"EqualsInString", "'a = b'", Kind::String, "a = b", 0},
                    ValueCase{"VersionString", "'0.9.30'", Kind::String, "0.9.30", 0},
                    ValueCase{"Identifier", "_Name9", Kind::Identifier, "_Name9", 0}),
    [](const testing::TestParamInfo<ValueCase>& info) { return info.param.label; });

TEST(FormReader, AcceptsBlankLinesIndentationAndWindowsLineEnds) {
  TObjectDescription root =
      ReadFormDescription("\r\n\n  object A: TA  \r\n\t\tP=1\r\n\n   end\r\n\r\n");
  EXPECT_EQ(root.className, "TA");
  EXPECT_EQ(root.properties.at(0).value.integer, 1);
  EXPECT_EQ(root.properties.at(0).line, 4);
}

struct BadCase {
  std::string label;
  std::string text;
  std::string error;  // the whole message, line included
};
void PrintTo(const BadCase& c, std::ostream* out) {
  *out << c.label;
}

class FormReaderRejects : public testing::TestWithParam<BadCase> {};

TEST_P(FormReaderRejects, WithAMessageNamingTheLine) {
  const BadCase& c = GetParam();
  // Caught by hand because the whole message is compared. FAIL records the failure and returns, so
  // this catch does not see it; an exception of another type leaves the body and fails the test.
  try {
    ReadFormDescription(c.text);
    FAIL() << "accepted: " << c.text;
  } catch (const EFormError& error) {
    EXPECT_EQ(std::string(error.what()), c.error);
  }
}

// Opens depth objects one inside the other, then closes them all: Nested(2) gives object A0,
// object A1, end, end. The object at depth n therefore opens on line n.
std::string Nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "object A" + std::to_string(i) + ": TA\n";
  for (int i = 0; i < depth; ++i) text += "end\n";
  return text;
}

// A fault found at the end of the text names the last line, or 0 for an empty text. In
// TruncatedChild the single end closes B, the innermost object, so A is left open. The UTF-8 cases
// differ: C3 needs a continuation byte and 28 is none, C0 AF spells a slash in two bytes where one
// is enough, and ED A0 80 encodes the surrogate D800. HugeInteger has 20 digits, while the largest
// 64-bit value has 19.
INSTANTIATE_TEST_SUITE_P(
    Faults, FormReaderRejects,
    testing::Values(
        BadCase{"Empty", "", "line 0: no object is described"},
        BadCase{"OnlyBlanks", "\n  \n", "line 2: no object is described"},
        BadCase{"NoEnd", "object A: TA\n  P = 1\n",
                "line 2: the object A opened on line 1 has no end"},
        BadCase{"TruncatedChild", "object A: TA\nobject B: TB\nend\n",
                "line 3: the object A opened on line 1 has no end"},
        BadCase{"SecondRoot", "object A: TA\nend\nobject B: TB\nend\n",
                "line 3: nothing may follow the end of the top-level object"},
        BadCase{"PropertyAtTop", "P = 1\n", "line 1: 'object Name: Class' is expected"},
        BadCase{"NoColon", "object A TA\nend\n", "line 1: 'object Name: Class' is expected"},
        BadCase{"BadName", "object 1A: TA\nend\n", "line 1: the object name is not an identifier"},
        BadCase{"BadClass", "object A: T-A\nend\n", "line 1: the class name is not an identifier"},
        BadCase{"NoEquals", "object A: TA\n  Left 5\nend\n",
                "line 2: 'Property = value', 'object' or 'end' is expected"},
        BadCase{"BadPropertyName", "object A: TA\n  Font.Name = 'x'\nend\n",
                "line 2: the property name is not an identifier"},
        BadCase{"NoValue", "object A: TA\n  Left =\nend\n",
                "line 2: a value is expected after '='"},
        BadCase{"OpenString", "object A: TA\n  Caption = 'abc\nend\n",
                "line 2: the string has no closing quote"},
        BadCase{"AfterString", "object A: TA\n  Caption = 'a' 'b'\nend\n",
                "line 2: nothing may follow the closing quote"},
        BadCase{"InvalidUtf8", "object A: TA\n  Caption = '\xC3\x28'\nend\n",
                "line 2: the string is not valid UTF-8"},
        BadCase{"OverlongUtf8", "object A: TA\n  Caption = '\xC0\xAF'\nend\n",
                "line 2: the string is not valid UTF-8"},
        BadCase{"Surrogate", "object A: TA\n  Caption = '\xED\xA0\x80'\nend\n",
                "line 2: the string is not valid UTF-8"},
        BadCase{"HugeInteger", "object A: TA\n  Left = 99999999999999999999\nend\n",
                "line 2: the integer is too large"},
        BadCase{"NotANumber", "object A: TA\n  Left = 12px\nend\n",
                "line 2: the value is neither an integer, a quoted string nor an identifier"},
        BadCase{"DoubleSign", "object A: TA\n  Left = +-1\nend\n",
                "line 2: the value is neither an integer, a quoted string nor an identifier"},
        BadCase{"TooDeep", Nested(17), "line 17: objects are nested too deeply"}),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.label; });

TEST(FormReader, AcceptsTheDeepestNestingAllowed) {
  // With the TooDeep case, which rejects 17, this fixes the limit from both sides, so a new limit
  // has to change both.
  EXPECT_NO_THROW(ReadFormDescription(Nested(16)));  // the documented limit
}

}  // namespace
