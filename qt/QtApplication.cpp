// The Qt connection to the windowing system: start-up, message loop, error dialog, resources.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "QtWindow.h"
#include "core/Exception.h"

namespace {

// Qt ends the process when it finds no windowing system; say why in one line instead.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  const char* display = std::getenv("DISPLAY");
  if (display && *display) {
    std::fprintf(stderr, "%s: cannot connect to the display %s\n",
                 platform::ExecutableTitle().c_str(), display);
  } else {
    std::fprintf(stderr, "%s: no display to connect to (DISPLAY is not set)\n",
                 platform::ExecutableTitle().c_str());
  }
  platform::Halt(1);
}

// Qt's display plugins call exit() when the connection to the display breaks. Static destructors
// would then tear the toolkit down under live windows and crash, so end at once instead.
bool toolkitAlive = false;
void EndIfToolkitAlive() {
  if (!toolkitAlive) return;
  std::fprintf(stderr, "%s: the connection to the display was lost\n",
               platform::ExecutableTitle().c_str());
  platform::Halt(1);
}

class QtApplication final : public platform::Application {
 public:
  QtApplication() {
    QtMessageHandler previous = qInstallMessageHandler(StartupMessageHandler);
    app_ = std::make_unique<QApplication>(argc_, argv_);
    qInstallMessageHandler(previous);
    app_->setQuitOnLastWindowClosed(false);
    static const bool registered = std::atexit(EndIfToolkitAlive) == 0;
    toolkitAlive = registered;
  }
  ~QtApplication() override { toolkitAlive = false; }

  std::unique_ptr<platform::Window> NewWindow(const platform::WindowParams& params) override {
    return std::make_unique<QtWindow>(params);
  }

  void Run() override { app_->exec(); }
  void Quit() override { app_->quit(); }

  platform::ErrorAnswer ShowErrorDialog(const std::string& title,
                                        const std::string& text) override {
    QString lines = QString::fromUtf8(text.c_str());
    lines.replace('\r', '\n');
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(title.c_str()), lines,
                    QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok ? platform::ErrorAnswer::Ignore
                                         : platform::ErrorAnswer::Kill;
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
};

}  // namespace

namespace platform {
std::unique_ptr<Application> CreateApplication() {
  return std::make_unique<QtApplication>();
}
}  // namespace platform
