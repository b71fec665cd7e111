// Numbers as the window shows them in labels and messages: the plain
// conversion, with no leading zeros or blanks, no digit grouping, and "."
// as the decimal separator whatever the locale.
#pragma once

#include <QString>
#include <cstdint>

#include "fixed_point.h"

// Decimal digits, with a leading "-" when negative.
QString NumberText(std::int32_t value);

// At most four decimals with trailing zeros dropped, no separator when whole,
// and a 0 before the separator below 1: 0.0513, 1.5, 12, 0.
QString NumberText(FixedPoint value);

// General decimal form with at most 15 significant digits, so that a value
// such as 7.000000000000001, the nearest double to a computed 7, reads 7;
// whole values have no decimal point: 165, -1, 99999, 99.9375.
QString NumberText(double value);
