// The top-level window of the class library.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Control.h"
#include "FormHost.h"

// A top-level window. Left and Top place its outer top-left corner on the screen; Width and
// Height, like ClientWidth and ClientHeight, are the size of its client area.
class TForm : public TControl {
 public:
  ~TForm() override;

  std::string Caption;
  std::string LCLVersion;  // the version of the class library the description was written for

  // Given by the application that holds the form, before it is shown.
  void SetHost(TFormHost& host) { host_ = &host; }

  // Creates the native window and its controls on first use, then shows it.
  void Show();
  void Close();

  void AnnounceChanges() override;

  void InsertControl(TControl& control);
  const std::vector<TControl*>& Controls() const { return controls_; }

  bool SetProperty(std::string_view name, const TPropertyValue& value) override;

 private:
  static const TProperty<TForm> kProperties[];

  void CreateWindowHandle();

  TFormHost* host_ = nullptr;
  std::vector<TControl*> controls_;
  std::unique_ptr<platform::Window> handle_;
};
