// What the Search and Benchmark commands work out from their counter
// readings, and the texts they show.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "fixed_point.h"

inline constexpr int kBenchmarkSearches = 1600;

// The milliseconds between two readings of a counter that advances
// `frequency` times a second: (second - first) x 1000 / frequency to the
// nearest ten-thousandth, an exact half going to the even neighbour, worked
// out exactly in integers. The difference of the readings wraps instead of
// overflowing, so it is exact for any two real readings. A frequency that is
// not positive means the counter cannot measure time and gives 0; a time
// beyond the range of FixedPoint gives its nearest end.
FixedPoint ElapsedMilliseconds(std::int64_t first, std::int64_t second, std::int64_t frequency);

// The message after a search that found a route: "Dijkstra Search took
// 0.0513ms to complete", the time directly before "ms".
QString SearchTimeText(FixedPoint milliseconds);

// The message after a search that found no route.
QString NoPathText();

// The route line: "Path: 0-1-2 (Dist: 330)", the node indices in route order.
QString RouteText(const std::vector<std::int32_t>& path, double distance);

// The Benchmark's report: the share of the 1,600 searches that found a route
// and their average time, the total divided by 1,600 and rounded as a search
// time is, on two lines joined by a lone carriage return.
QString BenchmarkResultsText(std::int16_t successCount, FixedPoint totalTime);
