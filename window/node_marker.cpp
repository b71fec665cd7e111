/*
 * Paints four filled bands along the widget's edges and leaves the middle unpainted.
 */
#include "node_marker.h"

#include <QPainter>

NodeMarker::NodeMarker(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  resize(Side, Side);
}

void NodeMarker::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The border lies inside the square: four bands of BorderWidth pixels.
  const QRect r = rect();
  painter.fillRect(r.left(), r.top(), r.width(), BorderWidth, colour_);
  // bottom() is the last row inside, 23 for a height of 24, so this band covers rows 21 to 23.
  painter.fillRect(r.left(), r.bottom() - BorderWidth + 1, r.width(), BorderWidth, colour_);
  painter.fillRect(r.left(), r.top(), BorderWidth, r.height(), colour_);
  painter.fillRect(r.right() - BorderWidth + 1, r.top(), BorderWidth, r.height(), colour_);
}
