// The program's message boxes: modal to the whole application, one OK
// button, every line of the text on one line of the box however wide it is,
// and back to the caller once the user dismisses them.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Shows `text` and waits until the box is dismissed. A lone carriage return
// in `text` starts a new line: Qt's message label would otherwise show it as
// a blank in some styles.
void ShowMessageBox(QWidget* parent, const QString& text, const QString& title, QMessageBox::Icon icon);
