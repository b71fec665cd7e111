// A tick source for tests: it answers a scripted list of readings and then
// goes on from the last one by a fixed step, and it counts how often it was
// read.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "tick_count.h"

class ScriptedTicks {
 public:
  // Replaces the tick source for the lifetime of this object.
  explicit ScriptedTicks(std::vector<std::uint32_t> readings, std::uint32_t stepAfter = 0) {
    Script() = {std::move(readings), stepAfter, 0};
    previous_ = tick_count::SetSource(&Next);
  }
  ~ScriptedTicks() { tick_count::SetSource(previous_); }
  ScriptedTicks(const ScriptedTicks&) = delete;
  ScriptedTicks& operator=(const ScriptedTicks&) = delete;

  // Starts the script again from its first reading.
  void Restart() { Script().reads = 0; }
  std::size_t ReadCount() const { return Script().reads; }

 private:
  struct State {
    std::vector<std::uint32_t> readings;
    std::uint32_t stepAfter;
    std::size_t reads;
  };
  static State& Script() {
    static State state;
    return state;
  }
  static std::uint32_t Next() {
    State& s = Script();
    const std::size_t i = s.reads++;
    if (i < s.readings.size()) return s.readings[i];
    const auto beyond = static_cast<std::uint32_t>(i - s.readings.size() + 1);
    return s.readings.back() + beyond * s.stepAfter;
  }

  tick_count::Source previous_;
};
