#include <gtest/gtest.h>

#include "core/Application.h"

namespace {

// The test program's Application, connected to the windowing system for the whole run.
class LiveApplication : public testing::Environment {
 public:
  void SetUp() override { Application.Initialize(); }
  void TearDown() override { Application.Finalize(); }
};

testing::Environment* const kLiveApplication =
    testing::AddGlobalTestEnvironment(new LiveApplication);

}  // namespace
