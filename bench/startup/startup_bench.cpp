// Measures the program's start-up against baselines built from Qt alone
// (baseline_probe.cpp says what each holds): the time from starting the
// process to the window's first paint, and the resident memory by then, as
// private and shared parts, the part written, and the peak (first_paint.h).
// Every probe is a fresh process. Each round runs every kind once, in a fresh
// random order, so that no kind always follows the same one; an unrecorded
// round first warms the caches.
//
//   startup_bench [rounds]      (default 21)
//
// Prints the median of each kind and, for the program's window against each
// baseline, the median and the quartiles over the rounds of their time ratio
// within a round, and the differences of the memory medians.
//
// It runs the probes on whatever platform Qt picks (set QT_QPA_PLATFORM,
// e.g. offscreen, or DISPLAY for an X server).
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
  double milliseconds = 0;
  long peakKilobytes = 0;
  long privateKilobytes = 0;
  long sharedKilobytes = 0;
  long writtenKilobytes = 0;
};

struct Kind {
  const char* label;
  const char* probe;
  const char* argument;  // nullptr for none
  std::vector<Sample> samples;
};

std::int64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

bool Run(const std::string& probe, const char* argument, Sample& sample) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  char* const args[] = {const_cast<char*>(probe.c_str()), const_cast<char*>(argument), nullptr};
  pid_t pid = 0;
  const std::int64_t started = MonotonicNanoseconds();
  const int spawned = posix_spawn(&pid, probe.c_str(), &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return false;
  }
  char line[128] = {};
  const ssize_t got = read(pipeFds[0], line, sizeof line - 1);
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  long long paintedAt = 0;
  if (got <= 0 ||
      std::sscanf(line, "%lld %ld %ld %ld %ld", &paintedAt, &sample.peakKilobytes, &sample.privateKilobytes,
                  &sample.sharedKilobytes, &sample.writtenKilobytes) != 5)
    return false;
  sample.milliseconds = static_cast<double>(paintedAt - started) / 1e6;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The value at `fraction` of the way through the sorted values: 0.5 for the
// median, 0.25 and 0.75 for the quartiles.
double Quantile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5)];
}

double Median(const std::vector<double>& values) { return Quantile(values, 0.5); }

template <typename Field>
double MedianOf(const Kind& kind, Field field) {
  std::vector<double> values;
  for (const Sample& sample : kind.samples) values.push_back(static_cast<double>(sample.*field));
  return Median(values);
}

// The memory columns, in the order printed.
struct MemoryColumn {
  const char* name;
  long Sample::*field;
};
constexpr MemoryColumn kMemory[] = {{"private", &Sample::privateKilobytes},
                                    {"shared", &Sample::sharedKilobytes},
                                    {"written", &Sample::writtenKilobytes},
                                    {"peak RSS", &Sample::peakKilobytes}};

double MedianMegabytes(const Kind& kind, long Sample::*field) { return MedianOf(kind, field) / 1024.0; }

}  // namespace

int main(int argc, char* argv[]) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  const std::string self = argv[0];
  const std::string folder = self.substr(0, self.rfind('/') + 1);

  // The program's window first; the others are its baselines.
  std::vector<Kind> kinds = {{"the program's window", "window_probe", nullptr, {}},
                             {"same widgets, no map", "baseline_probe", "widgets", {}},
                             {"labels in the two fonts", "baseline_probe", "fonts", {}},
                             {"bare window, no text", "baseline_probe", "bare", {}}};
  std::vector<Kind*> order;
  for (Kind& kind : kinds) order.push_back(&kind);
  std::mt19937 random(std::random_device{}());
  for (int round = 0; round <= rounds; ++round) {
    std::shuffle(order.begin(), order.end(), random);
    for (Kind* kind : order) {
      Sample sample;
      if (!Run(folder + kind->probe, kind->argument, sample)) {
        std::fprintf(stderr, "a probe failed to start or to report; is a Qt platform available?\n");
        return 1;
      }
      if (round > 0) kind->samples.push_back(sample);
    }
  }

  std::printf("medians of %d rounds      first paint", rounds);
  for (const MemoryColumn& column : kMemory) std::printf(" %11s", column.name);
  std::printf("\n");
  for (const Kind& kind : kinds) {
    std::printf("  %-24s %8.1f ms", kind.label, MedianOf(kind, &Sample::milliseconds));
    for (const MemoryColumn& column : kMemory) std::printf(" %8.1f MB", MedianMegabytes(kind, column.field));
    std::printf("\n");
  }
  const Kind& window = kinds.front();
  for (auto baseline = kinds.begin() + 1; baseline != kinds.end(); ++baseline) {
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round)
      ratios.push_back(window.samples[round].milliseconds / baseline->samples[round].milliseconds);
    std::printf("window against %s: %.2f x the time (middle half %.2f-%.2f)", baseline->label, Median(ratios),
                Quantile(ratios, 0.25), Quantile(ratios, 0.75));
    for (const MemoryColumn& column : kMemory) {
      std::printf(", %+.1f MB %s",
                  MedianMegabytes(window, column.field) - MedianMegabytes(*baseline, column.field),
                  column.name);
    }
    std::printf("\n");
  }
  return 0;
}
