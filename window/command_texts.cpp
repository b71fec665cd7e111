#include "command_texts.h"

#include <limits>

#include "number_text.h"

namespace {

__extension__ typedef __int128 Int128;

// `numerator` / `denominator` ten-thousandths to the nearest whole one, an
// exact half going to the even neighbour, held at the ends of the range.
// `denominator` is positive.
FixedPoint NearestTenThousandths(Int128 numerator, Int128 denominator) {
  Int128 quotient = numerator / denominator;
  const Int128 remainder = numerator % denominator;  // as negative as the numerator
  const Int128 twiceTheRest = 2 * (remainder < 0 ? -remainder : remainder);
  if (twiceTheRest > denominator || (twiceTheRest == denominator && quotient % 2 != 0))
    quotient += numerator < 0 ? -1 : 1;
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  if (quotient > kMax) return FixedPoint::FromTenThousandths(kMax);
  if (quotient < kMin) return FixedPoint::FromTenThousandths(kMin);
  return FixedPoint::FromTenThousandths(static_cast<std::int64_t>(quotient));
}

}  // namespace

FixedPoint ElapsedMilliseconds(std::int64_t first, std::int64_t second, std::int64_t frequency) {
  if (frequency <= 0) return FixedPoint();
  // Subtracting as unsigned wraps instead of overflowing; for any two real
  // readings the result is their exact difference.
  const auto counts =
      static_cast<std::int64_t>(static_cast<std::uint64_t>(second) - static_cast<std::uint64_t>(first));
  // 1000 milliseconds a second, 10,000 ten-thousandths a millisecond.
  return NearestTenThousandths(Int128{counts} * 10'000'000, frequency);
}

QString SearchTimeText(FixedPoint milliseconds) {
  return QStringLiteral("Dijkstra Search took ") + NumberText(milliseconds) +
         QStringLiteral("ms to complete");
}

QString NoPathText() { return QStringLiteral("A path could not be found within 1 second..."); }

QString RouteText(const std::vector<std::int32_t>& path, double distance) {
  QString route;
  for (const std::int32_t node : path) route += NumberText(node) + QLatin1Char('-');
  route.chop(1);
  return QStringLiteral("Path: ") + route + QStringLiteral(" (Dist: ") + NumberText(distance) +
         QLatin1Char(')');
}

QString BenchmarkResultsText(std::int16_t successCount, FixedPoint totalTime) {
  const FixedPoint average = NearestTenThousandths(totalTime.TenThousandths(), kBenchmarkSearches);
  const double efficiency = static_cast<double>(successCount) / kBenchmarkSearches * 100;
  const QString timeLine = QStringLiteral("The average processing time for traversing this network was: ") +
                           (average == FixedPoint() ? QStringLiteral("Unmeasurably Fast!")
                                                    : NumberText(average) + QStringLiteral(" ms"));
  return QStringLiteral("The Algorithm tested as being ") + NumberText(efficiency) +
         QStringLiteral("% efficient on this graph network") + QLatin1Char('\r') + timeLine;
}
