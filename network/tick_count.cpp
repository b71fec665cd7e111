#include "tick_count.h"

#include <time.h>

namespace tick_count {
namespace {
Source current = &SystemTicks;
}

std::uint32_t SystemTicks() {
  // The coarse clock is read from memory without touching the hardware
  // counter: several times cheaper, and its resolution of a few milliseconds
  // is ample for a limit of a second. The search reads it at every walk step.
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  const auto ms =
      static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000u;
  return static_cast<std::uint32_t>(ms);
}

std::uint32_t Now() { return current(); }

Source SetSource(Source source) {
  const Source previous = current;
  current = source != nullptr ? source : &SystemTicks;
  return previous;
}

}  // namespace tick_count
