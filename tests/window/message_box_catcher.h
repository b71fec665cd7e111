// Records every message box that opens while it exists and dismisses it with
// its OK button, so that handlers which wait for a box run to their end.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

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
  explicit MessageBoxCatcher(std::function<void(const CaughtBox&)> whileOpen = {})
      : whileOpen_(std::move(whileOpen)) {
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
    if (handling_) box->button(QMessageBox::Ok)->click();
  }

  std::function<void(const CaughtBox&)> whileOpen_;
  QList<CaughtBox> boxes_;
  QPointer<QMessageBox> handling_;
  QTimer timer_;
};
