// The answer of a check that looks at many places: one line for every place
// that is not as expected, at most a dozen and then how many more, so that a
// failure stays short enough to read. An empty list is a pass.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRgb>
#include <QString>
#include <QStringList>

class ProblemList {
 public:
  void add(const QString& line) {
    if (count_++ < kShown) lines_ << line;
  }
  QStringList lines() const {
    QStringList all = lines_;
    if (count_ > kShown) all << QStringLiteral("... and %1 more").arg(count_ - kShown);
    return all;
  }

 private:
  static constexpr int kShown = 12;
  QStringList lines_;
  int count_ = 0;
};

// How the lines name a colour and a place: "#rrggbb" and "(x, y)".
inline QString ColourText(QRgb colour) {
  return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}
inline QString PointText(QPoint point) { return QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y()); }
inline QString PointText(QPointF point) { return QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y()); }
