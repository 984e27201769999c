// The program's start-up: initialise, create the main window, run.
#include "Unit1/Unit1.h"
#include "core/Application.h"

int main() {
  Application.Initialize();
  Application.CreateForm(Form1);
  Application.Run();
  return 0;
}
