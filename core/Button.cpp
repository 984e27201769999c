#include "Button.h"

#include "Exception.h"

void TButton::Click() {
  if (OnClick) OnClick(this);
}

void TButton::CreateHandle(platform::Window& window) {
  handle_ =
      window.CreateButton({Caption, BoundsRect(), [this] { DeliverEvent([this] { Click(); }); }});
}

bool TButton::SetProperty(std::string_view name, const TPropertyValue& value) {
  if (name == "Caption") {
    Caption = value.AsString();
  } else if (name == "TabOrder") {
    tabOrder_ = value.AsInteger();
    if (tabOrder_ < 0) throw EConvertError("a tab order cannot be negative");
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

bool TButton::SetEvent(std::string_view name, TNotifyEvent handler) {
  if (name != "OnClick") return TControl::SetEvent(name, std::move(handler));
  OnClick = std::move(handler);
  return true;
}
