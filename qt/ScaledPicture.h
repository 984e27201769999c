// How a picture of whole pixels is shown on a screen with more than one device pixel per pixel.
#pragma once

#include <QImage>
#include <QPainter>

// Draws picture with its top-left corner at the painter's origin, one picture pixel per logical
// pixel. At a whole device-pixel ratio n each pixel is an n x n block. At a fractional one a
// block cannot be whole, so the picture is scaled smoothly instead and placed on whole device
// pixels: every 1-pixel stroke (a minus sign) stays, and strokes of one width come out alike
// wherever they lie, so the two axes stay the same width.
void DrawScaledPicture(QPainter& painter, const QImage& picture);
