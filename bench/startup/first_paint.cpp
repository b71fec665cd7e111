/*
 * Reports when a window is first painted and what memory the process holds then. An event filter
 * sees the first paint event and queues a zero timer, whose handler prints the figures and quits
 * the event loop that ShowUntilFirstPaint is running.
 */
#include "first_paint.h"

#include <sys/resource.h>
#include <time.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace {

// The clock is common to all processes, so a parent can subtract its own reading.
std::int64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

struct ResidentMemory {
  long privateKilobytes = 0;
  long sharedKilobytes = 0;
  long dirtyKilobytes = 0;
};

// All fields stay 0 when the rollup cannot be opened.
ResidentMemory ReadResidentMemory() {
  ResidentMemory memory;
  std::FILE* rollup = std::fopen("/proc/self/smaps_rollup", "r");
  if (rollup == nullptr) return memory;
  char line[256];
  while (std::fgets(line, sizeof line, rollup) != nullptr) {
    char field[32] = {};
    long kilobytes = 0;
    // The address-range heading does not fit this pattern and is skipped; the width 31 leaves room
    // for the terminator.
    if (std::sscanf(line, "%31[A-Za-z_]: %ld kB", field, &kilobytes) != 2) continue;
    const std::string_view name(field);
    const bool isPrivate = name == "Private_Clean" || name == "Private_Dirty";
    const bool isShared = name == "Shared_Clean" || name == "Shared_Dirty";
    if (isPrivate) memory.privateKilobytes += kilobytes;
    if (isShared) memory.sharedKilobytes += kilobytes;
    // A Private_Dirty line of 120 kB adds 120 both here and to the private sum.
    if ((isPrivate || isShared) && name.ends_with("_Dirty")) memory.dirtyKilobytes += kilobytes;
  }
  std::fclose(rollup);
  return memory;
}

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      QTimer::singleShot(0, qApp, [] {
        // The clock is read first, so gathering the memory figures does not delay it.
        const std::int64_t paintedAt = MonotonicNanoseconds();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const ResidentMemory memory = ReadResidentMemory();
        std::printf("%lld %ld %ld %ld %ld\n", static_cast<long long>(paintedAt), usage.ru_maxrss,
                    memory.privateKilobytes, memory.sharedKilobytes, memory.dirtyKilobytes);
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

int ShowUntilFirstPaint(QWidget& window) {
  FirstPaint firstPaint;
  // Installed before show(), so that no paint can come earlier.
  window.installEventFilter(&firstPaint);
  window.show();
  return QApplication::exec();
}
