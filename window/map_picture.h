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
  // Notes that `area` of the image has been drawn on and repaints it.
  void Changed(QRectF area);

  // Kept in the form it came in, which may be the program's read-only
  // embedded copy; the drawing goes into a converted copy of it.
  QImage picture_;
  QImage image_;
  // Whether anything has been drawn into image_ since it was last the bare
  // picture.
  bool drawnOn_ = false;
  int drawWidth_ = 1;
  QWidget* overlay_ = nullptr;
};
