#include "tick_count.h"

#include <time.h>

namespace tick_count {
namespace {

std::uint32_t SystemTicks() {
  // The coarse clock is the cheap one to read, and fine enough for a limit of a second.
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  const auto ms =
      static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000u;
  return static_cast<std::uint32_t>(ms);
}

Source current = &SystemTicks;

}  // namespace

std::uint32_t Now() { return current(); }

void Substitute(Source source) { current = source != nullptr ? source : &SystemTicks; }

void Restore() { current = &SystemTicks; }

}  // namespace tick_count
