#include "first_paint.h"

#include <sys/resource.h>
#include <time.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdio>

namespace {

std::int64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

struct ResidentMemory {
  long privateKilobytes = 0;
  long sharedKilobytes = 0;
};

ResidentMemory ReadResidentMemory() {
  ResidentMemory memory;
  std::FILE* rollup = std::fopen("/proc/self/smaps_rollup", "r");
  if (rollup == nullptr) return memory;
  char line[256];
  while (std::fgets(line, sizeof line, rollup) != nullptr) {
    long kilobytes = 0;
    if (std::sscanf(line, "Private_Clean: %ld kB", &kilobytes) == 1 ||
        std::sscanf(line, "Private_Dirty: %ld kB", &kilobytes) == 1)
      memory.privateKilobytes += kilobytes;
    else if (std::sscanf(line, "Shared_Clean: %ld kB", &kilobytes) == 1 ||
             std::sscanf(line, "Shared_Dirty: %ld kB", &kilobytes) == 1)
      memory.sharedKilobytes += kilobytes;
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
        const std::int64_t paintedAt = MonotonicNanoseconds();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const ResidentMemory memory = ReadResidentMemory();
        std::printf("%lld %ld %ld %ld\n", static_cast<long long>(paintedAt), usage.ru_maxrss,
                    memory.privateKilobytes, memory.sharedKilobytes);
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
  window.installEventFilter(&firstPaint);
  window.show();
  return QApplication::exec();
}
