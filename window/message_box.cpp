#include "message_box.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <algorithm>

namespace {

// QMessageBox word-wraps its text once the text is wider than about half the
// screen, each time it lays itself out. This box undoes that after every
// layout pass and grows instead, to the width of its longest line in the
// label's font.
class WholeLineMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  bool event(QEvent* event) override {
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest) KeepLinesWhole();
    return handled;
  }

 private:
  void KeepLinesWhole() {
    QLabel* label = TextLabel();
    if (label == nullptr || !label->wordWrap()) return;
    label->setWordWrap(false);
    layout()->activate();
    const QSize needed = layout()->totalMinimumSize();
    setFixedSize(std::max(width(), needed.width()), needed.height());
    // Unwrapping the label asked for another layout pass, which would only
    // wrap it again.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
  }

  QLabel* TextLabel() const {
    for (QLabel* label : findChildren<QLabel*>())
      if (label->text() == text()) return label;
    return nullptr;
  }
};

}  // namespace

void ShowMessageBox(QWidget* parent, const QString& text, const QString& title, QMessageBox::Icon icon) {
  static const QRegularExpression loneCarriageReturn(QStringLiteral("\r(?!\n)"));
  QString shown = text;
  shown.replace(loneCarriageReturn, QStringLiteral("\n"));
  WholeLineMessageBox box(icon, title, shown, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}
