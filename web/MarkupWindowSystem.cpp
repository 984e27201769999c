// A window system that writes each window it is asked for as the page's HTML, at build time:
// its window and controls become elements, placed as web/library.js places the program's own.
#include "MarkupWindowSystem.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "WebResources.h"

namespace web {
namespace {

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// The places and sizes as web/library.js writes them into an element's style.
std::string Box(const TBounds& b) {
  return "left: " + std::to_string(b.Left) + "px; top: " + std::to_string(b.Top) +
         "px; width: " + std::to_string(b.Width) + "px; height: " + std::to_string(b.Height) + "px";
}

class MarkupButton final : public platform::Button {};

class MarkupImage final : public platform::Image {
 public:
  void SetPicture(platform::Surface*) override {}
  void SetAccessibleText(std::function<platform::AccessibleText()>) override {}
  void Announce() override {}

 private:
  void RequestRepaint() override {}
};

// The elements in the order the program makes them, which is the keyboard's order.
class MarkupWindow final : public platform::Window {
 public:
  explicit MarkupWindow(const platform::WindowParams& params) : params_(params) {}

  std::unique_ptr<platform::Button> CreateButton(const platform::ButtonParams& params) override {
    // The font is the one web/library.js gives every button (Page.font).
    controls_ += "<button type=\"button\" style=\"" + Box(params.bounds) +
                 "; font: 12px system-ui, sans-serif\">" + Escaped(params.caption) + "</button>\n";
    return std::make_unique<MarkupButton>();
  }

  std::unique_ptr<platform::Image> CreateImage(const TBounds& bounds) override {
    controls_ += "<canvas class=\"coordinates-image\" role=\"img\" width=\"" +
                 std::to_string(bounds.Width) + "\" height=\"" + std::to_string(bounds.Height) +
                 "\" style=\"" + Box(bounds) + "\"></canvas>\n";
    return std::make_unique<MarkupImage>();
  }

  // The first line is the caption, for the page's title; the rest the client area.
  void Show() override {
    std::printf(
        "%s\n<div class=\"coordinates-window\" style=\"width: %dpx; height: %dpx\">\n%s</div>\n",
        Escaped(params_.caption).c_str(), params_.clientSize.Width, params_.clientSize.Height,
        controls_.c_str());
  }

 private:
  platform::WindowParams params_;
  std::string controls_;
};

class MarkupWindowSystem final : public platform::WindowSystem {
 public:
  std::unique_ptr<platform::Window> NewWindow(const platform::WindowParams& params) override {
    return std::make_unique<MarkupWindow>(params);
  }
  void Run() override {}
  void Quit() override {}
  void ShowErrorDialog(const std::string&, const std::string&,
                       std::function<void(platform::ErrorAnswer)>) override {}
  std::string Resource(std::string_view name) override { return CarriedResource(name); }
};

}  // namespace

std::unique_ptr<platform::WindowSystem> NewMarkupWindowSystem() {
  return std::make_unique<MarkupWindowSystem>();
}

}  // namespace web
