#!/usr/bin/env bash
# Builds the benchmark with the program's own optimisation (RelWithDebInfo,
# -O2) in build-bench/ and times our search against Boost's over all 1,600
# ordered pairs: ten repetitions in random order, reported as mean, median
# and spread, then one line with the median time per search of each and
# their ratio. Any arguments go to the benchmark, e.g.
# --benchmark_repetitions=30.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/install-deps.sh"

build="$top/build-bench"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDIJKSTRA_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target network_benchmark
"$build/bench/network_benchmark" --benchmark_repetitions=10 \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true "$@"
