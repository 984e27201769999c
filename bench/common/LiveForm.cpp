// The live main window: started as the program starts it, ended with the application.
#include "LiveForm.h"

#include "core/Application.h"

LiveForm::LiveForm() {
  PrepareToolkit();
  Application.Initialize();
  Application.CreateForm(Form1);
  Form1->Show();
  ProcessPendingEvents();
}

LiveForm::~LiveForm() {
  Application.Finalize();
  Form1 = nullptr;
}
