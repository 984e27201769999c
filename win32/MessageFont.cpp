// The system's message font.
#include "MessageFont.h"

namespace {

// Makes the message font at a given scale, falling back to the stock GUI font.
HFONT CreateAtDesignSize(LOGFONTW font, const DesignScale& scale) {
  // For example, a height of -15 on a 120 DPI screen is -12 by design, and -24 at scale 2.
  int designHeight = DesignScale::OfScreen().Unscaled(static_cast<int>(font.lfHeight));
  font.lfHeight = scale.Scaled(designHeight);
  return CreateFontIndirectW(&font);
}

}  // namespace

HFONT CreateMessageFont(const DesignScale& scale) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    // A font that cannot be created also leads to the fallback.
    if (HFONT font = CreateAtDesignSize(metrics.lfMessageFont, scale)) return font;
  }
  LOGFONTW fallback{};
  if (!GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof fallback, &fallback)) return nullptr;
  return CreateAtDesignSize(fallback, scale);
}
