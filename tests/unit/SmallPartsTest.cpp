/*
 * Checks four independent pieces of the core code: integer-to-text conversion, colour packing, the
 * wording of the error dialog and component ownership. The ownership test hands its components a
 * shared log by reference, to which each adds its label as it is destroyed, so that the order of
 * destruction can be compared afterwards.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>

#include "core/Application.h"
#include "core/Color.h"
#include "core/IntToStr.h"

namespace {

TEST(IntToStr, GivesTheShortestDecimalWithASignOnlyWhenNegative) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "0"}, {50, "50"}, {-150, "-150"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(std::string_view(IntToStr(value)), text);
}

TEST(Colors, KeepRedInTheLowByte) {
  EXPECT_EQ(clRed, 255);
  EXPECT_EQ(clWhite, 0xFFFFFF);
  // Red 0x12 lands in bits 0 to 7, green 0x34 in 8 to 15 and blue 0x56 in 16 to 23, so the
  // hexadecimal value reads blue first.
  EXPECT_EQ(RGBToColor(0x12, 0x34, 0x56), 0x563412);
  EXPECT_EQ(RedOf(0x563412), 0x12);
  EXPECT_EQ(GreenOf(0x563412), 0x34);
  EXPECT_EQ(BlueOf(0x563412), 0x56);
}

TEST(ErrorDialogText, EndsTheMessageWithAFullStopThenGivesTheTwoChoices) {
  const std::string choices =
      "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";
  EXPECT_EQ(ErrorDialogText("Canvas does not allow drawing"),
            "Canvas does not allow drawing." + choices);
  EXPECT_EQ(ErrorDialogText("Already ends."), "Already ends." + choices);
  // A question mark does not count as an ending, so a full stop still follows it.
  EXPECT_EQ(ErrorDialogText("Ends with a question?"), "Ends with a question?." + choices);
  EXPECT_EQ(ErrorDialogText(""), "." + choices);
}

class Recorder : public TComponent {
 public:
  Recorder(std::string label, std::vector<std::string>& freed)
      : label_(std::move(label)), freed_(freed) {}
  ~Recorder() override { freed_.push_back(label_); }

 private:
  std::string label_;
  std::vector<std::string>& freed_;
};

TEST(Component, FreesWhatItOwnsNewestFirstWithItself) {
  std::vector<std::string> freed;
  {
    Recorder owner("owner", freed);
    auto& first = owner.InsertComponent(std::make_unique<Recorder>("first", freed));
    first.InsertComponent(std::make_unique<Recorder>("grandchild", freed));
    owner.InsertComponent(std::make_unique<Recorder>("second", freed));
    EXPECT_EQ(first.Owner(), &owner);
  }
  // A derived destructor's body runs before its base releases anything, so each owner logs its
  // label ahead of what it owns.
  EXPECT_EQ(freed, (std::vector<std::string>{"owner", "second", "first", "grandchild"}));
}

}  // namespace
