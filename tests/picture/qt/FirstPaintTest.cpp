// The main window's start-up on Qt, in a real X window: one paint of each part before any input,
// and that first paint is the final picture, the first button drawn as the default one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <map>
#include <memory>

#include "Unit1/Unit1.h"
#include "core/Application.h"
#include "core/FormLoader.h"

namespace {

// Counts the paint events of every widget, and notes whether a button was the default one when
// it was first painted.
struct PaintCounter final : QObject {
  std::map<QWidget*, int> paints;
  std::map<QWidget*, bool> defaultAtFirstPaint;
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint && object->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(object);
      if (++paints[widget] == 1) {
        auto* button = qobject_cast<QPushButton*>(widget);
        defaultAtFirstPaint[widget] = button && button->isDefault();
      }
    }
    return false;
  }
};

// Handles events until `done` holds; false when it does not within 10 s.
template <class Done>
bool ProcessUntil(Done done) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > 10000) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

TEST(FirstPaint, EachPartOfTheWindowPaintsOnceBeforeInputWithTheFirstButtonAsTheDefault) {
  PaintCounter counter;
  qApp->installEventFilter(&counter);
  auto form = std::make_unique<TForm1>();
  const TPublished& published = PublishedOf<TForm1>();
  LoadForm(*form, published,
           Application.WindowSystem().Resource(FormResourceName(published.className)));
  form->SetHost(Application);
  form->Show();
  QWidget* window = QApplication::topLevelWidgets().value(0);
  ASSERT_NE(window, nullptr);
  QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 2);
  QPushButton* first =
      buttons[0]->geometry().top() < buttons[1]->geometry().top() ? buttons[0] : buttons[1];

  ASSERT_TRUE(ProcessUntil([&] { return window->isActiveWindow() && first->hasFocus(); }))
      << "waited 10 s for the window to be active with the first button focused";
  // Whatever the activation still asked for, painted.
  QApplication::processEvents();
  QApplication::processEvents();
  qApp->removeEventFilter(&counter);

  EXPECT_EQ(counter.paints[window], 1) << "the window";
  for (QPushButton* button : buttons) {
    EXPECT_EQ(counter.paints[button], 1) << button->text().toStdString();
  }
  EXPECT_TRUE(counter.defaultAtFirstPaint[first]) << "the first button at its first paint";
  EXPECT_TRUE(first->isDefault());
  // What the screen shows is what the window draws now, focus and all: nothing was left unpainted.
  QImage shown = window->screen()->grabWindow(window->winId()).toImage();
  QImage drawn = window->grab().toImage();
  ASSERT_EQ(shown.size(), drawn.size());
  EXPECT_TRUE(shown.convertToFormat(QImage::Format_RGB32) ==
              drawn.convertToFormat(QImage::Format_RGB32))
      << "the screen shows another picture than the window draws";
}

}  // namespace
