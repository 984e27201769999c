#include "LiveForm.h"

#include <QCoreApplication>
#include <cstdlib>

#include "core/Application.h"

LiveForm::LiveForm() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Application.Initialize();
  Application.CreateForm(Form1);
  Form1->Show();
  ProcessPendingEvents();
}

LiveForm::~LiveForm() {
  Application.Finalize();
  Form1 = nullptr;
}

void ProcessPendingEvents() {
  QCoreApplication::processEvents();
}
