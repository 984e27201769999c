// What Qt's accessibility (AT-SPI on Linux) reports of our windows and image controls.
#pragma once

// Makes every QtImage an image (role Graphic) with the name and description its control gives,
// and every plain top-level widget a window (a frame to AT-SPI) named by its caption; Qt's own
// choice for both is an unnamed filler. The first call installs it, later ones do nothing.
void InstallAccessibility();
