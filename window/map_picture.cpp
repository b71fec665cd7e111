#include "map_picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The sunken edge of the platform's style, two lines dark at the top and left
// and light at the bottom and right, drawn a whole pixel of the window wide
// each. Qt's own drawing of it makes each line one pixel of the screen wide,
// which at a scale factor above 1 leaves part of the edge showing the
// background.
void DrawSunkenEdge(QPainter& painter, QRect outer, const QPalette& palette) {
  const auto line = [&](QRect r, QColor topLeft, QColor bottomRight) {
    painter.fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
    painter.fillRect(r.left(), r.top() + 1, 1, r.height() - 2, topLeft);
    painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
    painter.fillRect(r.right(), r.top(), 1, r.height() - 1, bottomRight);
  };
  line(outer, palette.color(QPalette::Dark), palette.color(QPalette::Light));
  line(outer.adjusted(1, 1, -1, -1), palette.color(QPalette::Shadow), palette.color(QPalette::Midlight));
}

}  // namespace

MapPicture::MapPicture(const QImage& picture, QWidget* parent)
    : QFrame(parent),
      picture_(picture.convertToFormat(QImage::Format_RGB32)),
      image_(picture_),
      overlay_(new QWidget(this)) {
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  // The picture covers the whole inner area; this shows only if it did not.
  QPalette background = palette();
  background.setColor(QPalette::Window, QColor(192, 192, 255));
  setPalette(background);
  setAutoFillBackground(true);
  // Presses over the markers must reach the map itself.
  overlay_->setAttribute(Qt::WA_TransparentForMouseEvents);
  overlay_->setGeometry(QRect(contentsRect().topLeft(), picture_.size()));
}

void MapPicture::clear() {
  image_ = picture_;
  update();
}

void MapPicture::setDrawWidth(int width) { drawWidth_ = width; }

QPen MapPicture::Pen(QColor colour) const {
  QPen pen(colour, drawWidth_);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void MapPicture::drawPoint(QPointF centre, QColor colour) {
  QPainter painter(&image_);
  painter.setPen(Pen(colour));
  painter.drawPoint(centre);
  Changed(QRectF(centre, centre));
}

void MapPicture::drawLine(QPointF from, QPointF to, QColor colour) {
  QPainter painter(&image_);
  painter.setPen(Pen(colour));
  // Qt draws nothing at all for a line of length zero, not even its caps.
  if (from == to) {
    painter.drawPoint(from);
  } else {
    painter.drawLine(from, to);
  }
  Changed(QRectF(from, to).normalized());
}

void MapPicture::Changed(QRectF area) {
  const int margin = drawWidth_ + 1;
  update(
      area.toAlignedRect().adjusted(-margin, -margin, margin, margin).translated(contentsRect().topLeft()));
}

void MapPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawSunkenEdge(painter, rect(), palette());
  painter.drawImage(contentsRect().topLeft(), image_);
}

void MapPicture::mousePressEvent(QMouseEvent* event) {
  const QPointF inMap = event->position() - contentsRect().topLeft();
  // The map's pixels run from 0 up to, but not including, its width and
  // height; the pixels beyond are the frame's.
  const QSize area = contentsRect().size();
  if (inMap.x() < 0 || inMap.y() < 0 || inMap.x() >= area.width() || inMap.y() >= area.height()) return;
  // Qt's left, right and middle buttons carry the values 1, 2 and 4.
  emit mouseDown(static_cast<int>(event->button()), static_cast<float>(inMap.x()),
                 static_cast<float>(inMap.y()));
}
