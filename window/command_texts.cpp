#include "command_texts.h"

#include "number_text.h"

FixedPoint ElapsedMilliseconds(std::int64_t first, std::int64_t second, std::int64_t frequency) {
  if (frequency <= 0) return FixedPoint();
  // Subtracting as unsigned wraps instead of overflowing; for any two real
  // readings the result is their exact difference.
  const auto counts =
      static_cast<std::int64_t>(static_cast<std::uint64_t>(second) - static_cast<std::uint64_t>(first));
  return FixedPoint::FromDouble(static_cast<double>(counts) * 1000 / static_cast<double>(frequency));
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
  const FixedPoint average = FixedPoint::FromDouble(totalTime.ToDouble() / kBenchmarkSearches);
  const double efficiency = static_cast<double>(successCount) / kBenchmarkSearches * 100;
  const QString timeLine = QStringLiteral("The average processing time for traversing this network was: ") +
                           (average == FixedPoint() ? QStringLiteral("Unmeasurably Fast!")
                                                    : NumberText(average) + QStringLiteral(" ms"));
  return QStringLiteral("The Algorithm tested as being ") + NumberText(efficiency) +
         QStringLiteral("% efficient on this graph network") + QLatin1Char('\r') + timeLine;
}
