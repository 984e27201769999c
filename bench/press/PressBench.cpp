// Press to picture: one whole Button1Click or Button2Click on the live form's Image1 canvas,
// repaint requests included, against the same picture drawn straight with QPainter on a QImage
// of the same size and format, with the same font. The two sides take turns press by press. The
// picture is read back inside the measured time on both sides; the repaint itself happens between
// presses, outside it, on both sides.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontInfo>
#include <QPainter>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>

#include "RawPictures.h"
#include "bench/common/LiveForm.h"
#include "qt/QtColor.h"

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 200;

// The raw side's window: a child at the image control's place that paints its picture unscaled.
class RawWindow final : public QWidget {
 public:
  RawWindow() : image_(this) {
    resize(405, 340);
    image_.setGeometry(48, 31, kWidth, kHeight);
  }
  QImage& Picture() { return image_.picture; }
  void RequestRepaint() { image_.update(); }

 private:
  struct ImageWidget final : QWidget {
    explicit ImageWidget(QWidget* parent) : QWidget(parent) { picture.fill(Qt::black); }
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture); }
    QImage picture{kWidth, kHeight, QImage::Format_RGB32};
  };
  ImageWidget image_;
};

// Pixels at fixed places (axis, label cell, corner), read back after each press.
struct Place {
  int x, y;
};
constexpr Place kReadBack[] = {{150, 100}, {1, 1}, {152, 110}, {298, 198}};

unsigned ReadBack(platform::Surface& surface) {
  unsigned sum = 0;
  for (Place p : kReadBack) sum += static_cast<unsigned>(surface.Pixel(p.x, p.y));
  return sum;
}
unsigned ReadBack(const QImage& image) {
  unsigned sum = 0;
  for (Place p : kReadBack) sum += static_cast<unsigned>(FromQRgb(image.pixel(p.x, p.y)));
  return sum;
}

using Clock = std::chrono::steady_clock;
using Press = std::function<unsigned()>;  // draws one whole picture and reads it back

double Seconds(const Press& press) {
  const Clock::time_point start = Clock::now();
  benchmark::DoNotOptimize(press());
  const Clock::time_point stop = Clock::now();
  // The repaint the press asked for, as after a real press.
  ProcessPendingEvents();
  return std::chrono::duration<double>(stop - start).count();
}

// Every iteration presses once on each side, taking turns at going first, so that whatever the
// machine does meanwhile hits both sides alike.
void MeasurePair(benchmark::State& state, const Press& ours, const Press& raw) {
  double oursSeconds = 0;
  double rawSeconds = 0;
  bool oursFirst = true;
  for (auto _ : state) {
    double ourTime = 0;
    double rawTime = 0;
    if (oursFirst) {
      ourTime = Seconds(ours);
      rawTime = Seconds(raw);
    } else {
      rawTime = Seconds(raw);
      ourTime = Seconds(ours);
    }
    oursFirst = !oursFirst;
    oursSeconds += ourTime;
    rawSeconds += rawTime;
    state.SetIterationTime(ourTime + rawTime);
  }
  using benchmark::Counter;
  state.counters["ours_us"] = Counter(oursSeconds * 1e6, Counter::kAvgIterations);
  state.counters["raw_us"] = Counter(rawSeconds * 1e6, Counter::kAvgIterations);
}

// The comparison only means something while both sides draw the very same pixels.
bool SamePicture(const char* name, platform::Surface& ours, const QImage& raw) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const TColor our = ours.Pixel(x, y);
      const TColor their = FromQRgb(raw.pixel(x, y));
      if (our != their) {
        std::fprintf(stderr, "%s: at (%d, %d) our picture has %06X, the raw one %06X\n", name, x, y,
                     static_cast<unsigned>(our), static_cast<unsigned>(their));
        return false;
      }
    }
  }
  return true;
}

void Register(const char* name, Press ours, Press raw) {
  benchmark::RegisterBenchmark(name, MeasurePair, std::move(ours), std::move(raw))
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  LiveForm live;
  TForm1& form = live.Form();
  platform::Surface& ours = form.Image1->Canvas().Surface();
  RawWindow raw;
  raw.show();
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
    DrawMathematicalRaw(raw.Picture());
    raw.RequestRepaint();
    return ReadBack(raw.Picture());
  };
  const Press rawComputer = [&] {
    DrawComputerRaw(raw.Picture());
    raw.RequestRepaint();
    return ReadBack(raw.Picture());
  };

  // Past the first press the canvas keeps its 3-pixel pen, as the raw side always has it.
  for (int i = 0; i < 2; ++i) ourComputer();
  ourMathematical();
  rawMathematical();
  if (!SamePicture("Button1Click", ours, raw.Picture())) return 1;
  ourComputer();
  rawComputer();
  if (!SamePicture("Button2Click", ours, raw.Picture())) return 1;
  ProcessPendingEvents();

  const QFontInfo font(QApplication::font());
  benchmark::AddCustomContext("qt", qVersion());
  benchmark::AddCustomContext(
      "font", font.family().toStdString() + " " + std::to_string(font.pixelSize()) + " px");
  Register("press/Button1Click", ourMathematical, rawMathematical);
  Register("press/Button2Click", ourComputer, rawComputer);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
