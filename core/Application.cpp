// The application object and DeliverEvent, the one place where errors escaping handlers are caught.
#include "Application.h"

#include <cstdio>

#include "Exception.h"
#include "FormLoader.h"

TApplication Application;

void TApplication::Finalize() {
  // Forms hold native handles: free them while the windowing system is still connected.
  DestroyComponents();
  mainForm_ = nullptr;
  platform_.reset();
}

void TApplication::Initialize() {
  if (platform_) return;
  try {
    platform_ = platform::CreateApplication();
  } catch (const std::exception& error) {
    Fail(error.what());
  }
}

platform::Application& TApplication::Platform() {
  if (!platform_) throw EInvalidOperation("the application is not initialised");
  return *platform_;
}

std::string TApplication::Title() const {
  return platform::ExecutableTitle();
}

void TApplication::AddForm(std::unique_ptr<TForm> form, const TPublished& published) {
  TForm& added = InsertComponent(std::move(form));
  if (!mainForm_) mainForm_ = &added;
  try {
    LoadForm(added, published, Platform().Resource(FormResourceName(published.className)));
  } catch (const std::exception& error) {
    Fail(error.what());
  }
}

void TApplication::Run() {
  if (!mainForm_) return;
  mainForm_->Show();
  Platform().Run();
  Finalize();
}

void TApplication::Terminate() {
  if (platform_) platform_->Quit();
}

void TApplication::FormClosed(TForm& form) {
  if (&form == mainForm_) Terminate();
}

void TApplication::HandleException(const std::string& message) {
  if (showingError_ || !platform_) platform::Halt(kErrorExitCode);
  showingError_ = true;
  platform::ErrorAnswer answer = platform_->ShowErrorDialog(Title(), ErrorDialogText(message));
  showingError_ = false;
  if (answer == platform::ErrorAnswer::Kill) platform::Halt(kErrorExitCode);
}

void TApplication::Fail(const std::string& message) const {
  std::fprintf(stderr, "%s: %s\n", Title().c_str(), message.c_str());
  platform::Halt(kErrorExitCode);
}

std::string ErrorDialogText(const std::string& message) {
  std::string text = message;
  if (text.empty() || text.back() != '.') text += '.';
  return text +
         "\r\rPress OK to ignore and risk data corruption.\rPress Cancel to kill the program.";
}

void DeliverEvent(const std::function<void()>& handler) noexcept {
  try {
    handler();
  } catch (const std::exception& error) {
    Application.HandleException(error.what());
  } catch (...) {
    Application.HandleException("Unknown error");
  }
}
