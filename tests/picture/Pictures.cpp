/*
 * Lists the lines and labels expected of two pictures on a 50-pixel grid, one with axes crossing
 * at (150, 100), one with axes from the top-left corner. Entries beyond 300 by 200 are kept, so
 * callers must clip.
 */
#include "Pictures.h"

PictureLayout MathematicalLayout() {
  PictureLayout layout{"Mathematical", {{{0, 100}, {300, 100}}, {{150, 0}, {150, 200}}}, {}};
  const char* xLabels[] = {"-150", "-100", "-50", "0", "50", "100", "150"};
  for (int i = 0; i < 7; ++i) {
    int x = 50 * i;
    layout.lines.push_back({{x, 95}, {x, 105}});
    layout.labels.push_back({{x, 105}, xLabels[i]});
  }
  const char* yLabels[] = {"50", "0", "-50", "-100", "-150"};
  for (int i = 0; i < 5; ++i) {
    int y = 50 * (i + 1);
    layout.lines.push_back({{145, y}, {155, y}});
    // For i = 0 the tick is at y = 50 and its label at (155, 35), 15 pixels higher.
    layout.labels.push_back({{155, y - 15}, yLabels[i]});
  }
  return layout;
}

PictureLayout ComputerLayout() {
  PictureLayout layout{"Computer", {{{0, 0}, {0, 200}}, {{0, 0}, {300, 0}}}, {}};
  for (int x = 0; x <= 300; x += 50) {
    layout.lines.push_back({{x, 0}, {x, 10}});
    layout.labels.push_back({{x, 10}, std::to_string(x)});
  }
  for (int y = 50; y <= 250; y += 50) {
    layout.lines.push_back({{0, y}, {10, y}});
    layout.labels.push_back({{10, y}, std::to_string(y)});
  }
  return layout;
}
