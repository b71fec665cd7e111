// Starts one of the baselines that the program's start-up is measured
// against, built from Qt alone, without the window library, and reports its
// first paint (first_paint.h).
//
//   baseline_probe bare|fonts|widgets
//
//   bare     a plain QWidget of the window's size: no text, so no font is
//            ever loaded.
//   fonts    that window with one label in each of the window's two fonts:
//            "Verdana" 9 pt, which resolves to DejaVu Sans where Verdana is
//            not installed, and the fixed-cell Liberation Mono at 13 px.
//   widgets  every widget of the program's window but the map: the same
//            window flags, title, font, size and place, and the same labels,
//            buttons and group box with the same texts, geometry, fonts and
//            styles;
//            no map picture, no node markers, no network, no icon.
#include <QApplication>
#include <QCommonStyle>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <cstdio>
#include <cstring>
#include <memory>

#include "first_paint.h"
#include "window_fonts.h"

namespace {

constexpr QSize kWindowSize(650, 448);

QLabel* Label(const QString& text, QPoint topLeft, QWidget* parent, const QFont* font = nullptr) {
  auto* label = new QLabel(text, parent);
  if (font != nullptr) label->setFont(*font);
  label->move(topLeft);
  label->adjustSize();
  return label;
}

std::unique_ptr<QWidget> Bare() {
  auto window = std::make_unique<QWidget>();
  window->setFixedSize(kWindowSize);
  return window;
}

std::unique_ptr<QWidget> Fonts() {
  auto window = Bare();
  window->setFont(WindowFont());
  const QFont fixedCells = FixedCellFont();
  Label(QStringLiteral("Path: ??"), {8, 384}, window.get(), &fixedCells);
  Label(QStringLiteral("Visit Number:"), {480, 360}, window.get());
  return window;
}

std::unique_ptr<QWidget> Widgets() {
  auto window = std::make_unique<QWidget>(
      nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  window->setWindowTitle(QStringLiteral("Dijkstra Demo"));
  window->setFont(WindowFont());
  window->setFixedSize(kWindowSize);
  window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, kWindowSize,
                                          window->screen()->availableGeometry()));

  const QFont fixedCells = FixedCellFont();
  Label(QStringLiteral("Closest Node To Src: ??"), {8, 352}, window.get(), &fixedCells);
  Label(QStringLiteral("Clostest Node To Dest: ??"), {8, 368}, window.get(), &fixedCells);
  Label(QStringLiteral("Path: ??"), {8, 384}, window.get(), &fixedCells);

  auto* search = new QPushButton(QStringLiteral("Go Search!"), window.get());
  search->setGeometry(8, 400, 113, 25);
  auto* benchmark = new QPushButton(QStringLiteral("Benchmark"), window.get());
  benchmark->setGeometry(128, 400, 97, 25);
  for (QPushButton* button : {search, benchmark}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }

  auto* misc = new QLabel(QStringLiteral("Dijkstra's shortest-path search on a road network of 40 nodes"),
                          window.get());
  misc->setGeometry(8, 432, 457, 17);
  misc->setAutoFillBackground(true);

  auto* details = new QGroupBox(QStringLiteral("Details:"), window.get());
  details->setGeometry(472, 344, 177, 97);
  // The window draws this box in Qt's common style.
  auto* classicFrame = new QCommonStyle;
  classicFrame->setParent(details);
  details->setStyle(classicFrame);
  for (QLabel* label : {Label(QStringLiteral("Visit Number:"), {8, 16}, details),
                        Label(QStringLiteral("Distance:"), {8, 32}, details),
                        Label(QStringLiteral("Temp Var:"), {8, 48}, details)})
    label->setAutoFillBackground(true);
  return window;
}

}  // namespace

int main(int argc, char* argv[]) {
  const char* kind = argc > 1 ? argv[1] : "";
  QApplication application(argc, argv);
  std::unique_ptr<QWidget> window;
  if (std::strcmp(kind, "bare") == 0)
    window = Bare();
  else if (std::strcmp(kind, "fonts") == 0)
    window = Fonts();
  else if (std::strcmp(kind, "widgets") == 0)
    window = Widgets();
  if (!window) {
    std::fprintf(stderr, "usage: baseline_probe bare|fonts|widgets\n");
    return 2;
  }
  return ShowUntilFirstPaint(*window);
}
