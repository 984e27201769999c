// The form loader: what a description creates, stores and binds, and each fault it reports.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "Unit1/Unit1.h"
#include "core/Exception.h"
#include "core/FormLoader.h"

namespace {

// A small form to load into: two published fields and one handler that records who called it.
class TTestForm : public TForm {
 public:
  // Plain pointers that do not own: the loader sets them, and the controls belong to the form.
  // They stay null until an object of the same name has been read.
  TButton* Go = nullptr;
  TImage* Picture = nullptr;
  void GoClick(TObject* Sender) { senders.push_back(Sender); }

  std::vector<TObject*> senders;
};

}  // namespace

// Stands outside the unnamed namespace because a specialisation has to be declared in a namespace
// enclosing its template, and before the first use of PublishedOf<TTestForm>.
template <>
const TPublished& PublishedOf<TTestForm>() {
  // Built once, at the first call, and kept to the end of the program, so the returned reference
  // stays valid. The names are the ones a description uses: an object named Go is stored in the
  // field Go, and OnClick = GoClick finds the method.
  static const TPublished published{
      "TTestForm",
      {PublishedField("Go", &TTestForm::Go), PublishedField("Picture", &TTestForm::Picture)},
      {PublishedMethod("GoClick", &TTestForm::GoClick)}};
  return published;
}

namespace {

// Spare has no published field, and TabOrder is 3 although there are only two buttons, so the
// number can only have come from the text.
const char* const kGoodTestForm =
    "object Main: TTestForm\n"
    "  Caption = 'Test'\n"
    "  object Picture: TImage\n"
    "    Width = 30\n"
    "  end\n"
    "  object Go: TButton\n"
    "    Caption = 'Go'\n"
    "    OnClick = GoClick\n"
    "    TabOrder = 3\n"
    "  end\n"
    "  object Spare: TButton\n"
    "  end\n"
    "end\n";

TEST(FormLoader, CreatesControlsStoresThemInFieldsAndBindsHandlers) {
  TTestForm form;
  LoadForm(form, PublishedOf<TTestForm>(), kGoodTestForm);
  EXPECT_EQ(form.Name(), "Main");
  EXPECT_EQ(form.Caption, "Test");
  ASSERT_NE(form.Go, nullptr);
  ASSERT_NE(form.Picture, nullptr);
  EXPECT_EQ(form.Picture->Width, 30);
  EXPECT_EQ(form.Go->TabOrder(), 3);
  EXPECT_EQ(form.FindComponent("Go"), form.Go);
  EXPECT_EQ(form.Go->Owner(), &form);
  EXPECT_EQ(form.Go->Parent(), &form);
  // A control without a field of its own is still created and owned by the form.
  ASSERT_NE(form.FindComponent("Spare"), nullptr);
  // Picture, Go and Spare.
  EXPECT_EQ(form.Controls().size(), 3u);

  // Clicked twice, the handler must be called twice, with the button itself as Sender and not the
  // form.
  form.Go->Click();
  form.Go->Click();
  EXPECT_EQ(form.senders, (std::vector<TObject*>{form.Go, form.Go}));
  EXPECT_FALSE(form.Picture->HasPicture());
}

// A faulty description and the error it must give. The label doubles as the test's name, so it may
// hold only letters, digits and underscores and must be unique.
struct BadForm {
  std::string label;
  std::string text;
  std::string error;
};
void PrintTo(const BadForm& c, std::ostream* out) {
  *out << c.label;
}

class FormLoaderRejects : public testing::TestWithParam<BadForm> {};

// Compares the whole message: the resource name in capitals, then the line and the fault. An
// exception of another type is not caught here and fails the test.
TEST_P(FormLoaderRejects, WithAMessageNamingTheResourceAndLine) {
  TTestForm form;
  try {
    LoadForm(form, PublishedOf<TTestForm>(), GetParam().text);
    FAIL() << "accepted";
  } catch (const EFormError& error) {
    EXPECT_EQ(std::string(error.what()), "form description TTESTFORM, " + GetParam().error);
  }
}

std::string WithGo(const std::string& goLines) {
  return "object Main: TTestForm\n"
         "  object Picture: TImage\n"
         "  end\n"
         "  object Go: TButton\n" +
         goLines +
         "  end\n"
         "end\n";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FormLoaderRejects,
    testing::Values(
        BadForm{"OtherClass", "object Main: TForm1\nend\n",
                "line 1: the description is of class TForm1, not TTestForm"},
        BadForm{"UnknownClass", "object Main: TTestForm\n  object Go: TCheckBox\n  end\nend\n",
                "line 2: unknown class TCheckBox"},
        BadForm{"UnknownProperty", WithGo("    Colour = 5\n"),
                "line 5: unknown property Colour of TButton"},
        BadForm{"UnknownFormProperty", "object Main: TTestForm\n  Visible = True\nend\n",
                "line 2: unknown property Visible of TTestForm"},
        BadForm{"ImageHasNoCaption",
                "object Main: TTestForm\n  object Picture: TImage\n    Caption = 'x'\n  end\nend\n",
                "line 3: unknown property Caption of TImage"},
        BadForm{"UnknownEvent", WithGo("    OnDoubleClick = GoClick\n"),
                "line 5: unknown property OnDoubleClick of TButton"},
        BadForm{"UnknownHandler", WithGo("    OnClick = StopClick\n"),
                "line 5: unknown handler StopClick for OnClick"},
        BadForm{"HandlerAsString", WithGo("    OnClick = 'GoClick'\n"),
                "line 5: OnClick: an identifier is expected"},
        BadForm{"CaptionAsNumber", WithGo("    Caption = 5\n"),
                "line 5: Caption: a quoted string is expected"},
        BadForm{"LeftAsString", WithGo("    Left = '5'\n"), "line 5: Left: an integer is expected"},
        BadForm{"LeftTooLarge", WithGo("    Left = 2147483648\n"),
                "line 5: Left: the integer 2147483648 is out of range"},
        BadForm{"NegativeTabOrder", WithGo("    TabOrder = -1\n"),
                "line 5: TabOrder: a tab order cannot be negative"},
        BadForm{"FieldOfOtherClass",
                "object Main: TTestForm\n  object Picture: TButton\n  end\nend\n",
                "line 2: the field Picture cannot hold a TButton"},
        BadForm{"MissingField", "object Main: TTestForm\n  object Go: TButton\n  end\nend\n",
                "line 1: no object for the field Picture"},
        BadForm{"DuplicateName",
                "object Main: TTestForm\n  object Go: TButton\n  end\n  object Go: TButton\n  "
                "end\nend\n",
                "line 4: a second object named Go"},
        BadForm{"NameOfTheForm", "object Main: TTestForm\n  object Main: TButton\n  end\nend\n",
                "line 2: a second object named Main"},
        BadForm{"ControlInControl", WithGo("    object Inner: TButton\n    end\n"),
                "line 5: a TButton cannot hold other objects"},
        BadForm{"Unreadable", "object Main: TTestForm\n",
                "line 1: the object Main opened on line 1 has no end"}),
    [](const testing::TestParamInfo<BadForm>& info) { return info.param.label; });

// Every place and size of a window or control, just inside its range, just outside, far
// outside: "" where it is taken, else the error's text after the line.
struct GeometryCase {
  // A name starting with "Client" belongs to the form, the others to the Go button.
  const char* property;
  // Kept as text, so that it goes into the description exactly as written and can be compared with
  // the stored number afterwards.
  const char* value;
  const char* error;
};

std::string WithGeometry(const GeometryCase& c) {
  std::string line = std::string(c.property) + " = " + c.value + "\n";
  bool ofTheForm = std::string_view(c.property).starts_with("Client");
  return "object Main: TTestForm\n" + (ofTheForm ? "  " + line : std::string()) +
         "  object Picture: TImage\n"
         "  end\n"
         "  object Go: TButton\n" +
         (ofTheForm ? std::string() : "    " + line) +
         "  end\n"
         "end\n";
}

// Places run from -32768 to 32767 and sizes from 0 to 32767. Each limit is tried with its
// neighbour outside, for instance 32767 and 32768, and the ends of the int range show that a large
// value is refused and not cut down to one that fits.
TEST(FormLoader, TakesPlacesAndSizesOnlyInTheRangeOfAWindowSystem) {
  const GeometryCase cases[] = {
      {"Left", "-32768", ""},
      {"Left", "32767", ""},
      {"Left", "-32769", "line 5: Left: -32769 is outside -32768 to 32767"},
      {"Left", "32768", "line 5: Left: 32768 is outside -32768 to 32767"},
      {"Left", "2147483647", "line 5: Left: 2147483647 is outside -32768 to 32767"},
      {"Top", "-32768", ""},
      {"Top", "32767", ""},
      {"Top", "-32769", "line 5: Top: -32769 is outside -32768 to 32767"},
      {"Top", "-2147483648", "line 5: Top: -2147483648 is outside -32768 to 32767"},
      {"Width", "0", ""},
      {"Width", "32767", ""},
      {"Width", "-1", "line 5: Width: -1 is outside 0 to 32767"},
      {"Width", "32768", "line 5: Width: 32768 is outside 0 to 32767"},
      {"Width", "2147483647", "line 5: Width: 2147483647 is outside 0 to 32767"},
      {"Height", "0", ""},
      {"Height", "32767", ""},
      {"Height", "-1", "line 5: Height: -1 is outside 0 to 32767"},
      {"Height", "-2147483648", "line 5: Height: -2147483648 is outside 0 to 32767"},
      {"ClientWidth", "32767", ""},
      {"ClientWidth", "-1", "line 2: ClientWidth: -1 is outside 0 to 32767"},
      {"ClientWidth", "32768", "line 2: ClientWidth: 32768 is outside 0 to 32767"},
      {"ClientHeight", "0", ""},
      {"ClientHeight", "-1", "line 2: ClientHeight: -1 is outside 0 to 32767"},
      {"ClientHeight", "40000", "line 2: ClientHeight: 40000 is outside 0 to 32767"},
  };
  for (const GeometryCase& c : cases) {
    // Names the case in a failure, as all of them share one test.
    SCOPED_TRACE(std::string(c.property) + " = " + c.value);
    // A new form for each case, so that no value or control is left from the one before.
    TTestForm form;
    try {
      LoadForm(form, PublishedOf<TTestForm>(), WithGeometry(c));
      // Reached only when the load succeeded: a case that expected an error fails here.
      EXPECT_STREQ(c.error, "");
      // The cast gives both branches one type, since a form and a button are different classes;
      // the bounds are then read the same way from either.
      const TControl& control = std::string_view(c.property).starts_with("Client")
                                    ? static_cast<const TControl&>(form)
                                    : *form.Go;
      const TBounds b = control.BoundsRect();
      // ends_with takes Width and ClientWidth together, and what remains is Height or
      // ClientHeight. The form's client size is thus expected as the size in its BoundsRect.
      const int stored = std::string_view(c.property) == "Left"            ? b.Left
                         : std::string_view(c.property) == "Top"           ? b.Top
                         : std::string_view(c.property).ends_with("Width") ? b.Width
                                                                           : b.Height;
      EXPECT_EQ(std::to_string(stored), c.value);
    } catch (const EFormError& error) {
      // Also catches a valid value that was refused: with an empty error the expected text is the
      // bare prefix, which no message with a line number equals.
      EXPECT_EQ(std::string(error.what()), std::string("form description TTESTFORM, ") + c.error);
    }
  }
}

// Reads the form description from the source tree, whose path the build supplies as a string
// literal. Binary mode keeps the bytes as they are, line ends included. If the file cannot be
// opened the result is an empty string.
std::string ShippedDescription() {
  std::ifstream file(COORDINATES_SOURCE_DIR "/Unit1/Unit1.form", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Pins the description in the source tree to the values expected here: a change to a place,
// caption or tab order in Unit1.form has to be made in this test too.
TEST(ShippedForm, HoldsTheWindowAndItsThreeControls) {
  TForm1 form;
  LoadForm(form, PublishedOf<TForm1>(), ShippedDescription());
  EXPECT_EQ(form.Name(), "Form1");
  // Left, top, width and height, not two corners: the window is 405 wide, and the image below, 48
  // + 300 = 348, fits into it.
  EXPECT_EQ(form.BoundsRect(), (TBounds{238, 161, 405, 340}));
  EXPECT_EQ(form.Caption, "Велдрана");
  EXPECT_EQ(form.LCLVersion, "0.9.30");

  ASSERT_NE(form.Image1, nullptr);
  EXPECT_EQ(form.Image1->BoundsRect(), (TBounds{48, 31, 300, 200}));
  // The image has -1, which leaves 0 and 1 to the two buttons.
  EXPECT_EQ(form.Image1->TabOrder(), -1);

  ASSERT_NE(form.Button1, nullptr);
  EXPECT_EQ(form.Button1->BoundsRect(), (TBounds{73, 242, 246, 28}));
  EXPECT_EQ(form.Button1->Caption, "Математическая система координат");
  EXPECT_EQ(form.Button1->TabOrder(), 0);
  // Shows only that some handler is bound; which one is not checked here.
  EXPECT_TRUE(form.Button1->OnClick);

  ASSERT_NE(form.Button2, nullptr);
  EXPECT_EQ(form.Button2->BoundsRect(), (TBounds{73, 281, 246, 30}));
  EXPECT_EQ(form.Button2->Caption, "Компьютерная система координат");
  EXPECT_EQ(form.Button2->TabOrder(), 1);
  EXPECT_TRUE(form.Button2->OnClick);

  // The image and two buttons, with nothing else owned by the form.
  EXPECT_EQ(form.Components().size(), 3u);
}

// The loader's caller looks the description up by this name, so the class name has to turn into
// capitals the same way here as in the stored resource.
TEST(ShippedForm, IsCarriedUnderTheClassNameInCapitals) {
  EXPECT_EQ(FormResourceName(PublishedOf<TForm1>().className), "TFORM1");
}

}  // namespace
