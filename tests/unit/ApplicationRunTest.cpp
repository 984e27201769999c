// How TApplication::Run ends: finalised on every path, a failure of the windowing system in one
// line on stderr with exit code 1.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "Unit1/Unit1.h"
#include "core/Application.h"
#include "core/Exception.h"
#include "core/FatalError.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

// Says on stderr when Finalize frees it, so that the dying program shows it was finalised.
struct FreedOnFinalize : TControl {
  ~FreedOnFinalize() override { std::fputs("[freed by Finalize]", stderr); }
};

// A control whose native handle cannot be made, as when the windowing system refuses it.
struct UncreatableControl : FreedOnFinalize {
  void CreateHandle(platform::Window&, TEventBoundary&) override {
    throw Exception("cannot create a control");
  }
};
struct ControlThrowingNonException : FreedOnFinalize {
  void CreateHandle(platform::Window&, TEventBoundary&) override { throw 42; }
};

template <class Control>
void RunWithControl() {
  Application.Initialize();
  Application.CreateForm(Form1);
  TControl& control = Form1->InsertComponent(std::make_unique<Control>());
  Form1->InsertControl(control);
  Application.Run();
  std::exit(0);  // not reached
}

struct RunFailure {
  const char* name;
  void (*run)();
  const char* line;
};

void PrintTo(const RunFailure& failure, std::ostream* out) {
  *out << failure.name;
}

class RunFailsInOneLine : public testing::TestWithParam<RunFailure> {};

TEST_P(RunFailsInOneLine, WithCodeOneAfterFinalizing) {
  EXPECT_EXIT(GetParam().run(), testing::ExitedWithCode(kErrorExitCode),
              AllOf(HasSubstr(GetParam().line), HasSubstr("[freed by Finalize]")));
}

INSTANTIATE_TEST_SUITE_P(
    WhenTheBackEndFails, RunFailsInOneLine,
    testing::Values(RunFailure{"AControlCannotBeCreated", RunWithControl<UncreatableControl>,
                               "application_tests: cannot create a control\n"},
                    RunFailure{"SomethingOtherThanAnExceptionIsThrown",
                               RunWithControl<ControlThrowingNonException>,
                               "application_tests: Unknown error\n"}),
    [](const testing::TestParamInfo<RunFailure>& info) { return std::string(info.param.name); });

TEST(Run, WithoutAMainFormFinalizesAndReturns) {
  EXPECT_EXIT(
      {
        Application.Initialize();
        Application.Run();
        bool finalized = false;
        try {
          Application.WindowSystem();
        } catch (const EInvalidOperation&) {
          finalized = true;
        }
        std::exit(finalized ? 0 : 2);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
