// Records every message box that opens while it exists and dismisses it with
// its OK button, so that handlers which wait for a box run to their end.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

// How the OK button is pressed: by calling its click(), or by a real left
// click on it through the box's own window, hit-tested as a user's would be.
enum class Dismissal { CallClick, RealClick };

struct CaughtBox {
  QString title;
  QString text;
  QMessageBox::Icon icon;
  bool onlyAnOkButton;
  bool applicationModal;
};

class MessageBoxCatcher : public QObject {
 public:
  // `whileOpen` runs for each box before it is dismissed, with the box still
  // on screen.
  explicit MessageBoxCatcher(std::function<void(const CaughtBox&)> whileOpen = {},
                             Dismissal dismissal = Dismissal::CallClick)
      : whileOpen_(std::move(whileOpen)), dismissal_(dismissal) {
    connect(&timer_, &QTimer::timeout, this, &MessageBoxCatcher::Poll);
    timer_.start(1);
  }

  const QList<CaughtBox>& boxes() const { return boxes_; }
  QStringList texts() const {
    QStringList t;
    for (const CaughtBox& b : boxes_) t << b.text;
    return t;
  }

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || box == handling_) return;
    handling_ = box;
    const QList<QAbstractButton*> buttons = box->buttons();
    const CaughtBox caught{box->windowTitle(), box->text(), box->icon(),
                           buttons.size() == 1 && box->standardButton(buttons.first()) == QMessageBox::Ok,
                           box->windowModality() == Qt::ApplicationModal};
    boxes_ << caught;
    if (whileOpen_) whileOpen_(caught);
    if (!handling_) return;
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (dismissal_ == Dismissal::CallClick) {
      ok->click();
      return;
    }
    QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, ok->mapTo(box, ok->rect().center()));
    // A click that missed would leave the box waiting, and the test with it.
    if (handling_ && handling_->isVisible())
      qFatal("a click on the OK button left the box \"%s\" open", qPrintable(caught.text));
  }

  std::function<void(const CaughtBox&)> whileOpen_;
  Dismissal dismissal_;
  QList<CaughtBox> boxes_;
  QPointer<QMessageBox> handling_;
  QTimer timer_;
};
