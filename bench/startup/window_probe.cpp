// Starts the program's window exactly as the program's main() does and
// reports its first paint (first_paint.h).
#include <QApplication>

#include "first_paint.h"
#include "frm_main.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  frmMain window;
  return ShowUntilFirstPaint(window);
}
