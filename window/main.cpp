/*
 * Shows the main window and handles events until quit.
 */
#include <QApplication>

#include "frm_main.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Widgets need an existing QApplication.
  frmMain window;
  window.show();
  return QApplication::exec();
}
