// A push button for a command: besides a click and Space, Return and Enter
// run its command while it has the focus, as on the platforms the program
// comes from. It never becomes a default button, so Return elsewhere in the
// window presses nothing, and it looks like any other push button.
#pragma once

#include <QPushButton>

class CommandButton : public QPushButton {
  Q_OBJECT

 public:
  CommandButton(const QString& text, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
