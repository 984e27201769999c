// The Qt error dialog: its text shown as it is, and the main window as its parent.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <optional>

#include "core/Application.h"
#include "qt/QtWindow.h"

namespace {

struct SeenDialog {
  QWidget* parent = nullptr;
  Qt::TextFormat format = Qt::AutoText;
  QString text;
};

// Opens the dialog while another window is the active one, notes what it shows and presses OK.
SeenDialog ShowWhileAnotherWindowIsActive(const std::string& message) {
  platform::WindowSystem& platform = Application.WindowSystem();
  auto main = platform.NewWindow({"Main", {0, 0}, {100, 100}, {}});
  main->Show();
  QWidget other;
  other.show();
  // With another window active, a dialog that took the active window as its parent would fail the
  // check below.
  QApplication::setActiveWindow(&other);

  SeenDialog seen;
  bool answered = false;
  // Set up before the dialog opens, because ShowErrorDialog returns only once it is answered. The
  // timer fires in the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Without a message box nothing is recorded, and the check of `answered` fails.
    if (!box) return;
    seen.parent = box->parentWidget();
    // Qt's own object name for the label with the message. If it is not found, the text stays
    // empty and the format AutoText, which the test rejects.
    if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
      seen.format = label->textFormat();
      seen.text = label->text();
    }
    answered = true;
    box->button(QMessageBox::Ok)->click();
  });
  std::optional<platform::ErrorAnswer> answer;
  platform.ShowErrorDialog("title", ErrorDialogText(message),
                           [&](platform::ErrorAnswer given) { answer = given; });
  EXPECT_TRUE(answered) << "no dialog came up";
  // Pressing OK has to arrive as Ignore, through the callback, before the call returns.
  EXPECT_EQ(answer, platform::ErrorAnswer::Ignore) << "not answered before returning";
  EXPECT_EQ(seen.parent, dynamic_cast<QtWindow&>(*main).TopLevel());
  return seen;
}

TEST(QtErrorDialog, ShowsAMessageThatLooksLikeMarkupAsItIsUnderTheMainWindow) {
  SeenDialog seen = ShowWhileAnotherWindowIsActive("<b>Injected</b> fault");
  EXPECT_EQ(seen.format, Qt::PlainText);
  // The tags stay as typed, and ErrorDialogText adds the full stop and the instructions.
  EXPECT_EQ(seen.text.toStdString(),
            "<b>Injected</b> fault.\n\nPress OK to ignore and risk data corruption.\n"
            "Press Cancel to kill the program.");
}

}  // namespace
