// Scale: 10,000 presses in a row, alternating the two buttons, each a real click on the native
// button followed by the repaint it asks for. Prints, as one JSON line, the heap in use and the
// resident set after each thousand. The pair of presses that ends the first thousand and the pair
// that ends the tenth go through functions of their own, so that callgrind can count their
// instructions alone (--toggle-collect, see bench/run.py): a press costs the same to the
// instruction when nothing grows with the presses, however busy the machine.

#include <malloc.h>

#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/common/LiveForm.h"
#include "bench/common/ProcessStatus.h"

namespace {

constexpr int kPresses = 10000;
constexpr int kBlock = 1000;

QPushButton* NativeButton(const TButton& button) {
  const QString caption = QString::fromStdString(button.Caption);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    for (QPushButton* native : window->findChildren<QPushButton*>()) {
      if (native->text() == caption) return native;
    }
  }
  return nullptr;
}

void Press(QPushButton* button) {
  button->click();
  ProcessPendingEvents();
}

// Kept apart, not merged with its twin, not inlined: callgrind finds each by its name.
[[gnu::noipa]] void PressesEndingTheFirstThousand(QPushButton* first, QPushButton* second) {
  Press(first);
  Press(second);
}

[[gnu::noipa]] void PressesEndingTheTenthThousand(QPushButton* first, QPushButton* second) {
  Press(first);
  Press(second);
}

std::string JsonList(const std::vector<double>& values) {
  std::string list = "[";
  for (double value : values) {
    if (list.size() > 1) list += ",";
    list += std::to_string(value);
  }
  return list + "]";
}

}  // namespace

int main() {
  LiveForm live;
  QPushButton* buttons[] = {NativeButton(*live.Form().Button1), NativeButton(*live.Form().Button2)};
  if (!buttons[0] || !buttons[1]) {
    std::fprintf(stderr, "scale_bench: the window has no native button with a caption of ours\n");
    return 1;
  }

  std::vector<double> heapKiB, residentKiB;
  for (int press = 0; press < kPresses; press += 2) {
    if (press + 2 == kBlock) {
      PressesEndingTheFirstThousand(buttons[0], buttons[1]);
    } else if (press + 2 == kPresses) {
      PressesEndingTheTenthThousand(buttons[0], buttons[1]);
    } else {
      Press(buttons[0]);
      Press(buttons[1]);
    }
    if ((press + 2) % kBlock == 0) {
      heapKiB.push_back(static_cast<double>(mallinfo2().uordblks) / 1024.0);
      residentKiB.push_back(static_cast<double>(StatusKiB("self", "VmRSS")));
    }
  }
  if (!live.Form().Image1->HasPicture()) {
    std::fprintf(stderr, "scale_bench: the presses drew no picture\n");
    return 1;
  }
  std::printf("{\"presses\": %d, \"block\": %d, \"heap_kib\": %s, \"rss_kib\": %s}\n", kPresses,
              kBlock, JsonList(heapKiB).c_str(), JsonList(residentKiB).c_str());
  return 0;
}
