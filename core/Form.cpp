// The form: its properties, its controls and its native window.
#include "Form.h"

#include <algorithm>

#include "Exception.h"

// Width and Height are the client area's size already, so ClientWidth and ClientHeight set them.
const TProperty<TForm> TForm::kProperties[] = {
    {"Caption", StoreString<TForm, &TForm::Caption>},
    {"ClientWidth", StoreIntegerIn<TForm, &TForm::Width, 0, kMostSize>},
    {"ClientHeight", StoreIntegerIn<TForm, &TForm::Height, 0, kMostSize>},
    {"LCLVersion", StoreString<TForm, &TForm::LCLVersion>},
};

TForm::~TForm() {
  // The controls' native handles live inside the window's: free them first.
  DestroyComponents();
}

void TForm::InsertControl(TControl& control) {
  control.SetParent(this);
  controls_.push_back(&control);
}

void TForm::AnnounceChanges() {
  for (TControl* control : controls_) control->AnnounceChanges();
}

void TForm::Show() {
  if (!handle_) CreateWindowHandle();
  handle_->Show();
}

void TForm::Close() {
  if (host_) host_->FormClosed(*this);
}

void TForm::CreateWindowHandle() {
  if (!host_) throw EInvalidOperation("a form is shown by the application that holds it");
  TFormHost& host = *host_;
  handle_ = host.WindowSystem().NewWindow({Caption, {Left, Top}, {Width, Height}, [this, &host] {
                                             DeliverEvent(host, [this] { Close(); });
                                           }});
  // Native controls take part in keyboard navigation in creation order.
  std::vector<TControl*> byTabOrder = controls_;
  std::stable_sort(byTabOrder.begin(), byTabOrder.end(),
                   [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (TControl* control : byTabOrder) control->CreateHandle(*handle_, host);
}

bool TForm::SetProperty(std::string_view name, const TPropertyValue& value) {
  return SetFromTable(kProperties, *this, name, value) || TControl::SetProperty(name, value);
}
