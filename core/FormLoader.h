// Applies a form description to a new form.
#pragma once

#include <string>
#include <string_view>

#include "Published.h"

class TForm;

// The name of the resource that holds the form description of a form class: "TFORM1" for TForm1.
// The build embeds each description under this name (coordinates_embed_form,
// cmake/EmbedForm.cmake).
std::string FormResourceName(std::string_view className);

// Applies a form description to a new form: sets the form's properties, creates its controls by
// class name, stores them in the published fields of the same name and binds their events to the
// published methods named. Throws EFormError naming the line of the first fault.
void LoadForm(TForm& form, const TPublished& published, std::string_view description);
