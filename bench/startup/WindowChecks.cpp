// Whether a window seen through X is painted: its pixels read back and sorted light and dark.
#include "WindowChecks.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <bit>

#include "Layout.h"

namespace {

// Reads areas of a window back from the X server and decides from their pixels whether the
// controls have been painted. Look brings each pixel's channels to 0..255 through Channel and
// gathers the results in a Tally, which ShowsButton and ShowsBothButtons then judge. Channel needs
// a nonzero mask: 0xF800 gives shift 11 and max 31, so a field value of 16 becomes 16 * 255 / 31 =
// 131.
struct Channel {
  unsigned long mask;
  int shift;
  unsigned long max;
  explicit Channel(unsigned long m)
      : mask(m), shift(std::countr_zero(m)), max(m >> std::countr_zero(m)) {}
  unsigned long Of(unsigned long pixel) const { return ((pixel & mask) >> shift) * 255 / max; }
};

// The starting values describe an area with no pixels, so allLight means something only when seen
// is true.
struct Tally {
  bool seen = false;  // the area could be read
  bool allLight = true;
  bool anyLight = false;
  bool anyDark = false;
};

Tally Look(Display* display, Window window, layout::Rect r) {
  XImage* image = XGetImage(display, window, r.left, r.top, static_cast<unsigned>(r.width),
                            static_cast<unsigned>(r.height), AllPlanes, ZPixmap);
  Tally tally;
  if (!image) return tally;
  tally.seen = true;
  const Channel red(image->red_mask), green(image->green_mask), blue(image->blue_mask);
  for (int y = 0; y < r.height; ++y) {
    for (int x = 0; x < r.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      const unsigned long channels[] = {red.Of(pixel), green.Of(pixel), blue.Of(pixel)};
      // Light needs every channel at 0xC0 or more, dark needs every one below 0x60. A mid grey
      // such as 0x808080 is neither.
      const bool light = *std::min_element(channels, channels + 3) >= 0xC0;
      const bool dark = *std::max_element(channels, channels + 3) < 0x60;
      tally.allLight = tally.allLight && light;
      tally.anyLight = tally.anyLight || light;
      tally.anyDark = tally.anyDark || dark;
    }
  }
  XDestroyImage(image);
  return tally;
}

layout::Rect Inside(layout::Rect r, int inset) {
  return {r.left + inset, r.top + inset, r.width - 2 * inset, r.height - 2 * inset};
}

// The inset of 4 leaves the button's border out, so a dark frame alone cannot pass for a caption.
bool ShowsButton(Display* display, Window window, layout::Rect button) {
  const Tally tally = Look(display, window, Inside(button, 4));
  return tally.seen && tally.anyLight && tally.anyDark;
}

}  // namespace

bool ShowsBothButtons(Display* display, Window window) {
  // This patch ends at x = 35, y = 25, clear of the image control that begins at (48, 31).
  const Tally background = Look(display, window, {5, 5, 30, 20});
  return background.seen && background.allLight && ShowsButton(display, window, layout::kButton1) &&
         ShowsButton(display, window, layout::kButton2);
}
