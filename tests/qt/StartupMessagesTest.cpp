// The Qt back end's start-up: what Qt says while it starts is still seen once it is up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/Application.h"

namespace {

// The child is this test program started afresh, whose live application starts Qt with a
// setting Qt warns about; the warning must reach the standard error.
TEST(QtStartup, HandsOnTheWarningsOfTheStartUp) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  setenv("QT_SCALE_FACTOR_ROUNDING_POLICY", "NoSuchPolicy", 1);
  EXPECT_EXIT(
      {
        Application.Finalize();
        std::exit(0);
      },
      testing::ExitedWithCode(0),
      testing::HasSubstr("Unknown scale factor rounding policy: NoSuchPolicy"));
  unsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
}

}  // namespace
