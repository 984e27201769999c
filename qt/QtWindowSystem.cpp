// The Qt connection to the windowing system: start-up, message loop, error dialog, resources.
#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "DesignFont.h"
#include "DisplayDepth.h"
#include "DisplayMessages.h"
#include "QtWindow.h"
#include "WaylandTeardown.h"
#include "core/Exception.h"
#include "core/FatalError.h"

namespace {

// Qt ends the process when it finds no windowing system; say why in one line instead, without
// the warnings that led up to it. Every other message of the start-up is held and handed on once
// the toolkit is up and the display deep enough (a display refused is one line, too).
struct HeldMessage {
  QtMsgType type;
  std::string file, function, category;
  int line;
  QString text;
};
// Qt's Wayland event thread, started while they are held, can log too.
std::mutex heldMessagesMutex;
std::vector<HeldMessage> heldMessages;
void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if (type == QtFatalMsg) EndWithError(NoDisplayMessage());
  auto text = [](const char* value) { return std::string(value ? value : ""); };
  std::lock_guard<std::mutex> lock(heldMessagesMutex);
  heldMessages.push_back({type, text(context.file), text(context.function), text(context.category),
                          context.line, message});
}

// Qt's display plugins call exit() when the connection to the display breaks. Static destructors
// would then tear the toolkit down under live windows and crash, so end at once instead.
// The main thread and Qt's Wayland event thread can both find the connection gone at the same
// moment: the first says so and ends the process; any other waits in call_once until it has.
std::atomic<bool> toolkitAlive = false;
std::once_flag displayLost;
void EndIfToolkitAlive() {
  if (!toolkitAlive) return;
  std::call_once(displayLost, [] { EndWithError("the connection to the display was lost"); });
}

// The Wayland plugin ends the process with _exit when the compositor goes away, so exit
// handlers never run: catch its last warning instead.
QtMessageHandler forwardedMessages = nullptr;
void RunningMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if (toolkitAlive && IsLostCompositorWarning(message)) EndIfToolkitAlive();
  if (forwardedMessages) forwardedMessages(type, context, message);
}

class QtWindowSystem final : public platform::WindowSystem {
 public:
  QtWindowSystem() {
    QtMessageHandler previous = qInstallMessageHandler(StartupMessageHandler);
    app_ = std::make_unique<QApplication>(argc_, argv_);
    forwardedMessages = previous;
    qInstallMessageHandler(RunningMessageHandler);
    EndIfDisplayTooShallow();
    UseDesignFont();
    // What AT-SPI reports as the application's locale (Qt 6.4 has no language per object).
    QLocale::setDefault(QLocale(QString::fromLatin1(platform::kTextLanguage)));
    app_->setQuitOnLastWindowClosed(false);
    static const bool registered = std::atexit(EndIfToolkitAlive) == 0;
    toolkitAlive = registered;
    // Up and able to draw: what Qt said on the way is seen now.
    std::vector<HeldMessage> said;
    {
      std::lock_guard<std::mutex> lock(heldMessagesMutex);
      said = std::exchange(heldMessages, {});
    }
    for (const HeldMessage& held : said) {
      QMessageLogContext context(held.file.c_str(), held.line, held.function.c_str(),
                                 held.category.c_str());
      RunningMessageHandler(held.type, context, held.text);
    }
  }
  ~QtWindowSystem() override {
    toolkitAlive = false;
    // Qt 6.4's Wayland display, torn down at exit, can wait for ever on its event thread (see
    // qt/WaylandTeardown.h); the forms are freed by now and the compositor frees the rest.
    if (WaylandTeardownCanHang()) platform::Halt(0);
  }

  std::unique_ptr<platform::Window> NewWindow(const platform::WindowParams& params) override {
    auto window = std::make_unique<QtWindow>(params);
    if (!mainWindow_) mainWindow_ = window->TopLevel();
    return window;
  }

  void Run() override { app_->exec(); }
  void Quit() override { app_->quit(); }

  void ShowErrorDialog(const std::string& title, const std::string& text,
                       std::function<void(platform::ErrorAnswer)> answered) override {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(title.c_str()),
                    QString::fromUtf8(text.c_str()), QMessageBox::Ok | QMessageBox::Cancel,
                    mainWindow_);
    // A message that looks like markup is still shown as it is, line breaks and all.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    answered(box.exec() == QMessageBox::Ok ? platform::ErrorAnswer::Ignore
                                           : platform::ErrorAnswer::Kill);
  }

  std::string Resource(std::string_view name) override {
    QFile file(":/resources/" +
               QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    if (!file.open(QIODevice::ReadOnly)) {
      throw Exception("the executable carries no resource " + std::string(name));
    }
    return file.readAll().toStdString();
  }

 private:
  std::string argv0_ = platform::ExecutableTitle();
  int argc_ = 1;
  char* argv_[2] = {argv0_.data(), nullptr};
  std::unique_ptr<QApplication> app_;
  QPointer<QWidget> mainWindow_;  // the first window made: the error dialog's parent
};

}  // namespace

namespace platform {
std::unique_ptr<WindowSystem> ConnectWindowSystem() {
  return std::make_unique<QtWindowSystem>();
}
}  // namespace platform
