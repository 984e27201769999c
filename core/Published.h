// What a form class publishes to its form description: fields and handlers by name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "NotifyEvent.h"

class TComponent;
class TForm;

// What a form class shows its form description: the fields that receive the controls it
// creates and the methods its events may be bound to, by name.
struct TPublished {
  struct Field {
    std::string name;
    // Stores the control in the field; false when it is not of the field's class.
    std::function<bool(TForm& form, TComponent& control)> assign;
  };
  struct Method {
    std::string name;
    std::function<TNotifyEvent(TForm& form)> bind;
  };

  std::string className;
  std::vector<Field> fields;
  std::vector<Method> methods;
};

template <class FormClass, class ControlClass>
TPublished::Field PublishedField(std::string name, ControlClass* FormClass::*field) {
  return {std::move(name), [field](TForm& form, TComponent& control) {
            auto* typed = dynamic_cast<ControlClass*>(&control);
            if (typed) static_cast<FormClass&>(form).*field = typed;
            return typed != nullptr;
          }};
}

template <class FormClass>
TPublished::Method PublishedMethod(std::string name, void (FormClass::*method)(TObject*)) {
  return {std::move(name), [method](TForm& form) -> TNotifyEvent {
            auto* self = &static_cast<FormClass&>(form);
            return [self, method](TObject* Sender) { (self->*method)(Sender); };
          }};
}

// Specialised by each form class, beside its class declaration.
template <class FormClass>
const TPublished& PublishedOf();
