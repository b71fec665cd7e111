// A square outline that marks a chosen node on the map: a solid border three
// pixels wide with nothing inside, so the map shows through. It takes no
// mouse input; a press over it goes to the map below.
#pragma once

#include <QColor>
#include <QWidget>

class NodeMarker : public QWidget {
  Q_OBJECT

 public:
  static constexpr int Side = 24;
  static constexpr int BorderWidth = 3;

  NodeMarker(QColor colour, QWidget* parent);

  QColor colour() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
};
