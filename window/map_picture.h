// The map: a sunken frame around a stored image that starts as the map
// picture and keeps everything drawn into it until it is cleared. The widget
// only ever repaints from that image, so what is drawn stays through covering,
// uncovering and being drawn before the window is first shown.
//
// Coordinates everywhere are pixels of the map picture, the frame's inner
// area: origin at its top left, Y growing downwards.
#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPointF>

class MapPicture : public QFrame {
  Q_OBJECT

 public:
  explicit MapPicture(const QImage& picture, QWidget* parent = nullptr);

  // What the map shows below the markers: the picture with all drawing.
  const QImage& image() const { return image_; }

  // The layer above the drawing, covering exactly the picture: widgets
  // placed on it use map coordinates and are cut off at the map's edge.
  QWidget* overlay() const { return overlay_; }

  // Removes all drawing; the picture shows again.
  void clear();
  // Width in pixels of the points and lines drawn from now on.
  void setDrawWidth(int width);
  // A solid dot as wide as the drawing width, centred on `centre`.
  void drawPoint(QPointF centre, QColor colour);
  // A solid straight line of the drawing width with round ends, so a line
  // whose ends coincide still leaves a dot.
  void drawLine(QPointF from, QPointF to, QColor colour);

 signals:
  // A mouse button went down over the map. `button` is 1 for the left
  // button, 2 for the right and another value for any other button.
  void mouseDown(int button, float x, float y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QPen Pen(QColor colour) const;
  // Repaints the part of the widget that shows `area` of the image.
  void Changed(QRectF area);

  // The bare picture, and the copy of it that the drawing goes into: the
  // two share their pixels until something is drawn.
  QImage picture_;
  QImage image_;
  int drawWidth_ = 1;
  QWidget* overlay_ = nullptr;
};
