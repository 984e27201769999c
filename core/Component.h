// Components: named objects that own and free other components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "NotifyEvent.h"
#include "PropertyValue.h"

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

// A component owns the components inserted into it and frees them, newest first, when it is
// freed itself.
class TComponent : public TObject {
 public:
  TComponent() = default;
  ~TComponent() override;

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  template <class T>
  T& InsertComponent(std::unique_ptr<T> component) {
    T& inserted = *component;
    Adopt(std::move(component));
    return inserted;
  }
  TComponent* FindComponent(std::string_view name) const;
  const std::vector<std::unique_ptr<TComponent>>& Components() const { return components_; }

  // Sets a property read from a form description; false when the class has no such property.
  virtual bool SetProperty(std::string_view name, const TPropertyValue& value);
  // Binds an event property (OnClick, ...) read from a form description; false when unknown.
  virtual bool SetEvent(std::string_view name, TNotifyEvent handler);

 protected:
  void DestroyComponents();

 private:
  void Adopt(std::unique_ptr<TComponent> component);

  TComponent* owner_ = nullptr;
  std::string name_;
  std::vector<std::unique_ptr<TComponent>> components_;
};
