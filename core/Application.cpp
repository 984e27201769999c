// The application object: start-up, the message loop, and the error dialog for escaped errors.
#include "Application.h"

#include "Exception.h"
#include "FatalError.h"
#include "FormLoader.h"

// Ties the life of the forms to the connection with the windowing system. Initialize must come
// first, then AddForm, then Run, which blocks in the message loop until Terminate makes it quit
// and then calls Finalize. Errors caught during start-up, form loading or the loop end in Fail,
// while HandleException offers the user a choice to go on.
TApplication Application;

void TApplication::Finalize() {
  // Forms hold native handles: free them while the windowing system is still connected.
  DestroyComponents();
  // The form it pointed to was destroyed with the components.
  mainForm_ = nullptr;
  windowSystem_.reset();
}

void TApplication::Initialize() {
  if (windowSystem_) return;
  try {
    windowSystem_ = platform::ConnectWindowSystem();
  } catch (const std::exception& error) {
    Fail(error.what());
  }
}

platform::WindowSystem& TApplication::WindowSystem() {
  if (!windowSystem_) throw EInvalidOperation("the application is not initialised");
  return *windowSystem_;
}

std::string TApplication::Title() const {
  return platform::ExecutableTitle();
}

// The first form added becomes the main one, whose closing ends the program. The form is inserted
// before it is loaded, so Finalize also frees it when loading fails.
void TApplication::AddForm(std::unique_ptr<TForm> form, const TPublished& published) {
  TForm& added = InsertComponent(std::move(form));
  added.SetHost(*this);
  if (!mainForm_) mainForm_ = &added;
  try {
    LoadForm(added, published, WindowSystem().Resource(FormResourceName(published.className)));
  } catch (const std::exception& error) {
    Fail(error.what());
  }
}

void TApplication::Run() {
  try {
    if (mainForm_) {
      mainForm_->Show();
      WindowSystem().Run();
    }
  } catch (const std::exception& error) {
    Fail(error.what());
  } catch (...) {
    Fail("Unknown error");
  }
  Finalize();
}

void TApplication::Terminate() {
  if (windowSystem_) windowSystem_->Quit();
}

void TApplication::FormClosed(TForm& form) {
  if (&form == mainForm_) Terminate();
}

void TApplication::HandleException(const std::string& message) {
  // A second error while the dialog is open, or one with no windowing system to show it, ends the
  // program at once.
  if (showingError_ || !windowSystem_) platform::Halt(kErrorExitCode);
  showingError_ = true;
  windowSystem_->ShowErrorDialog(Title(), ErrorDialogText(message),
                                 [this](platform::ErrorAnswer answer) {
                                   showingError_ = false;
                                   if (answer == platform::ErrorAnswer::Kill)
                                     platform::Halt(kErrorExitCode);
                                 });
}

// Reports the message before Finalize drops the windowing system.
void TApplication::Fail(const std::string& message) {
  SayWhyEnding(message);
  Finalize();
  platform::Halt(kErrorExitCode);
}

// Adds a full stop only where one is lacking: "Disk full" becomes "Disk full.", and an empty
// message becomes ".".
std::string ErrorDialogText(const std::string& message) {
  std::string text = message;
  if (text.empty() || text.back() != '.') text += '.';
  return text +
         "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";
}
