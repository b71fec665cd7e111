// Reading the little-endian fields of a file format from its bytes.
#pragma once

#include <QByteArray>
#include <QtEndian>

// The little-endian value of type T that starts at byte `at` of `bytes`; 0
// when `bytes` ends before it, so that a file cut short fails the check that
// reads it instead of being read past its end.
template <typename T>
T LittleEndianAt(const QByteArray& bytes, qsizetype at) {
  if (at < 0 || at > bytes.size() - static_cast<qsizetype>(sizeof(T))) return 0;
  return qFromLittleEndian<T>(bytes.constData() + at);
}
