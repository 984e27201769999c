// A picture shown at another size than its own.
#pragma once

#include <cstddef>
#include <vector>

#include "core/Geometry.h"

// Bytes in one row of a 24-bit DIB: 3 a pixel, padded to a multiple of 4 (none for no width).
std::size_t DibRowBytes(int width);

// The 24-bit top-down DIB pixels `bits` of a picture `from` big, shown `to` big: each new pixel
// is the average of the pixels it covers, weighted by how much of each (a box filter). At a
// whole factor n every pixel becomes an n x n block, as Windows shows a program that declares
// no DPI awareness; at a fractional one every 1-pixel stroke keeps its ink wherever it lies, so
// a label's minus never drops out and no stroke comes out thicker than its twin elsewhere.
std::vector<unsigned char> ScalePicture(const unsigned char* bits, TSize from, TSize to);
