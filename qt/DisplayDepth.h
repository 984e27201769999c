// The start-up check that the screen has enough colours for the toolkit to draw at all.
#pragma once

// Ends the program with code 1 and one line on stderr, before any window shows, when the
// primary screen has fewer bits per pixel than Qt's widgets can paint on: on an 8-bit X screen
// every paint fails and the window would stay black.
void EndIfDisplayTooShallow();
