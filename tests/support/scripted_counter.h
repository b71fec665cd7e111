// A high-resolution counter for tests: every reading is a fixed number of
// counts later than the one before, at a chosen frequency.
#pragma once

#include <cstdint>

#include "hires_counter.h"

class ScriptedCounter {
 public:
  // Replaces the counter for the lifetime of this object.
  ScriptedCounter(std::int64_t countsPerReading, std::int64_t frequency) {
    State() = {countsPerReading, frequency, 0};
    previous_ = hires_counter::SetSource({&Read, &Frequency});
  }
  ~ScriptedCounter() { hires_counter::SetSource(previous_); }
  ScriptedCounter(const ScriptedCounter&) = delete;
  ScriptedCounter& operator=(const ScriptedCounter&) = delete;

  std::int64_t ReadCount() const { return State().reads; }

 private:
  struct Script {
    std::int64_t step;
    std::int64_t frequency;
    std::int64_t reads;
  };
  static Script& State() {
    static Script script;
    return script;
  }
  static std::int64_t Read() { return State().step * State().reads++; }
  static std::int64_t Frequency() { return State().frequency; }

  hires_counter::Source previous_;
};
