// The properties every control takes from a form description: its place and size.
#include "Control.h"

const TProperty<TControl> TControl::kProperties[] = {
    {"Left", StoreIntegerIn<TControl, &TControl::Left, kLeastPlace, kMostPlace>},
    {"Top", StoreIntegerIn<TControl, &TControl::Top, kLeastPlace, kMostPlace>},
    {"Width", StoreIntegerIn<TControl, &TControl::Width, 0, kMostSize>},
    {"Height", StoreIntegerIn<TControl, &TControl::Height, 0, kMostSize>},
};

bool TControl::SetProperty(std::string_view name, const TPropertyValue& value) {
  return SetFromTable(kProperties, *this, name, value) || TComponent::SetProperty(name, value);
}
