// The page's entry for clicks, and the error dialog that waits for the end of one.
#include "PageClick.h"

#include <emscripten/emscripten.h>

#include <optional>
#include <utility>

#include "WebPage.h"
#include "WebWindow.h"

namespace {

struct Question {
  std::string title;
  std::string text;
  std::function<void(platform::ErrorAnswer)> answered;
};

std::optional<Question> pending;
bool clickUnderWay = false;

}  // namespace

// The page calls this for a click on a button, with the button's function. Once the function
// has returned, it opens the error dialog the click's handler asked for, if any, and waits,
// suspended, for the answer. Only here does the program wait: the program's own functions have
// returned by then, so this is the one function the build must be able to suspend
// (web/backend.cmake).
extern "C" EMSCRIPTEN_KEEPALIVE void coordinates_click(void* target) {
  clickUnderWay = true;
  (*static_cast<std::function<void()>*>(target))();
  clickUnderWay = false;
  if (!pending) return;
  Question question = std::move(*pending);
  pending.reset();
  // The picture repaints while the dialog waits, with the text of what is drawn so far.
  web::PublishImageTexts();
  bool ok = coordinates_error_dialog(question.title.c_str(), question.text.c_str()) != 0;
  question.answered(ok ? platform::ErrorAnswer::Ignore : platform::ErrorAnswer::Kill);
}

namespace web {

void AskOnceHandled(std::string title, std::string text,
                    std::function<void(platform::ErrorAnswer)> answered) {
  if (!clickUnderWay) {
    answered(platform::ErrorAnswer::Kill);
    return;
  }
  pending = Question{std::move(title), std::move(text), std::move(answered)};
}

}  // namespace web
