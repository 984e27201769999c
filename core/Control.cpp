#include "Control.h"

bool TControl::SetProperty(std::string_view name, const TPropertyValue& value) {
  if (name == "Left") {
    Left = value.AsInteger();
  } else if (name == "Top") {
    Top = value.AsInteger();
  } else if (name == "Width") {
    Width = value.AsInteger();
  } else if (name == "Height") {
    Height = value.AsInteger();
  } else {
    return TComponent::SetProperty(name, value);
  }
  return true;
}
