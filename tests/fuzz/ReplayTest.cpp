#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FormInput.h"

// Replays the fuzzer's seeds and every input that once broke the reader or loader. A seed named
// good-* must build the form and one named bad-* must be rejected; a regression case may end
// either way, as long as it ends in one of the two.

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Inputs() {
  std::vector<fs::path> inputs;
  for (const char* folder : {"corpus", "regressions"}) {
    fs::path dir = fs::path(COORDINATES_FUZZ_DIR) / folder;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.is_regular_file() && !entry.path().filename().string().starts_with(".")) {
        inputs.push_back(entry.path());
      }
    }
  }
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

std::string Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string TestName(const testing::TestParamInfo<fs::path>& info) {
  std::string name =
      info.param.parent_path().filename().string() + "_" + info.param.filename().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

class FuzzInput : public testing::TestWithParam<fs::path> {};

TEST_P(FuzzInput, EndsInABuiltFormOrAFormError) {
  const std::string name = GetParam().filename().string();
  FormOutcome outcome;
  ASSERT_NO_THROW(outcome = BuildFormFrom(Contents(GetParam())));
  if (name.starts_with("good-")) {
    EXPECT_TRUE(outcome.built) << outcome.error;
  } else if (name.starts_with("bad-")) {
    EXPECT_FALSE(outcome.built);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, FuzzInput, testing::ValuesIn(Inputs()), TestName);

TEST(FuzzInputs, IncludeTheShippedDescriptionAndBadOnes) {
  std::vector<fs::path> inputs = Inputs();
  auto named = [&](const std::string& prefix) {
    return std::count_if(inputs.begin(), inputs.end(), [&](const fs::path& p) {
      return p.filename().string().starts_with(prefix);
    });
  };
  EXPECT_GE(named("good-unit1"), 1);
  EXPECT_GE(named("bad-"), 10);
}

}  // namespace
