// The Win32 connection to the windowing system: start-up, message loop, error dialog, resources.
#include "WinApi.h"

#include <commctrl.h>

#include <algorithm>

#include "MessageFont.h"
#include "Utf16.h"
#include "Win32Image.h"
#include "Win32Window.h"
#include "core/Exception.h"

namespace {

class Win32WindowSystem final : public platform::WindowSystem {
 public:
  Win32WindowSystem() : instance_(GetModuleHandleW(nullptr)) {
    // The locale of the thread that owns the windows: the language of their texts. The thread's
    // user-interface language stays the system's, so that the error dialog's buttons are too.
    std::wstring language = ToUtf16(platform::kTextLanguage);
    if (LCID locale = LocaleNameToLCID(language.c_str(), 0)) SetThreadLocale(locale);
    // The buttons in the current visual style: common controls 6, which the manifest asks for.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    if (!InitCommonControlsEx(&controls)) throw Exception("cannot load the common controls");
    if (!Win32Window::Register(instance_) || !Win32Image::Register(instance_)) {
      Unregister();
      throw Exception("cannot register the window classes");
    }
    font_ = CreateMessageFont(scale_);
    if (!font_) {
      Unregister();
      throw Exception("cannot make the message font");
    }
  }

  ~Win32WindowSystem() override {
    Unregister();
    if (font_) DeleteObject(font_);
  }

  std::unique_ptr<platform::Window> NewWindow(const platform::WindowParams& params) override {
    auto window = std::make_unique<Win32Window>(params, scale_, font_);
    if (!mainWindow_) mainWindow_ = window->Handle();
    return window;
  }

  void Run() override {
    MSG message;
    for (;;) {
      BOOL got = GetMessageW(&message, nullptr, 0, 0);
      if (got == 0) return;  // WM_QUIT
      if (got == -1) {
        throw Exception("cannot read the message queue (error " + std::to_string(GetLastError()) +
                        ")");
      }
      // Tab, the arrow keys, Enter and Escape are the dialog manager's.
      HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
      if (Win32Window::IsFormWindow(root) && IsDialogMessageW(root, &message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }

  void Quit() override { PostQuitMessage(0); }

  void ShowErrorDialog(const std::string& title, const std::string& text,
                       std::function<void(platform::ErrorAnswer)> answered) override {
    HWND owner = IsWindow(mainWindow_) ? mainWindow_ : nullptr;
    // Its lines end in "\r", the line end this message box has always shown and copied.
    std::string lines = text;
    std::replace(lines.begin(), lines.end(), '\n', '\r');
    int answer = MessageBoxW(owner, ToUtf16(lines).c_str(), ToUtf16(title).c_str(),
                             MB_ICONERROR | MB_OKCANCEL | MB_DEFBUTTON1);
    answered(answer == IDOK ? platform::ErrorAnswer::Ignore : platform::ErrorAnswer::Kill);
  }

  std::string Resource(std::string_view name) override {
    HRSRC found = FindResourceW(nullptr, ToUtf16(name).c_str(), RT_RCDATA);
    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) throw Exception("the executable carries no resource " + std::string(name));
    return std::string(static_cast<const char*>(data), SizeofResource(nullptr, found));
  }

 private:
  void Unregister() {
    Win32Image::Unregister(instance_);
    Win32Window::Unregister(instance_);
  }

  HINSTANCE instance_;
  // The DPI the program is told at start; its window keeps that scale for its whole life.
  DesignScale scale_ = DesignScale::OfScreen();
  HFONT font_ = nullptr;
  HWND mainWindow_ = nullptr;
};

}  // namespace

namespace platform {
std::unique_ptr<WindowSystem> ConnectWindowSystem() {
  return std::make_unique<Win32WindowSystem>();
}
}  // namespace platform
