// Scale: 10,000 presses in a row, alternating the two buttons, each a real click on the native
// button followed by the repaint it asks for. Prints, as one JSON line, the median time per press
// of each thousand and the heap in use and the resident set after each thousand.

#include <malloc.h>

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <chrono>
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

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + std::ssize(values) / 2, values.end());
  return values[values.size() / 2];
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

  std::vector<double> medianMicroseconds, heapKiB, residentKiB;
  std::vector<double> block;
  block.reserve(kBlock);
  for (int press = 0; press < kPresses; ++press) {
    const auto start = std::chrono::steady_clock::now();
    buttons[press % 2]->click();
    ProcessPendingEvents();
    const auto stop = std::chrono::steady_clock::now();
    block.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    if (block.size() == kBlock) {
      medianMicroseconds.push_back(Median(block));
      heapKiB.push_back(static_cast<double>(mallinfo2().uordblks) / 1024.0);
      residentKiB.push_back(static_cast<double>(StatusKiB("self", "VmRSS")));
      block.clear();
    }
  }
  if (!live.Form().Image1->HasPicture()) {
    std::fprintf(stderr, "scale_bench: the presses drew no picture\n");
    return 1;
  }
  std::printf(
      "{\"presses\": %d, \"block\": %d, \"median_us\": %s, \"heap_kib\": %s, "
      "\"rss_kib\": %s}\n",
      kPresses, kBlock, JsonList(medianMicroseconds).c_str(), JsonList(heapKiB).c_str(),
      JsonList(residentKiB).c_str());
  return 0;
}
