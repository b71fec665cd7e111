// The millisecond tick count that limits the route walk of a search.
//
// A 32-bit count of milliseconds since an arbitrary start that wraps around
// after about 49.7 days; only differences between two readings mean anything.
// Tests substitute a source of their own to drive the limit without sleeping.
#pragma once

#include <cstdint>

namespace tick_count {

using Source = std::uint32_t (*)();

// Reads the current source: the system's monotonic clock in milliseconds,
// cut to 32 bits, unless another source has been substituted.
std::uint32_t Now();

// Makes Now() read `source` until Restore(); nullptr stands for the system
// clock.
void Substitute(Source source);
// Makes Now() read the system clock again.
void Restore();

}  // namespace tick_count
