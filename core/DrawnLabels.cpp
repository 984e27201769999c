// Which labels drawn on a surface are still to be seen, and what they say.
#include "DrawnLabels.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// On the surface, an area's edges fit an int whatever it was drawn at.
TBounds Clipped(const TBounds& area, TSize surface) {
  int left = std::max(area.Left, 0), top = std::max(area.Top, 0);
  auto right =
      static_cast<int>(std::min(std::int64_t{area.Left} + area.Width, std::int64_t{surface.Width}));
  auto bottom = static_cast<int>(
      std::min(std::int64_t{area.Top} + area.Height, std::int64_t{surface.Height}));
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

bool Covers(const TBounds& outer, const TBounds& inner) {
  return outer.Left <= inner.Left && outer.Top <= inner.Top &&
         outer.Left + outer.Width >= inner.Left + inner.Width &&
         outer.Top + outer.Height >= inner.Top + inner.Height;
}

}  // namespace

void TDrawnLabels::Filled(int X1, int Y1, int X2, int Y2) {
  // Only its part on the surface can hide a label; held to it, its size fits an int.
  auto onSurface = [](int a, int b, int size) {
    return std::pair{std::clamp(std::min(a, b), 0, std::max(size, 0)),
                     std::clamp(std::max(a, b), 0, std::max(size, 0))};
  };
  auto [left, right] = onSurface(X1, X2, surface_.Width);
  auto [top, bottom] = onSurface(Y1, Y2, surface_.Height);
  TBounds area{left, top, right - left, bottom - top};
  if (Covers(area, {0, 0, surface_.Width, surface_.Height})) steps_.clear();
  steps_.push_back({area, {}, false});
}

void TDrawnLabels::Drawn(TPoint at, std::string_view text) {
  steps_.push_back({{at.X, at.Y, 0, 0}, std::string(text), true});
}

std::vector<TDrawnLabel> TDrawnLabels::Visible(
    const std::function<TSize(std::string_view)>& measure) const {
  std::vector<TBounds> areas;
  for (const Step& step : steps_) {
    TBounds area = step.area;
    if (step.label) {
      TSize size = measure(step.text);
      area.Width = size.Width;
      area.Height = size.Height;
    }
    areas.push_back(Clipped(area, surface_));
  }
  std::vector<TDrawnLabel> visible;
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    if (!steps_[i].label || areas[i].Width == 0 || areas[i].Height == 0) continue;
    bool hidden = false;
    for (std::size_t later = i + 1; later < steps_.size() && !hidden; ++later) {
      hidden = Covers(areas[later], areas[i]);
    }
    if (!hidden) visible.push_back({areas[i], steps_[i].text});
  }
  return visible;
}
