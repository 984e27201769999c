// The properties every control takes from a form description: its place and size.
#include "Control.h"

const TProperty<TControl> TControl::kProperties[] = {
    {"Left", StoreInteger<TControl, &TControl::Left>},
    {"Top", StoreInteger<TControl, &TControl::Top>},
    {"Width", StoreInteger<TControl, &TControl::Width>},
    {"Height", StoreInteger<TControl, &TControl::Height>},
};

bool TControl::SetProperty(std::string_view name, const TPropertyValue& value) {
  return SetFromTable(kProperties, *this, name, value) || TComponent::SetProperty(name, value);
}
