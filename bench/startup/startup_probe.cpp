// Starts the program's window, a bare Qt window of the same size, or that
// bare window with one line of text, exactly as a program's main() would, and
// reports when the window is first painted and how much memory the process
// has used by then.
//
//   startup_probe window|minimal|text
//
// Prints one line: "<paint time> <peak RSS>", the CLOCK_MONOTONIC time of the
// first paint in nanoseconds and the peak resident set size in kilobytes.
// The driver (startup_bench) subtracts the time at which it started this
// process.
#include <sys/resource.h>
#include <time.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

#include "frm_main.h"

namespace {

std::int64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Waits for the watched window's first paint and, once that whole paint,
// children included, is done and the event loop is idle again, reports the
// time and the memory and ends the program.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      QTimer::singleShot(0, qApp, [] {
        const std::int64_t paintedAt = MonotonicNanoseconds();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%lld %ld\n", static_cast<long long>(paintedAt), usage.ru_maxrss);
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  const char* kind = argc > 1 ? argv[1] : "window";
  QApplication application(argc, argv);
  FirstPaint firstPaint;
  std::unique_ptr<QWidget> window;
  if (std::strcmp(kind, "window") == 0) {
    window = std::make_unique<frmMain>();
  } else {
    window = std::make_unique<QWidget>();
    window->setFixedSize(650, 448);
    // Any text at all brings in the font database, a font and the shaper.
    if (std::strcmp(kind, "text") == 0)
      (new QLabel(QStringLiteral("Visit Number:"), window.get()))->move(8, 8);
  }
  window->installEventFilter(&firstPaint);
  window->show();
  return QApplication::exec();
}
