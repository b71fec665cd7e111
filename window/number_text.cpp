#include "number_text.h"

QString NumberText(std::int32_t value) { return QString::number(value); }

QString NumberText(FixedPoint value) {
  const std::int64_t count = value.TenThousandths();
  // Work in unsigned magnitude: the negation of the most negative count does
  // not fit its own type.
  const std::uint64_t magnitude =
      count < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
  QString text = QString::number(magnitude / 10000);
  std::uint64_t fraction = magnitude % 10000;
  if (fraction != 0) {
    int digits = 4;
    while (fraction % 10 == 0) {
      fraction /= 10;
      --digits;
    }
    text += QLatin1Char('.') + QString::number(fraction).rightJustified(digits, QLatin1Char('0'));
  }
  return count < 0 ? QLatin1Char('-') + text : text;
}

QString NumberText(double value) { return QString::number(value, 'g', 15); }
