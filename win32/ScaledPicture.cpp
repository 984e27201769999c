// A picture shown at another size than its own.
#include "ScaledPicture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

struct Share {
  int source;
  std::int64_t weight;
};

// For each of the `shown` pixels along one axis, the pixels of the `own` ones it covers and by
// how much, in units of 1/shown of a source pixel (the weights of each pixel add up to own).
std::vector<std::vector<Share>> Shares(int own, int shown) {
  std::vector<std::vector<Share>> shares(static_cast<std::size_t>(shown));
  for (int i = 0; i < shown; ++i) {
    std::int64_t begin = std::int64_t{i} * own;
    std::int64_t end = begin + own;
    for (auto j = static_cast<int>(begin / shown); j < own && std::int64_t{j} * shown < end; ++j) {
      std::int64_t from = std::max(begin, std::int64_t{j} * shown);
      std::int64_t to = std::min(end, std::int64_t{j + 1} * shown);
      shares[static_cast<std::size_t>(i)].push_back({j, to - from});
    }
  }
  return shares;
}

}  // namespace

std::size_t DibRowBytes(int width) {
  if (width <= 0) return 0;
  return (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
}

std::vector<unsigned char> ScalePicture(const unsigned char* bits, TSize from, TSize to) {
  const std::size_t fromRow = DibRowBytes(from.Width);
  const std::size_t toRow = DibRowBytes(to.Width);
  std::vector<unsigned char> scaled(toRow * static_cast<std::size_t>(std::max(to.Height, 0)));
  if (from.Width <= 0 || from.Height <= 0 || to.Width <= 0 || to.Height <= 0) return scaled;
  const auto columns = Shares(from.Width, to.Width);
  const auto rows = Shares(from.Height, to.Height);
  const std::int64_t whole = std::int64_t{from.Width} * from.Height;
  for (int y = 0; y < to.Height; ++y) {
    unsigned char* out = scaled.data() + static_cast<std::size_t>(y) * toRow;
    for (int x = 0; x < to.Width; ++x) {
      std::int64_t sum[3] = {};
      for (const Share& row : rows[static_cast<std::size_t>(y)]) {
        const unsigned char* line = bits + static_cast<std::size_t>(row.source) * fromRow;
        for (const Share& column : columns[static_cast<std::size_t>(x)]) {
          const unsigned char* pixel = line + static_cast<std::size_t>(column.source) * 3;
          std::int64_t weight = row.weight * column.weight;
          for (int c = 0; c < 3; ++c) sum[c] += weight * pixel[c];
        }
      }
      for (int c = 0; c < 3; ++c) {
        out[static_cast<std::size_t>(x) * 3 + static_cast<std::size_t>(c)] =
            static_cast<unsigned char>((sum[c] + whole / 2) / whole);
      }
    }
  }
  return scaled;
}
