// Applies a form description to a new form.
#include "FormLoader.h"

#include <algorithm>
#include <cctype>

#include "ClassRegistry.h"
#include "Control.h"
#include "Exception.h"
#include "Form.h"
#include "FormReader.h"

namespace {

// Goes through the description once, in the order of its text: the form's own name and properties,
// then its child objects, and last the check for fields left without an object. It changes the
// given form as it goes, so a fault thrown midway leaves what was already set or added.
class Loader {
 public:
  Loader(TForm& form, const TPublished& published) : form_(form), published_(published) {}

  void Load(const TObjectDescription& root) {
    if (root.className != published_.className) {
      Fail(root.line,
           "the description is of class " + root.className + ", not " + published_.className);
    }
    form_.SetName(root.name);
    SetProperties(form_, root);
    for (const auto& child : root.children) AddControl(child);
    // Runs after the last child is added, so a name not found now has no object. The root's line
    // is reported because a missing object has none.
    for (const auto& field : published_.fields) {
      if (!form_.FindComponent(field.name))
        Fail(root.line, "no object for the field " + field.name);
    }
  }

 private:
  void AddControl(const TObjectDescription& object) {
    auto control = CreateControlOfClass(object.className);
    if (!control) Fail(object.line, "unknown class " + object.className);
    // Tested before the new control is named and inserted, so the search cannot find that control
    // itself.
    if (form_.FindComponent(object.name) || object.name == form_.Name()) {
      Fail(object.line, "a second object named " + object.name);
    }
    if (!object.children.empty()) {
      Fail(object.children.front().line, "a " + object.className + " cannot hold other objects");
    }
    control->SetName(object.name);
    // The pointer is given away here; from now on only the returned reference may be used.
    TControl& added = form_.InsertComponent(std::move(control));
    form_.InsertControl(added);
    AssignField(object, added);
    SetProperties(added, object);
  }

  void AssignField(const TObjectDescription& object, TControl& control) {
    auto field = std::find_if(published_.fields.begin(), published_.fields.end(),
                              [&](const auto& f) { return f.name == object.name; });
    // An object without a published field of its name is accepted; only a field that refuses the
    // control's class is a fault.
    if (field != published_.fields.end() && !field->assign(form_, control)) {
      Fail(object.line, "the field " + object.name + " cannot hold a " + object.className);
    }
  }

  void SetProperties(TComponent& component, const TObjectDescription& object) {
    for (const auto& property : object.properties) {
      bool known = false;
      try {
        known = IsEvent(property.name) ? component.SetEvent(property.name, Handler(property))
                                       : component.SetProperty(property.name, property.value);
      } catch (const EFormError&) {
        // Handler's error already names its line; the general catch below is for conversion
        // errors, which lack one.
        throw;
      } catch (const std::exception& error) {
        Fail(property.line, property.name + ": " + error.what());
      }
      if (!known)
        Fail(property.line, "unknown property " + property.name + " of " + object.className);
    }
  }

  // "OnClick" is an event, while "On" and "Online" are ordinary properties. The size test comes
  // first because it guards name[2].
  static bool IsEvent(std::string_view name) {
    return name.size() > 2 && name.starts_with("On") &&
           std::isupper(static_cast<unsigned char>(name[2]));
  }

  // The bound handler keeps a pointer to the form, so the form must outlive it.
  TNotifyEvent Handler(const TObjectDescription::Property& property) {
    const std::string& name = property.value.AsIdentifier();
    for (const auto& method : published_.methods) {
      if (method.name == name) return method.bind(form_);
    }
    Fail(property.line, "unknown handler " + name + " for " + property.name);
  }

  [[noreturn]] static void Fail(int line, const std::string& what) {
    throw EFormError("line " + std::to_string(line) + ": " + what);
  }

  TForm& form_;
  const TPublished& published_;
};

}  // namespace

std::string FormResourceName(std::string_view className) {
  std::string name(className);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

void LoadForm(TForm& form, const TPublished& published, std::string_view description) {
  try {
    Loader(form, published).Load(ReadFormDescription(description));
  } catch (const EFormError& error) {
    throw EFormError("form description " + FormResourceName(published.className) + ", " +
                     error.what());
  }
}
