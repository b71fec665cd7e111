#include "frm_main.h"

#include <QCloseEvent>
#include <QCommonStyle>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <cmath>
#include <limits>

#include "command_button.h"
#include "command_texts.h"
#include "hires_counter.h"
#include "map_picture.h"
#include "message_box.h"
#include "node_marker.h"
#include "number_text.h"
#include "window_fonts.h"

namespace {

constexpr QSize kInnerSize(650, 448);
constexpr QColor kBlack(0, 0, 0);
constexpr QColor kBlue(0, 0, 255);
constexpr QColor kRed(255, 0, 0);

// Rounds to the nearest whole number, an exact half to the even one (2.5
// gives 2, 3.5 gives 4); values beyond 32 bits give the nearest end.
std::int32_t RoundHalfEven(float value) {
  const float rounded = std::nearbyint(value);
  if (std::isnan(rounded)) return 0;
  if (rounded >= 0x1p31f) return std::numeric_limits<std::int32_t>::max();
  if (rounded < -0x1p31f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(rounded);
}

QPointF PointOf(const NodePos& position) { return QPointF(position.X, position.Y); }

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  widget->setAccessibleName(QLatin1String(name));
  return widget;
}

// A label that takes the size of its text in `font`, or in the font it
// inherits when given none.
QLabel* AutoSizedLabel(const char* name, const QString& text, QPoint topLeft, QWidget* parent,
                       const QFont* font = nullptr) {
  auto* label = Named(new QLabel(text, parent), name);
  if (font != nullptr) label->setFont(*font);
  label->move(topLeft);
  label->adjustSize();
  return label;
}

}  // namespace

frmMain::frmMain(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(Title());
  setWindowIcon(QIcon(QStringLiteral(":/icon.ico")));
  setFont(WindowFont());
  setFixedSize(kInnerSize);
  setGeometry(
      QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, kInnerSize, screen()->availableGeometry()));

  picMain = Named(new MapPicture(QImage(QStringLiteral(":/map.bmp")), this), "picMain");
  picMain->setGeometry(8, 8, 640, 327);
  picMain->setFocusPolicy(Qt::StrongFocus);
  shpSourceNode = Named(new NodeMarker(QColor(255, 128, 128), picMain->overlay()), "shpSourceNode");
  shpSourceNode->move(192, 32);
  shpDestNode = Named(new NodeMarker(QColor(128, 255, 128), picMain->overlay()), "shpDestNode");
  shpDestNode->move(176, 160);

  const QFont fixedCells = FixedCellFont();
  lblClosestSrc =
      AutoSizedLabel("lblClosestSrc", QStringLiteral("Closest Node To Src: ??"), {8, 352}, this, &fixedCells);
  lblClosestDest = AutoSizedLabel("lblClosestDest", QStringLiteral("Clostest Node To Dest: ??"), {8, 368},
                                  this, &fixedCells);
  lblPath = AutoSizedLabel("lblPath", QStringLiteral("Path: ??"), {8, 384}, this, &fixedCells);

  cmdSearch = Named(new CommandButton(QStringLiteral("Go Search!"), this), "cmdSearch");
  cmdSearch->setGeometry(8, 400, 113, 25);
  cmdBenchmark = Named(new CommandButton(QStringLiteral("Benchmark"), this), "cmdBenchmark");
  cmdBenchmark->setGeometry(128, 400, 97, 25);

  lblmisc =
      Named(new QLabel(QStringLiteral("Dijkstra's shortest-path search on a road network of 40 nodes"), this),
            "lblmisc");
  lblmisc->setGeometry(8, 432, 457, 17);
  lblmisc->setAutoFillBackground(true);

  Frame1 = Named(new QGroupBox(QStringLiteral("Details:"), this), "Frame1");
  Frame1->setGeometry(472, 344, 177, 97);
  // The labels inside stand from y 16 down, under a frame whose top line
  // runs through the middle of its caption: the classic look, which Qt's
  // common style draws. The platform's style puts the caption above the
  // frame and the top line where the first label would cover it.
  auto* classicFrame = new QCommonStyle;
  classicFrame->setParent(Frame1);
  Frame1->setStyle(classicFrame);
  lblVisitNumber = AutoSizedLabel("lblVisitNumber", QStringLiteral("Visit Number:"), {8, 16}, Frame1);
  lblVisitDistance = AutoSizedLabel("lblVisitDistance", QStringLiteral("Distance:"), {8, 32}, Frame1);
  lblTmpVar = AutoSizedLabel("lblTmpVar", QStringLiteral("Temp Var:"), {8, 48}, Frame1);
  for (QLabel* label : {lblVisitNumber, lblVisitDistance, lblTmpVar}) label->setAutoFillBackground(true);

  setTabOrder(picMain, cmdSearch);
  setTabOrder(cmdSearch, cmdBenchmark);
  picMain->setFocus();

  connect(picMain, &MapPicture::mouseDown, this, &frmMain::picMain_MouseDown);
  connect(cmdSearch, &CommandButton::clicked, this, &frmMain::cmdSearch_Click);
  connect(cmdBenchmark, &CommandButton::clicked, this, &frmMain::cmdBenchmark_Click);

  Load();
}

QString frmMain::Title() { return QStringLiteral("Dijkstra Demo"); }

void frmMain::SetText(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

void frmMain::Load() {
  network_.BuildNetwork();
  picMain->clear();
  DrawNodes();
  DrawEdges();
}

void frmMain::DrawNodes() {
  picMain->setDrawWidth(4);
  for (const NodePos& position : network_.NodePositions) picMain->drawPoint(PointOf(position), kBlack);
}

void frmMain::DrawEdges() {
  picMain->setDrawWidth(1);
  for (const GraphNode& node : network_.Nodes) {
    for (const std::int32_t link : node.Links()) {
      if (!Network::IsNodeIndex(link)) continue;
      picMain->drawLine(PointOf(network_.NodePositions[node.Index]), PointOf(network_.NodePositions[link]),
                        kBlue);
    }
  }
}

void frmMain::DrawPath() {
  picMain->setDrawWidth(4);
  const std::vector<std::int32_t>& path = network_.Path;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const NodePos& from = network_.NodePositions[network_.Nodes[path[i]].Index];
    const NodePos& to = network_.NodePositions[network_.Nodes[path[i + 1]].Index];
    picMain->drawLine(PointOf(from), PointOf(to), kRed);
  }
}

void frmMain::picMain_MouseDown(int button, float x, float y) {
  const std::int32_t node = network_.ClosestNode(RoundHalfEven(x), RoundHalfEven(y));
  const GraphNode& state = network_.Nodes[node];
  SetText(lblVisitNumber, QStringLiteral("Visit Number: ") + NumberText(state.VisitNumber));
  SetText(lblVisitDistance, QStringLiteral("Distance: ") + NumberText(state.Distance));
  SetText(lblTmpVar, QStringLiteral("Temp Var: ") + NumberText(state.TempVar));

  // The marker jumps onto the node, centred on it, wherever the press was.
  const NodePos& position = network_.NodePositions[node];
  const QPoint markerCorner(position.X - NodeMarker::Side / 2, position.Y - NodeMarker::Side / 2);
  if (button == 1) {
    SetText(lblClosestSrc, QStringLiteral("Closest Node To Src: ") + NumberText(node));
    SourceNode = node;
    shpSourceNode->move(markerCorner);
  } else if (button == 2) {
    SetText(lblClosestDest, QStringLiteral("Closest Node To Dest: ") + NumberText(node));
    DestNode = node;
    shpDestNode->move(markerCorner);
  }
}

void frmMain::cmdSearch_Click() {
  picMain->clear();
  DrawNodes();
  DrawEdges();

  const std::int64_t first = hires_counter::Read();
  const bool found = network_.DijkstraSearch(SourceNode, DestNode);
  if (!found) {
    ShowMessageBox(this, NoPathText(), Title(), QMessageBox::NoIcon);
    return;
  }
  const std::int64_t second = hires_counter::Read();
  const std::int64_t frequency = hires_counter::Frequency();

  ShowMessageBox(this, SearchTimeText(ElapsedMilliseconds(first, second, frequency)), Title(),
                 QMessageBox::NoIcon);
  SetText(lblPath, RouteText(network_.Path, network_.Nodes[DestNode].Distance));
  DrawPath();
}

void frmMain::cmdBenchmark_Click() {
  if (benchmarkRuns_ >= kDeepestBenchmarkNesting) return;
  // Handlers run by processEvents below may close or even delete this
  // window; after each call nothing of it is touched before both are ruled
  // out.
  const QPointer<frmMain> self(this);
  ++benchmarkRuns_;
  const auto runEnds = qScopeGuard([&] {
    if (self) --benchmarkRuns_;
  });
  std::int16_t successCount = 0;
  FixedPoint totalTime;
  for (std::int32_t source = 0; source < Network::NodeCount; ++source) {
    for (std::int32_t destination = 0; destination < Network::NodeCount; ++destination) {
      const std::int64_t first = hires_counter::Read();
      const bool found = network_.DijkstraSearch(source, destination);
      const std::int64_t second = hires_counter::Read();
      const std::int64_t frequency = hires_counter::Frequency();
      totalTime += ElapsedMilliseconds(first, second, frequency);
      if (found) ++successCount;

      QCoreApplication::processEvents();
      if (!self || closed_) return;
    }
  }
  ShowMessageBox(this, BenchmarkResultsText(successCount, totalTime), QStringLiteral("Results."),
                 QMessageBox::Information);
}

void frmMain::closeEvent(QCloseEvent* event) {
  closed_ = true;
  // Input that was already queued when the close request came still goes
  // to the widgets of a closed window, and a box its handler showed would
  // keep the program from ending. A disabled window takes no input.
  setEnabled(false);
  QWidget::closeEvent(event);
}
