// Components: ownership, lookup by name, and no properties of their own.
#include "Component.h"

TComponent::~TComponent() {
  DestroyComponents();
}

void TComponent::Adopt(std::unique_ptr<TComponent> component) {
  component->owner_ = this;
  components_.push_back(std::move(component));
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  for (const auto& component : components_) {
    if (component->Name() == name) return component.get();
  }
  return nullptr;
}

bool TComponent::SetProperty(std::string_view /*name*/, const TPropertyValue& /*value*/) {
  return false;
}

bool TComponent::SetEvent(std::string_view /*name*/, TNotifyEvent /*handler*/) {
  return false;
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) components_.pop_back();
}
