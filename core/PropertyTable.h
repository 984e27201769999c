// The tables that say what a form description may set on each class: one {name, setter} a line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "Exception.h"
#include "NotifyEvent.h"
#include "PropertyValue.h"

// A property of Class that a form description sets by name.
template <class Class>
struct TProperty {
  std::string_view name;
  void (*set)(Class& object, const TPropertyValue& value);
};

// An event property (OnClick, ...) of Class that a form description binds to a handler by name.
template <class Class>
struct TEventProperty {
  std::string_view name;
  void (*set)(Class& object, TNotifyEvent handler);
};

// Setters for the properties that are a field of the object, stored as written.
// A stored integer that must lie in [Least, Most]; one outside is an error naming the value.
template <class Class, auto Field, int Least, int Most>
void StoreIntegerIn(Class& object, const TPropertyValue& value) {
  int integer = value.AsInteger();
  if (integer < Least || integer > Most) {
    throw EConvertError(std::to_string(integer) + " is outside " + std::to_string(Least) + " to " +
                        std::to_string(Most));
  }
  object.*Field = integer;
}
template <class Class, auto Field>
void StoreString(Class& object, const TPropertyValue& value) {
  object.*Field = value.AsString();
}
template <class Class, auto Field>
void StoreHandler(Class& object, TNotifyEvent handler) {
  object.*Field = std::move(handler);
}

// Sets the entry of the table with that name; false when the table has none, so that the class
// can hand the name on to its base class's table.
template <class Entry, std::size_t N, class Class, class Value>
bool SetFromTable(const Entry (&table)[N], Class& object, std::string_view name, Value&& value) {
  for (const Entry& entry : table) {
    if (entry.name == name) {
      entry.set(object, std::forward<Value>(value));
      return true;
    }
  }
  return false;
}
