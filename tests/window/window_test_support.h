// Small helpers the window tests share.
#pragma once

#include <QImage>
#include <QLineF>
#include <QTest>
#include <QWidget>

// The control of `window` with this object name; fails the test without one.
template <typename T = QWidget>
T* Control(const QWidget& window, const char* name) {
  T* control = window.findChild<T*>(QLatin1String(name));
  if (control == nullptr) qFatal("no control named %s", name);
  return control;
}

inline bool IsColour(const QImage& image, int x, int y, QRgb colour) {
  return image.rect().contains(x, y) && (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
}

inline int CountColour(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += IsColour(image, x, y, colour) ? 1 : 0;
  return count;
}

// Distance from the centre of pixel (x, y) to the segment a-b.
inline double DistanceToSegment(int x, int y, QPointF a, QPointF b) {
  const QPointF p(x + 0.5, y + 0.5);
  const QPointF ab = b - a;
  const double lengthSquared = QPointF::dotProduct(ab, ab);
  const double t =
      lengthSquared == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / lengthSquared, 0.0, 1.0);
  const QPointF nearest = a + t * ab;
  return QLineF(p, nearest).length();
}
