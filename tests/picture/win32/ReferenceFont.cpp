// The default font's measures from GDI: the system's message font, character widths and text
// metrics.
#include "tests/picture/ReferenceFont.h"

#include <windows.h>

#include "win32/Utf16.h"

namespace {

// Runs measure(dc) with the message font, as the system describes it, selected into a memory DC.
template <class Measure>
int WithMessageFont(Measure measure) {
  NONCLIENTMETRICSW system{};
  system.cbSize = sizeof system;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof system, &system, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font = CreateFontIndirectW(&system.lfMessageFont);
  HGDIOBJ previous = SelectObject(dc, font);
  int result = measure(dc);
  SelectObject(dc, previous);
  DeleteObject(font);
  DeleteDC(dc);
  return result;
}

}  // namespace

int ReferenceAdvance(const std::string& utf8) {
  return WithMessageFont([&](HDC dc) {
    int advance = 0;
    for (wchar_t c : ToUtf16(utf8)) {
      INT width = 0;
      GetCharWidth32W(dc, c, c, &width);
      advance += width;
    }
    return advance;
  });
}

int ReferenceLineHeight() {
  return WithMessageFont([](HDC dc) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return static_cast<int>(metrics.tmHeight);
  });
}
