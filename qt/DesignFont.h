// The one font of the program's controls and pictures, whatever the desktop asks for.
#pragma once

#include <QFont>

// Makes the design's font the application's font, for every widget class: the form's values are
// pixels of a design whose message font was 12 pixels high (9 points at 96 DPI), so its captions
// fit their buttons only at that size. Qt's device-pixel ratio scales it with the geometry.
void UseDesignFont();

// The application font as the pictures draw it: on their own pixels, hinted as at one device
// pixel per pixel whatever the screen's scale, so that a picture is the same at every scale.
QFont PictureFont();
