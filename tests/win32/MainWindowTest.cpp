#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "NativeWindow.h"
#include "Unit1/Unit1.h"
#include "core/Application.h"
#include "core/Exception.h"
#include "core/FormLoader.h"
#include "win32/WinApi.h"

namespace {

// Needs a display (Wine's): the windows are real ones.
const char kCaption[] = "Велдрана";
// The name the loader asks for the main window's description by.
const std::string kResource = FormResourceName(PublishedOf<TForm1>().className);

// The main window as start-up makes it, shown.
struct ShownMainWindow : testing::Test {
  void SetUp() override {
    LoadForm(*form, PublishedOf<TForm1>(), Application.WindowSystem().Resource(kResource));
    form->SetHost(Application);
    form->Show();
    ProcessPendingMessages();
  }
  NativeWindow Native() const {
    auto found = FindNativeWindow(kCaption);
    if (!found) throw Exception("no window");
    return *found;
  }
  std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
};

TEST_F(ShownMainWindow, StandsAtItsOuterCornerWithTheClientAreaOfTheDescription) {
  NativeWindow window = Native();
  EXPECT_EQ(window.outerTopLeft, (TPoint{238, 161}));
  EXPECT_EQ(window.clientSize, (TSize{405, 340}));
  EXPECT_EQ(window.caption, kCaption);
  EXPECT_TRUE(window.overlapped);
  EXPECT_FALSE(window.ownIcon);
  EXPECT_TRUE(window.buttonFaceBackground);
}

TEST_F(ShownMainWindow, HasTheImageThenTheButtonsInTabOrderWithTheMessageFont) {
  NativeWindow window = Native();
  ASSERT_EQ(window.controls.size(), 3u);
  const NativeControl& image = window.controls[0];
  EXPECT_EQ(image.bounds, (TBounds{48, 31, 300, 200}));
  EXPECT_FALSE(image.enabled);  // so it never takes the focus
  EXPECT_FALSE(image.tabStop);
  const struct {
    const char* caption;
    TBounds bounds;
  } buttons[] = {{"Математическая система координат", {73, 242, 246, 28}},
                 {"Компьютерная система координат", {73, 281, 246, 30}}};
  for (size_t i = 0; i < 2; ++i) {
    const NativeControl& button = window.controls[i + 1];
    EXPECT_EQ(button.windowClass, "Button");
    EXPECT_EQ(button.caption, buttons[i].caption);
    EXPECT_EQ(button.bounds, buttons[i].bounds);
    EXPECT_TRUE(button.enabled);
    EXPECT_TRUE(button.tabStop);
    EXPECT_TRUE(button.messageFont);
  }
}

// Windows' accessibility names a window by its text: the image window's is what the picture's
// labels say.
TEST_F(ShownMainWindow, TheImageWindowIsNamedByTheLabelsToBeSeenOnItsPicture) {
  EXPECT_EQ(Native().controls[0].caption, "");
  const struct {
    TButton* button;
    const char* name;
  } presses[] = {{form->Button1, "-150, -100, -50, 0, 50, 100, 50, 0, -50, -100"},
                 {form->Button2, "0, 50, 100, 150, 200, 250, 50, 100, 150"}};
  for (const auto& press : presses) {
    press.button->Click();
    ProcessPendingMessages();
    EXPECT_EQ(Native().controls[0].caption, press.name);
  }
}

// The thread that owns the windows has the language of their texts as its locale.
TEST_F(ShownMainWindow, ItsThreadsLocaleIsRussian) {
  EXPECT_EQ(PRIMARYLANGID(LANGIDFROMLCID(GetThreadLocale())), LANG_RUSSIAN);
}

TEST_F(ShownMainWindow, TheFocusedButtonIsTheDefaultOneHoweverItGotTheFocus) {
  auto expectFocusOn = [&](size_t focused) {
    NativeWindow window = Native();
    for (size_t i = 1; i <= 2; ++i) {
      const NativeControl& button = window.controls[i];
      EXPECT_EQ(button.focused, i == focused) << "button " << i;
      EXPECT_EQ(button.drawnAsDefault, i == focused) << "button " << i;
      EXPECT_EQ(button.answersDefaultId, i == focused) << "button " << i;
    }
  };
  // At start the first button in tab order; then wherever a click puts it.
  expectFocusOn(1);
  for (size_t focused : {2u, 1u, 2u}) {
    FocusControl(kCaption, focused);
    expectFocusOn(focused);
  }
  // Back where it was when the window is activated again.
  ActivateAnotherWindowAndBack(kCaption);
  expectFocusOn(2);
}

TEST(Win32WindowSystem, SaysWhichResourceItDoesNotCarry) {
  try {
    Application.WindowSystem().Resource("TFORM2");
    ADD_FAILURE() << "found a resource that is not there";
  } catch (const Exception& error) {
    EXPECT_STREQ(error.what(), "the executable carries no resource TFORM2");
  }
  EXPECT_NE(Application.WindowSystem().Resource(kResource).find("object Form1: TForm1"),
            std::string::npos);
}

}  // namespace
