#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "core/Platform.h"

// The faults the test program can be told to make, through COORDINATES_FAULT:
//   throw:N   the Nth drawing operation of the run raises "Injected fault"
//   twice:N   the same, and a second error follows while the error dialog is open
//   nodraw    the surface never gets a drawing context
//   count     each press writes the line "press" to standard error as it begins (with the
//             rectangle that clears the surface), so that a test can count the presses
struct FaultPlan {
  enum class Kind { None, Throw, Twice, NoDraw, Count };
  Kind kind = Kind::None;
  int operation = 0;

  static FaultPlan FromEnvironment();
};

// Runs a function soon, from the message loop (also from a modal dialog's).
using ScheduleSoon = std::function<void(std::function<void()>)>;

// Counts drawing operations and fails the one the plan names.
class FaultCounter {
 public:
  explicit FaultCounter(ScheduleSoon schedule);
  bool AllowsDrawing() const { return plan_.kind != FaultPlan::Kind::NoDraw; }
  void Count();
  // The rectangle that clears the surface: the first drawing operation of every press.
  void CountRectangle();

 private:
  ScheduleSoon schedule_;
  FaultPlan plan_;
  int operations_ = 0;
};

// A back end's surface that makes the planned faults.
template <class NativeSurface>
class FaultySurface final : public NativeSurface {
 public:
  FaultySurface(TSize size, ScheduleSoon schedule)
      : NativeSurface(size), faults_(std::move(schedule)) {}

  bool CanDraw() override { return faults_.AllowsDrawing() && NativeSurface::CanDraw(); }
  void Rectangle(int x1, int y1, int x2, int y2, const TPen& pen, TColor brush) override {
    faults_.CountRectangle();
    NativeSurface::Rectangle(x1, y1, x2, y2, pen, brush);
  }
  void Line(TPoint from, TPoint to, const TPen& pen) override {
    faults_.Count();
    NativeSurface::Line(from, to, pen);
  }
  void Text(TPoint at, std::string_view utf8, TColor color, TColor background) override {
    faults_.Count();
    NativeSurface::Text(at, utf8, color, background);
  }

 private:
  FaultCounter faults_;
};
