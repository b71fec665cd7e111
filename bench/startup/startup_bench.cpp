// Measures the program's start-up against a bare Qt window of the same size:
// the time from starting the process to the window's first paint, and the
// peak resident memory by then. A bare window with one label shows what text
// alone costs. The kinds of process are started in turn so that all see the
// same machine state, and medians are reported.
//
//   startup_bench [runs]      (default 21 runs of each)
//
// It runs the probes on whatever platform Qt picks (set QT_QPA_PLATFORM,
// e.g. offscreen, or DISPLAY for an X server).
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
  double milliseconds;
  long peakKilobytes;
};

std::int64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

bool Run(const std::string& probe, const char* kind, Sample& sample) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  char* const args[] = {const_cast<char*>(probe.c_str()), const_cast<char*>(kind), nullptr};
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
  if (got <= 0 || std::sscanf(line, "%lld %ld", &paintedAt, &sample.peakKilobytes) != 2) return false;
  sample.milliseconds = static_cast<double>(paintedAt - started) / 1e6;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  const std::string self = argv[0];
  const std::string probe = self.substr(0, self.rfind('/') + 1) + "startup_probe";

  struct Kind {
    const char* name;
    const char* label;
    std::vector<double> ms;
    std::vector<long> kb;
  };
  Kind kinds[] = {{"window", "the program's window", {}, {}},
                  {"minimal", "bare window of the same size", {}, {}},
                  {"text", "bare window with one label", {}, {}}};
  for (int i = 0; i < runs; ++i) {
    for (Kind& kind : kinds) {
      Sample sample{};
      if (!Run(probe, kind.name, sample)) {
        std::fprintf(stderr, "a probe failed to start or to report; is a Qt platform available?\n");
        return 1;
      }
      kind.ms.push_back(sample.milliseconds);
      kind.kb.push_back(sample.peakKilobytes);
    }
  }
  std::printf("medians of %d runs each     start to first paint   peak resident memory\n", runs);
  for (const Kind& kind : kinds)
    std::printf("  %-30s %8.1f ms %16.1f MB\n", kind.label, Median(kind.ms), Median(kind.kb) / 1024.0);
  const double minimalMs = Median(kinds[1].ms);
  const double minimalMb = Median(kinds[1].kb) / 1024.0;
  std::printf("window against the bare window: %.2f x the time, %+.1f MB\n", Median(kinds[0].ms) / minimalMs,
              Median(kinds[0].kb) / 1024.0 - minimalMb);
  std::printf("one label against the bare window: %.2f x the time, %+.1f MB\n",
              Median(kinds[2].ms) / minimalMs, Median(kinds[2].kb) / 1024.0 - minimalMb);
  return 0;
}
