/*
 * Checks small independent helpers one by one: number formatting, the text cache, colour packing,
 * the error dialog's wording and component ownership. The cache tests pass in their own functions
 * and count how often these run, which shows hits and flushes from outside. The ownership test
 * reads the order of destruction from a list its components write to as they die.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

#include "core/Application.h"
#include "core/Color.h"
#include "core/IntToStr.h"
#include "core/TextCache.h"

namespace {

TEST(IntToStr, GivesTheShortestDecimalWithASignOnlyWhenNegative) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "0"}, {50, "50"}, {-150, "-150"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(std::string_view(IntToStr(value)), text);
}

TEST(TextCache, MakesEachDistinctTextOnceAndFindsItByItsBytes) {
  TTextCache<int> cache;
  int made = 0;
  // Both 150 and -50 give 3, so the results cannot tell the entries apart; only the count of calls
  // shows that two texts were made.
  auto make = [&made](std::string_view text) {
    ++made;
    return static_cast<int>(text.size());
  };
  EXPECT_EQ(cache.Get("150", make), 3);
  std::string copy = "150";  // equal bytes elsewhere in memory
  EXPECT_EQ(cache.Get(copy, make), 3);
  EXPECT_EQ(cache.Get("-50", make), 3);
  EXPECT_EQ(made, 2);
}

TEST(TextCache, ForgetsEverythingWhenFullAndSaysSo) {
  TTextCache<int> cache(3);
  int made = 0, forgotten = 0;
  // Each result is the running count of makings: a, b and c take 1 to 3, d takes 4, and making a
  // again gives 5.
  auto make = [&made](std::string_view) { return ++made; };
  auto forget = [&forgotten] { ++forgotten; };
  for (const char* text : {"a", "b", "c"}) cache.Get(text, make, forget);
  EXPECT_EQ(forgotten, 0);
  EXPECT_EQ(cache.Get("d", make, forget), 4);  // full: all forgotten first, then "d" kept
  EXPECT_EQ(forgotten, 1);
  EXPECT_EQ(cache.Size(), 1u);
  EXPECT_EQ(cache.Get("d", make, forget), 4);
  EXPECT_EQ(cache.Get("a", make, forget), 5);  // made again
}

TEST(TextCache, HoldsAtMost4096TextsByDefault) {
  TTextCache<int> cache;
  std::size_t largest = 0;
  for (int i = 0; i < 10000; ++i) {
    cache.Get(std::to_string(i), [](std::string_view) { return 0; });
    // Taken after every Get, because the size drops at each flush; 10000 different texts fill the
    // cache twice over.
    largest = std::max(largest, cache.Size());
  }
  EXPECT_EQ(largest, 4096u);
}

TEST(Colors, KeepRedInTheLowByte) {
  EXPECT_EQ(clRed, 255);
  EXPECT_EQ(clWhite, 0xFFFFFF);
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
  // Only a full stop counts as an ending, so a question mark still gets one added.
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
  // The body of a Recorder's destructor runs before its base class frees the children, so each
  // owner is logged ahead of what it owns: second goes before first as the newer, and grandchild
  // follows first.
  EXPECT_EQ(freed, (std::vector<std::string>{"owner", "second", "first", "grandchild"}));
}

}  // namespace
