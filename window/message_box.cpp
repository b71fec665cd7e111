#include "message_box.h"

#include <QRegularExpression>

void ShowMessageBox(QWidget* parent, const QString& text, const QString& title, QMessageBox::Icon icon) {
  static const QRegularExpression loneCarriageReturn(QStringLiteral("\r(?!\n)"));
  QString shown = text;
  shown.replace(loneCarriageReturn, QStringLiteral("\n"));
  QMessageBox box(icon, title, shown, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}
