// Writes the main form's window as the page's HTML, at build time (web build only): the form
// loaded as the program loads it, onto a window system that writes elements instead of making them.
#include <cstdio>
#include <exception>
#include <memory>

#include "Unit1/Unit1.h"
#include "core/FormHost.h"
#include "core/FormLoader.h"
#include "web/MarkupWindowSystem.h"

namespace {

// The form's host while it is written: nothing runs, closes or fails at an event.
class MarkupHost final : public TFormHost {
 public:
  MarkupHost() : system_(web::NewMarkupWindowSystem()) {}
  platform::WindowSystem& WindowSystem() override { return *system_; }
  void FormClosed(TForm&) override {}
  void HandleException(const std::string&) override {}

 private:
  std::unique_ptr<platform::WindowSystem> system_;
};

}  // namespace

int main() {
  try {
    MarkupHost host;
    TForm1 form;
    form.SetHost(host);
    LoadForm(form, PublishedOf<TForm1>(),
             host.WindowSystem().Resource(FormResourceName(PublishedOf<TForm1>().className)));
    form.Show();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "form-markup: %s\n", error.what());
    return 1;
  }
  return 0;
}
