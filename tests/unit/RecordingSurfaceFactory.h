#pragma once

// What the recording program's surfaces were asked, for the tests to read and clear.

#include <string>
#include <vector>

#include "core/Geometry.h"

// Every drawing call on any surface made so far, in order, as RecordingSurface writes them.
extern std::vector<std::string> recordedCalls;
// The size of each surface made so far.
extern std::vector<TSize> recordedSurfaceSizes;
