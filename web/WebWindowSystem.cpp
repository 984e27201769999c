// The application on a page: the browser's own event loop is the message loop.
#include <emscripten/emscripten.h>

#include "PageClick.h"
#include "WebPage.h"
#include "WebResources.h"
#include "WebWindow.h"
#include "core/Exception.h"

namespace {

class WebWindowSystem final : public platform::WindowSystem {
 public:
  std::unique_ptr<platform::Window> NewWindow(const platform::WindowParams& params) override {
    return std::make_unique<WebWindow>(params);
  }

  // Leaves main at once without unwinding: the forms stay alive and the page delivers each
  // click from its own event loop. Suspending main here instead would never resume it.
  void Run() override { emscripten_exit_with_live_runtime(); }

  // A page cannot close itself; the program ends as it would on a desktop and says so.
  void Quit() override { platform::Halt(0); }

  // A page cannot wait inside the handler that failed: the dialog opens once it has returned.
  void ShowErrorDialog(const std::string& title, const std::string& text,
                       std::function<void(platform::ErrorAnswer)> answered) override {
    web::AskOnceHandled(title, text, std::move(answered));
  }

  std::string Resource(std::string_view name) override { return web::CarriedResource(name); }
};

}  // namespace

namespace platform {
std::unique_ptr<WindowSystem> ConnectWindowSystem() {
  if (!coordinates_page_available()) throw Exception("no page to show the window in");
  return std::make_unique<WebWindowSystem>();
}
}  // namespace platform
