// The application object: start-up, the message loop and the errors that escape handlers.
#pragma once

#include <memory>
#include <string>

#include "Component.h"
#include "Form.h"
#include "FormHost.h"
#include "Platform.h"
#include "Published.h"

// The application object: owns the forms and the connection to the windowing system, runs the
// message loop and handles the errors that escape event handlers. It is the host of its forms.
class TApplication : public TComponent, public TFormHost {
 public:
  // Connects to the windowing system; without one, says so on stderr and ends with code 1.
  void Initialize();
  // Creates a form from the form description the executable carries for its class and stores it
  // in Reference. The first form created is the main form. A description that cannot be applied
  // is reported on stderr and ends the program with code 1.
  template <class FormClass>
  void CreateForm(FormClass*& Reference) {
    auto form = std::make_unique<FormClass>();
    Reference = form.get();
    AddForm(std::move(form), PublishedOf<FormClass>());
  }
  // Shows the main form, processes messages until it closes, then finalises. A failure of the
  // windowing system on the way (a window or control it cannot make) is reported on stderr and
  // ends the program with code 1, finalised all the same.
  void Run();
  // Frees the forms, then the connection to the windowing system. The toolkit cannot be torn
  // down from static destructors, so this runs at the end of Run (tests call it themselves).
  void Finalize();
  void Terminate();

  // The executable's file name without directory and extension: the title is never set.
  std::string Title() const;
  TForm* MainForm() const { return mainForm_; }

  // Shows the error dialog; Cancel, or a second error while it is open, ends the program.
  void HandleException(const std::string& message) override;
  void FormClosed(TForm& form) override;

  platform::WindowSystem& WindowSystem() override;

 private:
  void AddForm(std::unique_ptr<TForm> form, const TPublished& published);
  // Says what failed in one line on stderr, finalises and ends the program with code 1.
  [[noreturn]] void Fail(const std::string& message);

  std::unique_ptr<platform::WindowSystem> windowSystem_;
  TForm* mainForm_ = nullptr;
  bool showingError_ = false;
};

extern TApplication Application;

// The text of the error dialog for an error with this message.
std::string ErrorDialogText(const std::string& message);
