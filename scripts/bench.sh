#!/usr/bin/env bash
# Builds the benchmarks with the program's own optimisation (the preset
# "bench" of CMakePresets.json: RelWithDebInfo, -O2) in build-bench/, or in
# BUILD_DIR when that is set, and runs all three:
#   - our search against Boost's (with the same early exit, and over the
#     whole graph) and a textbook binary-heap search, over all 1,600 ordered
#     pairs, ten repetitions in random order;
#   - the Benchmark command against the bare searches and event processing
#     it is made of;
#   - start-up time and memory against baselines built from Qt alone, on the
#     X server in DISPLAY if one is set, otherwise on Qt's offscreen platform.
# Each ends with lines that give its ratios.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/install-deps.sh" "$top/scripts/packages-run.txt" "$top/scripts/packages-test.txt"

build=$(realpath -m "${BUILD_DIR:-$top/build-bench}")
"$top/scripts/configure.sh" bench "$build"
cmake --build "$build"

"$build/bench/network_benchmark" --benchmark_repetitions=10 \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
"$build/bench/command_benchmark" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
if [ -z "${DISPLAY:-}" ]; then export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}; fi
"$build/bench/startup_bench" 41
