// A tick count for tests: it answers a scripted list of readings and then
// goes on from the last one by a fixed step, and it counts how often it was
// read.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "reading_script.h"
#include "tick_count.h"

class ScriptedTicks {
 public:
  // Substitutes the tick count for the lifetime of this object.
  explicit ScriptedTicks(std::vector<std::uint32_t> readings, std::uint32_t stepAfter = 0) {
    Script().Start(std::move(readings), stepAfter);
    tick_count::Substitute(&Next);
  }
  ~ScriptedTicks() { tick_count::Restore(); }
  ScriptedTicks(const ScriptedTicks&) = delete;
  ScriptedTicks& operator=(const ScriptedTicks&) = delete;

  // Starts the script again from its first reading.
  void Restart() { Script().Restart(); }
  std::size_t ReadCount() const { return Script().ReadCount(); }

 private:
  static ReadingScript<std::uint32_t>& Script() {
    static ReadingScript<std::uint32_t> script;
    return script;
  }
  static std::uint32_t Next() { return Script().Next(); }
};
