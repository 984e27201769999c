#pragma once

#include <QImage>

// Both pictures drawn straight with QPainter, as a Qt program without our class library would
// draw them: the same white clear and frame, the same red pen (3 pixels, round caps and joins),
// the same text cells in the application font, in the same order. The image is 300 x 200.
void DrawMathematicalRaw(QImage& image);
void DrawComputerRaw(QImage& image);
