// What each button's handler asks of the canvas, call by call and press by press.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RecordingSurfaceFactory.h"
#include "Unit1/Unit1.h"
#include "core/FormLoader.h"

namespace {

using Calls = std::vector<std::string>;

struct Tick {
  const char* line;  // from x, y, to x, y
  const char* label;
  const char* labelAt;
};

struct Handler {
  const char* name;
  const char* axes[2];
  std::vector<Tick> ticks;
};

// The two pictures' axes, ticks and labels in drawing order, as the pictures are laid out.
const Handler kButton1Click{"Button1Click",
                            {"0,100,300,100", "150,0,150,200"},
                            {{"0,95,0,105", "-150", "0,105"},
                             {"50,95,50,105", "-100", "50,105"},
                             {"100,95,100,105", "-50", "100,105"},
                             {"150,95,150,105", "0", "150,105"},
                             {"200,95,200,105", "50", "200,105"},
                             {"250,95,250,105", "100", "250,105"},
                             {"300,95,300,105", "150", "300,105"},
                             {"145,50,155,50", "50", "155,35"},
                             {"145,100,155,100", "0", "155,85"},
                             {"145,150,155,150", "-50", "155,135"},
                             {"145,200,155,200", "-100", "155,185"},
                             {"145,250,155,250", "-150", "155,235"}}};

const Handler kButton2Click{"Button2Click",
                            {"0,0,0,200", "0,0,300,0"},
                            {{"0,0,0,10", "0", "0,10"},
                             {"50,0,50,10", "50", "50,10"},
                             {"100,0,100,10", "100", "100,10"},
                             {"150,0,150,10", "150", "150,10"},
                             {"200,0,200,10", "200", "200,10"},
                             {"250,0,250,10", "250", "250,10"},
                             {"300,0,300,10", "300", "300,10"},
                             {"0,50,10,50", "50", "10,50"},
                             {"0,100,10,100", "100", "10,100"},
                             {"0,150,10,150", "150", "10,150"},
                             {"0,200,10,200", "200", "10,200"},
                             {"0,250,10,250", "250", "10,250"}}};

// One press: the white clear, a fill alone whatever pen width the last press left (its white
// frame on the white fill, reaching off the surface, changes no pixel), then every line red and
// 3 pixels wide and every label black on white.
Calls ExpectedPress(const Handler& handler) {
  const std::string redPen = " pen 0000FF/3";
  Calls calls{"Rectangle 0,0,300,200 pen FFFFFF/0 brush FFFFFF"};
  for (const char* axis : handler.axes) calls.push_back(std::string("Line ") + axis + redPen);
  for (const Tick& tick : handler.ticks) {
    calls.push_back(std::string("Line ") + tick.line + redPen);
    calls.push_back(std::string("Text ") + tick.labelAt + " '" + tick.label + "' 000000 on FFFFFF");
  }
  return calls;
}

std::string ShippedDescription() {
  std::ifstream file(COORDINATES_SOURCE_DIR "/Unit1/Unit1.form", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

struct PressOrder {
  std::vector<const Handler*> presses;
};

void PrintTo(const PressOrder& order, std::ostream* out) {
  for (const Handler* handler : order.presses) *out << handler->name << ' ';
}

std::string NameOf(const testing::TestParamInfo<PressOrder>& info) {
  std::string name;
  for (const Handler* handler : info.param.presses) {
    name += (name.empty() ? "" : "Then") + std::string(handler->name);
  }
  return name;
}

class HandlerCanvasCalls : public testing::TestWithParam<PressOrder> {
 protected:
  void SetUp() override {
    recordedCalls.clear();
    recordedSurfaceSizes.clear();
    LoadForm(form, PublishedOf<TForm1>(), ShippedDescription());
  }

  void Press(const Handler* handler) {
    TButton* button = handler == &kButton1Click ? form.Button1 : form.Button2;
    button->Click();
  }

  TForm1 form;
};

TEST_P(HandlerCanvasCalls, EachPressMakesTheSameCallsWhateverPenTheLastPressLeft) {
  for (const Handler* handler : GetParam().presses) {
    recordedCalls.clear();
    Press(handler);
    EXPECT_EQ(recordedCalls, ExpectedPress(*handler)) << handler->name;
  }
  // One surface, the image's own size, made at the first press and kept.
  EXPECT_EQ(recordedSurfaceSizes, (std::vector<TSize>{{300, 200}}));
}

INSTANTIATE_TEST_SUITE_P(BothButtonsInEachOrder, HandlerCanvasCalls,
                         testing::Values(PressOrder{{&kButton1Click, &kButton2Click}},
                                         PressOrder{{&kButton2Click, &kButton1Click}},
                                         PressOrder{{&kButton1Click, &kButton1Click}},
                                         PressOrder{{&kButton2Click, &kButton2Click}}),
                         NameOf);

}  // namespace
