// The high-resolution counter that times searches: a signed 64-bit count that
// advances Frequency() times a second. Tests substitute a source of their own
// to control the readings.
#pragma once

#include <cstdint>

namespace hires_counter {

struct Source {
  std::int64_t (*read)();
  std::int64_t (*frequency)();
};

// The current reading, and the counts per second, of the current source: the
// system's monotonic clock in nanoseconds, unless another source has been
// substituted. A system clock that cannot be read reads 0.
std::int64_t Read();
std::int64_t Frequency();

// Makes Read() and Frequency() use `source` until Restore(); a null function
// stands for the system's own.
void Substitute(Source source);
// Makes Read() and Frequency() use the system clock again.
void Restore();

}  // namespace hires_counter
