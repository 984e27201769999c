/*
 * Puts one text through reading alone, then loading into a fresh form, then checks of what was
 * built. An EFormError from either of the first two stages becomes a returned outcome, but only
 * after its wording has been checked. A broken expectation throws std::logic_error, which nothing
 * here catches, so it reaches the caller.
 */
#include "FormInput.h"

#include <cctype>
#include <stdexcept>

#include "Unit1/Unit1.h"
#include "core/DrawnLabels.h"
#include "core/Exception.h"
#include "core/FormLoader.h"
#include "core/FormReader.h"
#include "core/FrameRule.h"

namespace {

void Require(bool condition, const char* what) {
  if (!condition) throw std::logic_error(what);
}

// "line N: what", with N a decimal number and something after it.
bool NamesALine(std::string_view message) {
  if (!message.starts_with("line ")) return false;
  message.remove_prefix(5);
  std::size_t digits = 0;
  // std::isdigit is undefined for a negative char, hence the cast.
  while (digits < message.size() && std::isdigit(static_cast<unsigned char>(message[digits]))) {
    ++digits;
  }
  return digits > 0 && message.substr(digits).starts_with(": ") && message.size() > digits + 2;
}

// Every place and size in the window systems' range, and core's geometry over them: the labels
// and frames of a picture the image's size drawn at each control's corners.
void CheckGeometry(const TForm1& form) {
  const TSize picture{form.Image1->Width, form.Image1->Height};
  TDrawnLabels labels(picture);
  auto inRange = [](const TBounds& b) {
    return b.Left >= kLeastPlace && b.Left <= kMostPlace && b.Top >= kLeastPlace &&
           b.Top <= kMostPlace && b.Width >= 0 && b.Width <= kMostSize && b.Height >= 0 &&
           b.Height <= kMostSize;
  };
  Require(inRange(form.BoundsRect()), "the form's place or size is out of range");
  for (const TControl* control : form.Controls()) {
    const TBounds b = control->BoundsRect();
    Require(inRange(b), "a control's place or size is out of range");
    // The range check comes first, so these sums are taken only from bounded values.
    const int right = b.Left + b.Width, bottom = b.Top + b.Height;
    labels.Filled(b.Left, b.Top, right, bottom);
    labels.Drawn({right, bottom}, "-150");
    // The result is dropped: the call counts for the arithmetic it runs on these corners.
    FrameShowsBeyondFill(b.Left, b.Top, right, bottom, b.Width, picture);
  }
  // Every text is given the picture's size, so no font has to be asked.
  labels.Visible([&](std::string_view) { return picture; });
}

// What every built form holds, whatever the description said.
void CheckBuilt(const TForm1& form) {
  // Must precede CheckGeometry, which dereferences Image1.
  Require(form.Button1 && form.Button2 && form.Image1, "a published field is left empty");
  Require(form.Button1 != form.Button2, "both button fields hold the same control");
  for (const auto& component : form.Components()) {
    Require(component->Owner() == &form, "a control is not owned by the form");
    const auto* control = dynamic_cast<const TControl*>(component.get());
    Require(control && control->Parent() == &form, "a control is not placed on the form");
  }
  Require(form.Controls().size() == form.Components().size(), "controls and components differ");
  Require(!form.Image1->HasPicture(), "loading gave the image a picture");
  CheckGeometry(form);
}

}  // namespace

FormOutcome BuildFormFrom(std::string_view text) {
  try {
    // The result is dropped: a reader error is checked here in its bare form, without the resource
    // name expected in front of a loader error.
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
    // The && keeps substr from throwing std::out_of_range on a message shorter than the prefix.
    Require(message.starts_with(prefix) && NamesALine(message.substr(prefix.size())),
            "a loader error does not name the resource and line");
    return {false, error.what()};
  }
  CheckBuilt(form);
  return {true, {}};
}
