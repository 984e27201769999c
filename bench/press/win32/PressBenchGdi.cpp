// Press to picture on the Win32/GDI back end: one whole Button1Click or Button2Click on the live
// window's Image1, repaint requests included, against the same picture drawn straight with GDI
// on a DIB section of the same size and layout, in the same font. Google Benchmark is not built
// for Windows here, so the program times itself as the Linux one does: the two sides take turns
// press by press, the picture is read back inside the measured time, the repaint happens between
// presses, outside it. Prints its report in Google Benchmark's JSON layout (what run.py reads).
//
// press_bench_gdi [REPETITIONS [SECONDS_PER_REPETITION]]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "RawGdiPictures.h"
#include "bench/common/LiveForm.h"

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 200;

// Pixels at fixed places (axis, label cell, corner), read back after each press.
struct Place {
  int x, y;
};
constexpr Place kReadBack[] = {{150, 100}, {1, 1}, {152, 110}, {298, 198}};

template <class Picture>
unsigned ReadBack(Picture& picture) {
  unsigned sum = 0;
  for (Place p : kReadBack) sum += static_cast<unsigned>(picture.Pixel(p.x, p.y));
  return sum;
}

using Clock = std::chrono::steady_clock;
using Press = std::function<unsigned()>;  // draws one whole picture and reads it back

volatile unsigned sink = 0;  // keeps the read-back pixels alive

double Seconds(const Press& press) {
  const Clock::time_point start = Clock::now();
  sink = sink + press();
  const Clock::time_point stop = Clock::now();
  // The repaint the press asked for, as after a real press.
  ProcessPendingEvents();
  return std::chrono::duration<double>(stop - start).count();
}

struct PairTimes {
  double oursMicroseconds;
  double rawMicroseconds;
};

// Presses both sides in turns, either going first in turn, for about `seconds` in all; the mean
// time per press of each.
PairTimes MeasurePair(const Press& ours, const Press& raw, double seconds) {
  double oursSeconds = 0;
  double rawSeconds = 0;
  long presses = 0;
  for (bool oursFirst = true; oursSeconds + rawSeconds < seconds || presses < 10;
       oursFirst = !oursFirst) {
    if (oursFirst) {
      oursSeconds += Seconds(ours);
      rawSeconds += Seconds(raw);
    } else {
      rawSeconds += Seconds(raw);
      oursSeconds += Seconds(ours);
    }
    ++presses;
  }
  const auto count = static_cast<double>(presses);
  return {oursSeconds * 1e6 / count, rawSeconds * 1e6 / count};
}

// The comparison only means something while both sides draw the very same pixels.
bool SamePicture(const char* name, platform::Surface& ours, RawGdiPicture& raw) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const TColor our = ours.Pixel(x, y);
      const TColor their = raw.Pixel(x, y);
      if (our != their) {
        std::fprintf(stderr, "%s: at (%d, %d) our picture has %06X, the raw one %06X\n", name, x, y,
                     static_cast<unsigned>(our), static_cast<unsigned>(their));
        return false;
      }
    }
  }
  return true;
}

std::string Entry(const char* handler, PairTimes times) {
  char entry[200];
  std::snprintf(entry, sizeof entry,
                "{\"run_name\": \"press/%s/manual_time\", \"run_type\": \"iteration\", "
                "\"ours_us\": %.3f, \"raw_us\": %.3f}",
                handler, times.oursMicroseconds, times.rawMicroseconds);
  return entry;
}

}  // namespace

int main(int argc, char** argv) {
  const int repetitions = argc > 1 ? std::atoi(argv[1]) : 10;
  const double seconds = argc > 2 ? std::atof(argv[2]) : 0.2;

  LiveForm live;
  TForm1& form = live.Form();
  platform::Surface& ours = form.Image1->Canvas().Surface();
  RawGdiPicture raw;
  ProcessPendingEvents();

  const Press ourMathematical = [&] {
    form.Button1Click(nullptr);
    return ReadBack(ours);
  };
  const Press ourComputer = [&] {
    form.Button2Click(nullptr);
    return ReadBack(ours);
  };
  const Press rawMathematical = [&] {
    raw.DrawMathematical();
    return ReadBack(raw);
  };
  const Press rawComputer = [&] {
    raw.DrawComputer();
    return ReadBack(raw);
  };

  // Past the first press the canvas keeps its 3-pixel pen, as the raw side always has it.
  for (int i = 0; i < 2; ++i) ourComputer();
  ourMathematical();
  rawMathematical();
  if (!SamePicture("Button1Click", ours, raw)) return 1;
  ourComputer();
  rawComputer();
  if (!SamePicture("Button2Click", ours, raw)) return 1;

  MeasurePair(ourMathematical, rawMathematical, 0.2);  // warm-up
  MeasurePair(ourComputer, rawComputer, 0.2);
  std::string entries;
  for (int repetition = 0; repetition < repetitions; ++repetition) {
    // Which handler goes first changes from one repetition to the next.
    const bool mathematicalFirst = repetition % 2 == 0;
    for (int i = 0; i < 2; ++i) {
      const bool mathematical = (i == 0) == mathematicalFirst;
      const PairTimes times = mathematical ? MeasurePair(ourMathematical, rawMathematical, seconds)
                                           : MeasurePair(ourComputer, rawComputer, seconds);
      if (!entries.empty()) entries += ", ";
      entries += Entry(mathematical ? "Button1Click" : "Button2Click", times);
    }
  }
  std::printf(
      "{\"context\": {\"toolkit\": \"Win32/GDI\", \"font\": \"%s\"}, \"benchmarks\": [%s]}\n",
      raw.FontName().c_str(), entries.c_str());
  return 0;
}
