// What Qt's accessibility (AT-SPI on Linux) reports of an image control.
#pragma once

// Makes every QtImage an image (role Graphic) with the name and description its control gives;
// the first call installs it, later ones do nothing.
void InstallImageAccessibility();
