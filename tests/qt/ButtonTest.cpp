// The Qt push button and a held Space: X11 repeats a key as a release and a press with one
// timestamp, and the press may be read after the release has been handled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <memory>

#include "core/Application.h"
#include "qt/QtButton.h"

namespace {

class HeldSpace : public testing::Test {
 protected:
  void SetUp() override {
    window_ = Application.WindowSystem().NewWindow({"Main", {0, 0}, {100, 100}, {}});
    control_ = window_->CreateButton({"Button1", {0, 0, 80, 30}, [this] { ++clicks_; }});
    button_ = dynamic_cast<QtButton*>(control_.get());
    ASSERT_NE(button_, nullptr);
    window_->Show();
  }

  // A key event for the button at a time of the X server's, handled as it would be when the
  // event queue gets to it: with whatever was posted before it handled too.
  void Send(QEvent::Type type, int key, quint64 time) {
    QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "");
    event.setTimestamp(time);
    QApplication::sendEvent(button_, &event);
    QApplication::processEvents();
  }

  // The clicks once the button has settled: Space let go and no release held back for a
  // repeat's press (or 5 s passed, for a button that never settles). Not "once there are n": a
  // click that comes after the expected ones is counted too.
  int ClicksOnceSettled() {
    QDeadlineTimer deadline(5000);
    while ((button_->isDown() || button_->HoldsARelease()) && !deadline.hasExpired())
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    QApplication::processEvents();
    return clicks_;
  }

  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<platform::Button> control_;
  QtButton* button_ = nullptr;
  int clicks_ = 0;
};

TEST_F(HeldSpace, PressesOnceWhenLetGoThoughEachRepeatsReleaseCameAlone) {
  Send(QEvent::KeyPress, Qt::Key_Space, 1000);
  for (quint64 time = 1660; time < 3000; time += 40) {
    Send(QEvent::KeyRelease, Qt::Key_Space, time);
    Send(QEvent::KeyPress, Qt::Key_Space, time);
  }
  EXPECT_EQ(clicks_, 0) << "a repeat of the key pressed the button";
  Send(QEvent::KeyRelease, Qt::Key_Space, 3010);
  EXPECT_EQ(ClicksOnceSettled(), 1);
}

TEST_F(HeldSpace, AShortStrokePressesAtOnce) {
  Send(QEvent::KeyPress, Qt::Key_Space, 1000);
  Send(QEvent::KeyRelease, Qt::Key_Space, 1080);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(ClicksOnceSettled(), 1);
}

TEST_F(HeldSpace, TwoLongStrokesOfTheKeyPressTwice) {
  Send(QEvent::KeyPress, Qt::Key_Space, 1000);
  Send(QEvent::KeyRelease, Qt::Key_Space, 1300);
  Send(QEvent::KeyPress, Qt::Key_Space, 1301);
  Send(QEvent::KeyRelease, Qt::Key_Space, 1600);
  EXPECT_EQ(ClicksOnceSettled(), 2);
}

TEST_F(HeldSpace, AnotherKeyRightAfterTheReleaseComesAfterThePress) {
  Send(QEvent::KeyPress, Qt::Key_Space, 1000);
  Send(QEvent::KeyRelease, Qt::Key_Space, 1300);
  Send(QEvent::KeyPress, Qt::Key_Tab, 1300);
  EXPECT_EQ(clicks_, 1) << "Space's press did not come before the next key";
  EXPECT_EQ(ClicksOnceSettled(), 1);
}

}  // namespace
