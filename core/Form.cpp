#include "Form.h"

#include <algorithm>

#include "Application.h"

TForm::~TForm() {
  // The controls' native handles live inside the window's: free them first.
  DestroyComponents();
}

void TForm::InsertControl(TControl& control) {
  control.SetParent(this);
  controls_.push_back(&control);
}

void TForm::Show() {
  if (!handle_) CreateWindowHandle();
  handle_->Show();
}

void TForm::Close() {
  Application.FormClosed(*this);
}

void TForm::CreateWindowHandle() {
  handle_ = Application.Platform().NewWindow(
      {Caption, {Left, Top}, {Width, Height}, [this] { DeliverEvent([this] { Close(); }); }});
  // Native controls take part in keyboard navigation in creation order.
  std::vector<TControl*> byTabOrder = controls_;
  std::stable_sort(byTabOrder.begin(), byTabOrder.end(),
                   [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (TControl* control : byTabOrder) control->CreateHandle(*handle_);
}

bool TForm::SetProperty(std::string_view name, const TPropertyValue& value) {
  if (name == "Caption") {
    Caption = value.AsString();
  } else if (name == "ClientWidth") {
    Width = value.AsInteger();
  } else if (name == "ClientHeight") {
    Height = value.AsInteger();
  } else if (name == "LCLVersion") {
    LCLVersion = value.AsString();
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}
