// Press to picture: one whole Button1Click or Button2Click on the live form's Image1 canvas,
// repaint requests included, against the same picture drawn as a plain program of the toolkit
// draws it, on an image of the same size in the same font (PlainPicture). The two sides take turns
// press by press, either going first in turn, so that whatever the machine does meanwhile hits both
// alike. The picture is read back inside the measured time on both sides; the repaint itself
// happens between presses, outside it, on both sides. Prints one JSON line: per handler and
// repetition, the mean time per press of each side.
//
// press_bench [REPETITIONS [SECONDS_PER_REPETITION]]
// press_bench --count PRESSES: no timing; PRESSES presses of each side and handler, each through a
// function of its own (OursButton1Click, PlainButton1Click, ...), whose instructions callgrind
// counts (bench/run.py: --toggle-collect on each).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "PlainPicture.h"
#include "bench/common/LiveForm.h"
#include "tests/common/SurfacePixel.h"

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 200;

// Pixels at fixed places (axis, label cell, corner), read back after each press.
struct Place {
  int x, y;
};
constexpr Place kReadBack[] = {{150, 100}, {1, 1}, {152, 110}, {298, 198}};

TColor PixelOf(platform::Surface& picture, int x, int y) {
  return SurfacePixel(picture, x, y);
}
TColor PixelOf(PlainPicture& picture, int x, int y) {
  return picture.Pixel(x, y);
}

template <class Picture>
unsigned ReadBack(Picture& picture) {
  unsigned sum = 0;
  for (Place p : kReadBack) sum += static_cast<unsigned>(PixelOf(picture, p.x, p.y));
  return sum;
}

using Clock = std::chrono::steady_clock;
using Press = std::function<unsigned()>;  // draws one whole picture and reads it back

// One handler's two sides.
struct Handler {
  const char* name;
  Press ours;
  Press plain;
};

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
  double plainMicroseconds;
};

// Presses both sides in turns for about `seconds` in all (ten times each at least); the mean
// time per press of each.
PairTimes MeasurePair(const Handler& handler, double seconds) {
  double oursSeconds = 0;
  double plainSeconds = 0;
  long presses = 0;
  for (bool oursFirst = true; oursSeconds + plainSeconds < seconds || presses < 10;
       oursFirst = !oursFirst) {
    if (oursFirst) {
      oursSeconds += Seconds(handler.ours);
      plainSeconds += Seconds(handler.plain);
    } else {
      plainSeconds += Seconds(handler.plain);
      oursSeconds += Seconds(handler.ours);
    }
    ++presses;
  }
  const auto count = static_cast<double>(presses);
  return {oursSeconds * 1e6 / count, plainSeconds * 1e6 / count};
}

// The comparison only means something while both sides draw the very same pixels.
bool SamePicture(const char* name, platform::Surface& ours, PlainPicture& plain) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const TColor our = SurfacePixel(ours, x, y);
      const TColor their = plain.Pixel(x, y);
      if (our != their) {
        std::fprintf(stderr, "%s: at (%d, %d) our picture has %06X, the plain one %06X\n", name, x,
                     y, static_cast<unsigned>(our), static_cast<unsigned>(their));
        return false;
      }
    }
  }
  return true;
}

// Kept apart, not merged with their twins, not inlined: callgrind finds each by its name.
[[gnu::noipa]] unsigned OursButton1Click(const Press& press) {
  return press();
}
[[gnu::noipa]] unsigned PlainButton1Click(const Press& press) {
  return press();
}
[[gnu::noipa]] unsigned OursButton2Click(const Press& press) {
  return press();
}
[[gnu::noipa]] unsigned PlainButton2Click(const Press& press) {
  return press();
}

// Presses each side of each handler in turn, with the repaint between presses, as timed.
void CountedPresses(const Handler handlers[2], int presses) {
  for (int i = 0; i < presses; ++i) {
    sink = sink + OursButton1Click(handlers[0].ours);
    ProcessPendingEvents();
    sink = sink + PlainButton1Click(handlers[0].plain);
    ProcessPendingEvents();
    sink = sink + OursButton2Click(handlers[1].ours);
    ProcessPendingEvents();
    sink = sink + PlainButton2Click(handlers[1].plain);
    ProcessPendingEvents();
  }
}

std::string Entry(const char* handler, PairTimes times) {
  char entry[200];
  std::snprintf(entry, sizeof entry, "{\"handler\": \"%s\", \"ours_us\": %.3f, \"plain_us\": %.3f}",
                handler, times.oursMicroseconds, times.plainMicroseconds);
  return entry;
}

}  // namespace

int main(int argc, char** argv) {
  const bool counting = argc > 2 && std::string(argv[1]) == "--count";
  const int repetitions = argc > 1 && !counting ? std::atoi(argv[1]) : 10;
  const double seconds = argc > 2 && !counting ? std::atof(argv[2]) : 0.2;

  LiveForm live;
  TForm1& form = live.Form();
  platform::Surface& ours = form.Image1->Canvas().Surface();
  PlainPicture plain;
  ProcessPendingEvents();

  const auto ourPress = [&](void (TForm1::*click)(TObject*)) -> Press {
    return [&form, &ours, click] {
      (form.*click)(nullptr);
      return ReadBack(ours);
    };
  };
  const auto plainPress = [&](void (PlainPicture::*draw)()) -> Press {
    return [&plain, draw] {
      (plain.*draw)();
      return ReadBack(plain);
    };
  };
  const Handler handlers[] = {
      {"Button1Click", ourPress(&TForm1::Button1Click),
       plainPress(&PlainPicture::DrawMathematical)},
      {"Button2Click", ourPress(&TForm1::Button2Click), plainPress(&PlainPicture::DrawComputer)},
  };

  for (const Handler& handler : handlers) {
    handler.ours();
    handler.plain();
    if (!SamePicture(handler.name, ours, plain)) return 1;
  }

  if (counting) {
    for (int i = 0; i < 5; ++i) {  // warm-up, outside the counted functions
      for (const Handler& handler : handlers) {
        handler.ours();
        ProcessPendingEvents();
        handler.plain();
        ProcessPendingEvents();
      }
    }
    CountedPresses(handlers, std::atoi(argv[2]));
    return 0;
  }
  for (const Handler& handler : handlers) MeasurePair(handler, 0.2);  // warm-up
  std::string entries;
  for (int repetition = 0; repetition < repetitions; ++repetition) {
    // Which handler goes first changes from one repetition to the next.
    for (int i = 0; i < 2; ++i) {
      const Handler& handler = handlers[(i + repetition) % 2];
      if (!entries.empty()) entries += ", ";
      entries += Entry(handler.name, MeasurePair(handler, seconds));
    }
  }
  std::printf("{\"context\": {\"toolkit\": \"%s\", \"font\": \"%s\"}, \"presses\": [%s]}\n",
              plain.Toolkit().c_str(), plain.FontName().c_str(), entries.c_str());
  return 0;
}
