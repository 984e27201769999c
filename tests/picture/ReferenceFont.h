#pragma once

// The default font's measures as the platform's own font calls give them, taken without the
// surface (so not through TextExtent): what a text cell's size is checked against.

#include <string>

// The advance width of the UTF-8 text.
int ReferenceAdvance(const std::string& utf8);
// The font's line height.
int ReferenceLineHeight();
