// The program's one window: the map with the network drawn on it, the two
// node markers, the labels for the chosen nodes and the last route, the
// details panel, and the Search and Benchmark commands.
//
// The window owns one Network and all other program state; it builds the
// network and draws it once, before it is first shown. After that everything
// happens in four handlers: a press on the map, and the two commands. The
// Benchmark command lets pending events run between its searches, so the
// other handlers may run nested inside it, on the same state.
#pragma once

#include <QWidget>
#include <cstdint>

#include "network.h"

class CommandButton;
class MapPicture;
class NodeMarker;
class QGroupBox;
class QLabel;

class frmMain : public QWidget {
  Q_OBJECT

 public:
  explicit frmMain(QWidget* parent = nullptr);

  // How deep Benchmark runs nest. Each click on Benchmark during a run starts
  // a run inside it, on the stack, so clicks queued faster than runs end
  // would nest until the stack overflows; a click that would start a run
  // deeper than this is ignored. No one clicks that fast by hand.
  static constexpr int kDeepestBenchmarkNesting = 64;

  // The caption of the window and of every message box without its own title.
  static QString Title();

  const Network& network() const { return network_; }
  Network& network() { return network_; }
  std::int32_t sourceNode() const { return SourceNode; }
  std::int32_t destNode() const { return DestNode; }

  // Drawing on the map. DrawNodes marks every node with a black dot,
  // DrawEdges every link with a thin blue line, once from each end, and
  // DrawPath the route of the last search as a thick red line.
  void DrawNodes();
  void DrawEdges();
  void DrawPath();

 public slots:
  // A press on the map: shows the nearest node's search state and makes it
  // the source (button 1) or the destination (button 2).
  void picMain_MouseDown(int button, float x, float y);
  // Searches from the source to the destination, reports the time, and
  // prints and draws the route.
  void cmdSearch_Click();
  // Searches between all 1,600 ordered pairs of nodes and reports the share
  // that found a route and their average time.
  void cmdBenchmark_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Load();
  static void SetText(QLabel* label, const QString& text);

  Network network_;
  std::int32_t SourceNode = 0;
  std::int32_t DestNode = 0;
  // Set once the window has been closed: it takes no input from then on,
  // and a Benchmark run still going stops instead of carrying on for a
  // window that is gone.
  bool closed_ = false;
  // The Benchmark runs going, nested ones included.
  int benchmarkRuns_ = 0;

  MapPicture* picMain = nullptr;
  NodeMarker* shpSourceNode = nullptr;
  NodeMarker* shpDestNode = nullptr;
  QLabel* lblClosestSrc = nullptr;
  QLabel* lblClosestDest = nullptr;
  QLabel* lblPath = nullptr;
  CommandButton* cmdSearch = nullptr;
  CommandButton* cmdBenchmark = nullptr;
  QLabel* lblmisc = nullptr;
  QGroupBox* Frame1 = nullptr;
  QLabel* lblVisitNumber = nullptr;
  QLabel* lblVisitDistance = nullptr;
  QLabel* lblTmpVar = nullptr;
};
