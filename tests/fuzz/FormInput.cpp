/*
 * Runs a text through the form reader, then through the loader onto a fresh form, and turns an
 * EFormError from either into an outcome. Along the way it checks the wording of those errors and
 * the state of a built form; a failed check throws std::logic_error, which leaves BuildFormFrom as
 * a failure and not as a rejection.
 */
#include "FormInput.h"

#include <cctype>
#include <stdexcept>

#include "Unit1/Unit1.h"
#include "core/Exception.h"
#include "core/FormLoader.h"
#include "core/FormReader.h"

namespace {

void Require(bool condition, const char* what) {
  if (!condition) throw std::logic_error(what);
}

// "line N: what", with N a decimal number and something after it.
bool NamesALine(std::string_view message) {
  if (!message.starts_with("line ")) return false;
  message.remove_prefix(5);
  std::size_t digits = 0;
  while (digits < message.size() && std::isdigit(static_cast<unsigned char>(message[digits]))) {
    ++digits;
  }
  return digits > 0 && message.substr(digits).starts_with(": ") && message.size() > digits + 2;
}

// What every built form holds, whatever the description said.
void CheckBuilt(const TForm1& form) {
  Require(form.Button1 && form.Button2 && form.Image1, "a published field is left empty");
  Require(form.Button1 != form.Button2, "both button fields hold the same control");
  for (const auto& component : form.Components()) {
    Require(component->Owner() == &form, "a control is not owned by the form");
    const auto* control = dynamic_cast<const TControl*>(component.get());
    Require(control && control->Parent() == &form, "a control is not placed on the form");
  }
  // Every component is a control on this form by now, so equal counts rule out an extra, unowned
  // control.
  Require(form.Controls().size() == form.Components().size(), "controls and components differ");
  Require(!form.Image1->HasPicture(), "loading gave the image a picture");
}

}  // namespace

FormOutcome BuildFormFrom(std::string_view text) {
  try {
    // Read alone first, with the result dropped, so that reader errors, which start at "line", are
    // told from the loader's prefixed ones.
    ReadFormDescription(text);
  } catch (const EFormError& error) {
    Require(NamesALine(error.what()), "a reader error does not name its line");
    return {false, error.what()};
  }
  TForm1 form;
  try {
    LoadForm(form, PublishedOf<TForm1>(), text);
  } catch (const EFormError& error) {
    std::string_view message = error.what();
    const std::string prefix =
        "form description " + FormResourceName(PublishedOf<TForm1>().className) + ", ";
    // The prefix test comes first because substr would throw on a message shorter than the prefix.
    Require(message.starts_with(prefix) && NamesALine(message.substr(prefix.size())),
            "a loader error does not name the resource and line");
    return {false, error.what()};
  }
  CheckBuilt(form);
  return {true, {}};
}
