// A long seeded run of real user input through the window: presses of the
// three mouse buttons on and around the map, and clicks on the two commands,
// some of them arriving while a Benchmark run lets events through, some while
// a message box is open. After every event, and after every search of every
// run, the window must show what the presses and searches so far imply.
//
// The sequence follows from one seed: DIJKSTRA_ROBUSTNESS_SEED when it is set,
// kDefaultSeed otherwise. A failure, and a crash or sanitizer report, names the
// seed and the event; the same sequence runs again with
//   DIJKSTRA_ROBUSTNESS_SEED=<seed> ctest --test-dir build -R robustness_test --output-on-failure
#include <signal.h>
#include <unistd.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "all_pairs_oracle.h"
#include "command_texts.h"
#include "controls.h"
#include "frm_main.h"
#include "map_checks.h"
#include "map_colours.h"
#include "map_picture.h"
#include "message_box_catcher.h"
#include "node_marker.h"
#include "problem_list.h"
#include "scripted_counter.h"
#include "scripted_ticks.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr char kSeedVariable[] = "DIJKSTRA_ROBUSTNESS_SEED";
constexpr std::uint64_t kDefaultSeed = 20240611;
constexpr int kEventCount = 4000;
// A Benchmark clicked inside a run starts a second run; a third, inside
// that, would only add time and nothing the second does not already try.
constexpr int kDeepestRun = 2;

// The texts of the boxes with the counter standing still. A run's report must
// not depend on what happened during it.
const QString kSearchBoxText = QStringLiteral("Dijkstra Search took 0ms to complete");
const QString kResultsBoxText = QStringLiteral(
    "The Algorithm tested as being 100% efficient on this graph network\n"
    "The average processing time for traversing this network was: Unmeasurably Fast!");

// The same numbers from the same seed with any standard library: the engine's
// output is fixed by the standard, the distributions' is not.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Chance(int percent) { return Below(100) < percent; }
  QPoint PointIn(const QRect& r) { return {Between(r.left(), r.right()), Between(r.top(), r.bottom())}; }

 private:
  std::mt19937_64 engine_;
};

// Names the seed and the event being delivered when the process dies before
// the test can report it: a crash, or a sanitizer report, which ends the
// process at once. The text waits in a fixed buffer, since writing out what
// is already there is all a dying process can still do safely.
class CrashNote {
 public:
  CrashNote() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
      struct sigaction action {};
      action.sa_handler = &OnSignal;
      sigemptyset(&action.sa_mask);
      sigaction(kSignals[i], &action, &previous_[i]);
    }
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(&Write);
#endif
  }
  ~CrashNote() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(nullptr);
#endif
  }
  CrashNote(const CrashNote&) = delete;
  CrashNote& operator=(const CrashNote&) = delete;

  static void Set(const QString& text) {
    std::snprintf(text_, sizeof text_, "robustness_test died: %s\n", qPrintable(text));
  }

 private:
  static constexpr std::array<int, 5> kSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

  static void Write() {
    if (written_) return;
    written_ = true;
    [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, text_, std::strlen(text_));
  }
  // Hands the signal on to the handler that was there before (Qt Test's, or
  // a sanitizer's). A fault comes back by itself when the faulting
  // instruction runs again; an abort has to be raised once more.
  static void OnSignal(int signal) {
    Write();
    for (std::size_t i = 0; i < kSignals.size(); ++i)
      if (kSignals[i] == signal) sigaction(signal, &previous_[i], nullptr);
    if (signal == SIGABRT) raise(signal);
  }

  static inline char text_[2048] = "";
  static inline bool written_ = false;
  static inline std::array<struct sigaction, kSignals.size()> previous_{};
};

enum class Kind { Press, SearchClick, BenchmarkClick };

struct UserEvent {
  Kind kind = Kind::Press;
  Qt::MouseButton button = Qt::LeftButton;
  QPoint at;      // in window coordinates
  QString place;  // what the point was aimed at

  QString Describe() const {
    const char* action = kind != Kind::Press         ? "click"
                         : button == Qt::LeftButton  ? "left press"
                         : button == Qt::RightButton ? "right press"
                                                     : "middle press";
    return QStringLiteral("%1 at (%2, %3) %4").arg(QLatin1String(action)).arg(at.x()).arg(at.y()).arg(place);
  }
};

// What the window shows and holds for the user.
struct Screen {
  std::int32_t source = 0;
  std::int32_t dest = 0;
  QPoint sourceMarker;
  QPoint destMarker;
  std::array<QString, 6> labels;
  QImage map;
};

enum Label { kClosestSrc, kClosestDest, kPath, kVisitNumber, kVisitDistance, kTmpVar };
constexpr std::array<const char*, 6> kLabelNames{"lblClosestSrc",  "lblClosestDest",   "lblPath",
                                                 "lblVisitNumber", "lblVisitDistance", "lblTmpVar"};

// The first way in which `shown` is not `expected`, or an empty text.
// `drawing` says what the expected map is.
QString Difference(const Screen& shown, const Screen& expected, const QString& drawing) {
  if (!Network::IsNodeIndex(shown.source)) return QStringLiteral("SourceNode is %1").arg(shown.source);
  if (!Network::IsNodeIndex(shown.dest)) return QStringLiteral("DestNode is %1").arg(shown.dest);
  if (shown.source != expected.source)
    return QStringLiteral("SourceNode is %1, not %2").arg(shown.source).arg(expected.source);
  if (shown.dest != expected.dest)
    return QStringLiteral("DestNode is %1, not %2").arg(shown.dest).arg(expected.dest);
  if (shown.sourceMarker != expected.sourceMarker)
    return QStringLiteral("shpSourceNode is at %1, not %2")
        .arg(PointText(shown.sourceMarker), PointText(expected.sourceMarker));
  if (shown.destMarker != expected.destMarker)
    return QStringLiteral("shpDestNode is at %1, not %2")
        .arg(PointText(shown.destMarker), PointText(expected.destMarker));
  for (std::size_t i = 0; i < shown.labels.size(); ++i) {
    if (shown.labels[i] != expected.labels[i])
      return QStringLiteral("%1 reads \"%2\", not \"%3\"")
          .arg(QLatin1String(kLabelNames[i]), shown.labels[i], expected.labels[i]);
  }
  if (shown.map == expected.map) return {};
  int count = 0;
  QPoint first;
  for (int y = 0; y < expected.map.height(); ++y) {
    for (int x = 0; x < expected.map.width(); ++x) {
      if (IsColour(shown.map, x, y, expected.map.pixel(x, y))) continue;
      if (count++ == 0) first = {x, y};
    }
  }
  return QStringLiteral("the map is not %1: %2 pixels differ, the first at %3, %4 instead of %5")
      .arg(drawing)
      .arg(count)
      .arg(PointText(first), ColourText(shown.map.pixel(first)), ColourText(expected.map.pixel(first)));
}

QString Joined(const std::vector<std::int32_t>& route) {
  QStringList nodes;
  for (const std::int32_t node : route) nodes << QString::number(node);
  return nodes.join(QLatin1Char('-'));
}

// Drives one seeded sequence through a shown window and keeps the model of
// what the window must show. Nothing in here stops at a failure: the first
// one is kept, no further event is delivered, and every handler still
// running is left to finish.
class Session {
 public:
  Session(frmMain& window, const ScriptedCounter& counter, std::uint64_t seed)
      : window_(window),
        counter_(counter),
        seedNote_(QStringLiteral("seed %1 (rerun with %2=%1)").arg(seed).arg(QLatin1String(kSeedVariable))),
        random_(seed),
        map_(Control<MapPicture>(window, "picMain")),
        sourceMarker_(Control<NodeMarker>(window, "shpSourceNode")),
        destMarker_(Control<NodeMarker>(window, "shpDestNode")),
        search_(Control<QPushButton>(window, "cmdSearch")),
        benchmark_(Control<QPushButton>(window, "cmdBenchmark")),
        labels_(Labels(window)),
        mapOrigin_(map_->mapTo(&window, map_->contentsRect().topLeft())),
        picture_(QPoint(0, 0), map_->contentsRect().size()),
        // Each link as long as its ends' rounded distance, worked out here
        // from the positions rather than read from the weights.
        shortest_(ShortestDistances(window.network(),
                                    [&window](std::int32_t from, std::int32_t to, double) {
                                      const auto& at = window.network().NodePositions;
                                      return Rounded({at[from].X, at[from].Y}, {at[to].X, at[to].Y});
                                    })),
        expected_(Capture()),
        startUp_(expected_.map),
        catcher_([this](const CaughtBox& box) { OnBox(box); }, Dismissal::RealClick) {}

  void Run(int count) {
    for (int i = 0; i < count && failure_.isEmpty(); ++i) Deliver(NextEvent(), QStringLiteral("#%1").arg(i));
  }

  const QString& failure() const { return failure_; }

 private:
  struct Scheduled {
    int afterSearch;
    Kind kind;
  };
  // An event being delivered. For a Benchmark click also its run: the events
  // to deliver inside it, each after a given search, and how far it got.
  struct Frame {
    UserEvent event;
    QString label;
    std::size_t readsAtStart;
    std::size_t readsByOthers = 0;  // by handlers that ran nested inside this one
    std::vector<Scheduled> schedule = {};
    std::size_t next = 0;
    int boxes = 0;
    bool finished = false;  // its box has appeared: for a Benchmark click, its run is over
  };

  static std::array<QLabel*, 6> Labels(const frmMain& window) {
    std::array<QLabel*, 6> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = Control<QLabel>(window, kLabelNames[i]);
    return labels;
  }

  static int Rounded(QPoint a, QPoint b) {
    return static_cast<int>(std::lround(std::hypot(a.x() - b.x(), a.y() - b.y())));
  }

  QPoint Position(std::int32_t node) const {
    const NodePos& p = window_.network().NodePositions[node];
    return {p.X, p.Y};
  }

  Screen Capture() const {
    Screen screen{window_.sourceNode(), window_.destNode(), sourceMarker_->pos(), destMarker_->pos(), {},
                  map_->image()};
    for (std::size_t i = 0; i < labels_.size(); ++i) screen.labels[i] = labels_[i]->text();
    return screen;
  }

  // --- Events -------------------------------------------------------------

  UserEvent NextEvent() {
    const int roll = random_.Below(100);
    if (roll < 2) return Click(Kind::BenchmarkClick);
    if (roll < 16) return Click(Kind::SearchClick);
    return Press();
  }

  UserEvent Click(Kind kind) {
    const QPushButton* button = kind == Kind::SearchClick ? search_ : benchmark_;
    return {kind, Qt::LeftButton, random_.PointIn(button->geometry().adjusted(3, 3, -3, -3)),
            "on " + button->text()};
  }

  UserEvent Press() {
    static constexpr std::array<Qt::MouseButton, 5> kButtons{Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                                             Qt::RightButton, Qt::MiddleButton};
    const Qt::MouseButton button = kButtons[random_.Below(kButtons.size())];
    const auto onPicture = [&](QPoint inMap, const QString& place) {
      const QPoint clamped(std::clamp(inMap.x(), picture_.left(), picture_.right()),
                           std::clamp(inMap.y(), picture_.top(), picture_.bottom()));
      return UserEvent{Kind::Press, button, mapOrigin_ + clamped, place};
    };
    const auto offset = [&](int most) {
      return QPoint(random_.Between(-most, most), random_.Between(-most, most));
    };
    const int roll = random_.Below(100);
    if (roll < 40) return onPicture(random_.PointIn(picture_), QStringLiteral("on the picture"));
    if (roll < 55) {
      const int node = random_.Below(Network::NodeCount);
      return onPicture(Position(node) + offset(3), QStringLiteral("near node %1").arg(node));
    }
    if (roll < 65) {
      const int a = random_.Below(Network::NodeCount);
      const int b = random_.Below(Network::NodeCount);
      return onPicture((Position(a) + Position(b)) / 2 + offset(1),
                       QStringLiteral("between nodes %1 and %2").arg(a).arg(b));
    }
    if (roll < 75) {
      const bool source = random_.Chance(50);
      const QRect marker(source ? expected_.sourceMarker : expected_.destMarker,
                         QSize(NodeMarker::Side, NodeMarker::Side));
      return onPicture(random_.PointIn(marker), source ? QStringLiteral("over the source marker")
                                                       : QStringLiteral("over the destination marker"));
    }
    if (roll < 87) {
      const int side = random_.Below(4);
      const QPoint along = random_.PointIn(picture_);
      const QPoint edge = side == 0   ? QPoint(picture_.left(), along.y())
                          : side == 1 ? QPoint(picture_.right(), along.y())
                          : side == 2 ? QPoint(along.x(), picture_.top())
                                      : QPoint(along.x(), picture_.bottom());
      return onPicture(edge, QStringLiteral("on the picture's edge"));
    }
    const QRect inner(mapOrigin_, picture_.size());
    QPoint at;
    if (roll < 95) {
      do at = random_.PointIn(map_->geometry());
      while (inner.contains(at));
      return {Kind::Press, button, at, QStringLiteral("on the map's border")};
    }
    // QTest takes a null point for the window's centre.
    do at = random_.PointIn(window_.rect());
    while (at.isNull() || map_->geometry().contains(at) || search_->geometry().contains(at) ||
           benchmark_->geometry().contains(at));
    return {Kind::Press, button, at, QStringLiteral("off the map")};
  }

  // The events that will arrive during a run, each after a chosen search.
  std::vector<Scheduled> Schedule(int depth) {
    std::vector<Scheduled> schedule(random_.Between(1, 3));
    for (Scheduled& s : schedule) {
      s.afterSearch = random_.Between(1, kBenchmarkSearches);
      const int roll = random_.Below(100);
      s.kind = roll < 65                           ? Kind::Press
               : roll < 90 || depth >= kDeepestRun ? Kind::SearchClick
                                                   : Kind::BenchmarkClick;
    }
    std::stable_sort(schedule.begin(), schedule.end(),
                     [](const Scheduled& a, const Scheduled& b) { return a.afterSearch < b.afterSearch; });
    return schedule;
  }

  int RunDepth() const {
    return static_cast<int>(std::count_if(
        stack_.begin(), stack_.end(), [](const Frame* f) { return f->event.kind == Kind::BenchmarkClick; }));
  }

  // --- Delivery -----------------------------------------------------------

  void PressAndRelease(const UserEvent& event, bool startsARun = false) {
    QTest::mousePress(window_.windowHandle(), event.button, {}, event.at);
    // A run's first chance to let events through comes inside the release.
    if (startsARun) PostHook();
    QTest::mouseRelease(window_.windowHandle(), event.button, {}, event.at);
  }

  void Deliver(const UserEvent& event, const QString& label) {
    Frame frame{event, label, counter_.ReadCount()};
    if (event.kind == Kind::BenchmarkClick) frame.schedule = Schedule(RunDepth() + 1);
    stack_.push_back(&frame);
    CrashNote::Set(seedNote_ + ", " + Where());
    switch (event.kind) {
      case Kind::Press:
        ExpectPress(event);
        PressAndRelease(event);
        break;
      case Kind::SearchClick:
        DeliverSearch(frame);
        break;
      case Kind::BenchmarkClick:
        PressAndRelease(event, true);
        if (!frame.finished) {
          Fail(QStringLiteral("its run never showed its results"));
        } else if (frame.next < frame.schedule.size()) {
          Fail(QStringLiteral("its run ended with %1 of its events not delivered")
                   .arg(frame.schedule.size() - frame.next));
        }
        break;
    }
    const int boxes = event.kind == Kind::Press ? 0 : 1;
    if (frame.boxes != boxes)
      Fail(QStringLiteral("it showed %1 message boxes, not %2").arg(frame.boxes).arg(boxes));
    Check(QStringLiteral("after it"));
    stack_.pop_back();
    CrashNote::Set(seedNote_ + ", " + (stack_.empty() ? QStringLiteral("between two events") : Where()));
  }

  // A press on the picture picks the node nearest to it by rounded distance,
  // the lowest index among equals, and shows the search state that node has
  // at this moment. The map's frame and the rest of the window are not the
  // picture.
  void ExpectPress(const UserEvent& event) {
    const QPoint inMap = event.at - mapOrigin_;
    if (!picture_.contains(inMap)) return;
    std::int32_t node = 0;
    for (std::int32_t i = 1; i < Network::NodeCount; ++i)
      if (Rounded(Position(i), inMap) < Rounded(Position(node), inMap)) node = i;

    const GraphNode& state = window_.network().Nodes[node];
    expected_.labels[kVisitNumber] = QStringLiteral("Visit Number: %1").arg(state.VisitNumber);
    expected_.labels[kVisitDistance] = "Distance: " + QString::number(state.Distance, 'g', 15);
    expected_.labels[kTmpVar] = "Temp Var: " + QString::number(state.TempVar, 'g', 15);
    // A marker is centred on its node.
    const QPoint corner = Position(node) - QPoint(12, 12);
    if (event.button == Qt::LeftButton) {
      expected_.source = node;
      expected_.sourceMarker = corner;
      expected_.labels[kClosestSrc] = QStringLiteral("Closest Node To Src: %1").arg(node);
    } else if (event.button == Qt::RightButton) {
      expected_.dest = node;
      expected_.destMarker = corner;
      expected_.labels[kClosestDest] = QStringLiteral("Closest Node To Dest: %1").arg(node);
    }
  }

  // A Search finds a shortest route between the chosen nodes, prints it and
  // shows it alone on the map.
  void DeliverSearch(Frame& frame) {
    const std::int32_t source = expected_.source;
    const std::int32_t dest = expected_.dest;
    // From a node to itself the search changes no state, so the route line
    // gives the distance that the node already had.
    const double ownDistance = window_.network().Nodes[dest].Distance;
    PressAndRelease(frame.event);
    if (frame.boxes != 1) return;

    const std::vector<std::int32_t> route = window_.network().Path;
    const QString problem = RouteProblem(route, source, dest);
    if (!problem.isEmpty()) {
      Fail(problem);
      return;
    }
    const double distance = source == dest ? ownDistance : shortest_[source][dest];
    expected_.labels[kPath] =
        QStringLiteral("Path: %1 (Dist: %2)").arg(Joined(route), QString::number(distance, 'g', 15));
    drawing_ = "the route " + Joined(route);
    // Red exactly along the route, and the start-up drawing everywhere else.
    MapScene onlyTheRoute;
    onlyTheRoute.route = RouteSteps(window_.network(), route);
    const QImage& shown = map_->image();
    for (const QStringList& problems :
         {RedAlongTheRoute(shown, onlyTheRoute), NoRedAwayFromTheRoute(shown, onlyTheRoute),
          PictureAwayFromTheDrawing(shown, startUp_, onlyTheRoute)}) {
      if (!problems.isEmpty()) {
        Fail("the map does not show " + drawing_ + " alone:\n    " + problems.join(QStringLiteral("\n    ")));
        return;
      }
    }
    expected_.map = shown;
  }

  QString RouteProblem(const std::vector<std::int32_t>& route, std::int32_t source, std::int32_t dest) const {
    const QString path =
        QStringLiteral("the route %1 of the search from %2 to %3").arg(Joined(route)).arg(source).arg(dest);
    if (!std::all_of(route.begin(), route.end(), Network::IsNodeIndex)) return path + " holds a non-node";
    if (route.size() < 2 || route.front() != source || route.back() != dest)
      return path + " does not join them";
    if (source == dest) return route.size() == 2 ? QString() : path + " is not the node twice";
    int length = 0;
    for (std::size_t k = 0; k + 1 < route.size(); ++k) {
      const auto links = window_.network().Nodes[route[k]].Links();
      if (std::find(links.begin(), links.end(), route[k + 1]) == links.end())
        return path + QStringLiteral(" steps from %1 to %2 without a link").arg(route[k]).arg(route[k + 1]);
      length += Rounded(Position(route[k]), Position(route[k + 1]));
    }
    if (length != shortest_[source][dest])
      return path + QStringLiteral(" is %1 long, the shortest %2").arg(length).arg(shortest_[source][dest]);
    return {};
  }

  // --- Inside a run -------------------------------------------------------

  // Runs as a posted event, so in the first processEvents of a run and, as
  // it posts itself again, in each one after, until the run is over. It
  // checks the window after every search and delivers the run's events at
  // their searches.
  void PostHook() {
    if (hookPending_) return;
    hookPending_ = true;
    QMetaObject::invokeMethod(
        &hookContext_, [this] { Hook(); }, Qt::QueuedConnection);
  }

  // The innermost event being delivered, when it is a Benchmark click whose
  // run is between two of its searches.
  Frame* RunningRun() const {
    if (stack_.empty() || QApplication::activeModalWidget() != nullptr) return nullptr;
    Frame* top = stack_.back();
    return top->event.kind == Kind::BenchmarkClick && !top->finished ? top : nullptr;
  }

  void Hook() {
    hookPending_ = false;
    Frame* run = RunningRun();
    if (run == nullptr || !failure_.isEmpty()) return;
    // Every search reads the counter twice.
    const qint64 done = (counter_.ReadCount() - run->readsAtStart - run->readsByOthers) / 2;
    Check(QStringLiteral("after search %1 of its run").arg(done));
    while (failure_.isEmpty() && run->next < run->schedule.size() &&
           run->schedule[run->next].afterSearch <= done) {
      const Kind kind = run->schedule[run->next++].kind;
      const std::size_t readsBefore = counter_.ReadCount();
      Deliver(kind == Kind::Press ? Press() : Click(kind), run->label + "." + QString::number(run->next));
      run->readsByOthers += counter_.ReadCount() - readsBefore;
    }
    if (RunningRun() == run) PostHook();
  }

  // --- Message boxes ------------------------------------------------------

  void OnBox(const CaughtBox& box) {
    Frame* frame = stack_.empty() ? nullptr : stack_.back();
    if (frame == nullptr || frame->event.kind == Kind::Press) {
      Fail(QStringLiteral("a box \"%1\" opened without a command").arg(box.text));
      return;
    }
    ++frame->boxes;
    const bool search = frame->event.kind == Kind::SearchClick;
    const QString title = search ? frmMain::Title() : QStringLiteral("Results.");
    const QString text = search ? kSearchBoxText : kResultsBoxText;
    if (box.title != title || box.text != text)
      Fail(QStringLiteral("its box reads \"%1\": \"%2\"").arg(box.title, box.text));
    frame->finished = true;
    if (random_.Chance(25)) TryWhileBoxOpen();
  }

  // The box is modal: a press on the window while it is open reaches
  // nothing. Presses show a hole in that as well as clicks would, and a
  // click that got through would open a second box, which this one's
  // dismissal is waiting behind.
  void TryWhileBoxOpen() {
    if (!failure_.isEmpty()) return;
    const UserEvent event = Press();
    const Screen before = Capture();
    Frame frame{event, stack_.back()->label + "/box", counter_.ReadCount()};
    stack_.push_back(&frame);
    PressAndRelease(event);
    const QString change = Difference(Capture(), before, QStringLiteral("what it was"));
    if (!change.isEmpty()) Fail("the window took it while a message box was open: " + change);
    stack_.pop_back();
  }

  // --- Checks -------------------------------------------------------------

  void Check(const QString& when) {
    if (!failure_.isEmpty()) return;
    const Screen shown = Capture();
    const QString problem = Difference(shown, expected_, drawing_);
    if (!problem.isEmpty()) {
      Fail(when + ", " + problem);
      return;
    }
    // Sharing the window's image makes the next comparison immediate as
    // long as nothing draws; a drawing detaches it from this copy.
    expected_.map = shown.map;
  }

  // The events being delivered, innermost first.
  QString Where() const {
    QStringList events;
    for (auto f = stack_.rbegin(); f != stack_.rend(); ++f)
      events << QStringLiteral("event %1 (%2)").arg((*f)->label, (*f)->event.Describe());
    return events.join(QStringLiteral(", inside "));
  }

  void Fail(const QString& problem) {
    if (failure_.isEmpty()) failure_ = seedNote_ + ", " + Where() + ":\n  " + problem;
  }

  frmMain& window_;
  const ScriptedCounter& counter_;
  const QString seedNote_;
  Random random_;
  MapPicture* map_;
  NodeMarker* sourceMarker_;
  NodeMarker* destMarker_;
  QPushButton* search_;
  QPushButton* benchmark_;
  std::array<QLabel*, 6> labels_;
  const QPoint mapOrigin_;  // of the picture, in window coordinates
  const QRect picture_;     // in map coordinates
  const AllPairsDistances shortest_;
  Screen expected_;
  const QImage startUp_;
  QString drawing_ = QStringLiteral("the start-up network");
  std::vector<Frame*> stack_;
  QObject hookContext_;
  bool hookPending_ = false;
  QString failure_;
  MessageBoxCatcher catcher_;
};

}  // namespace

class RobustnessTest : public QObject {
  Q_OBJECT

 private slots:
  void randomUserInputKeepsTheWindowConsistent();
};

void RobustnessTest::randomUserInputKeepsTheWindowConsistent() {
  std::uint64_t seed = kDefaultSeed;
  const QByteArray given = qgetenv(kSeedVariable);
  if (!given.isEmpty()) {
    bool ok = false;
    seed = given.toULongLong(&ok);
    QVERIFY2(ok, qPrintable(QStringLiteral("%1 is not a number: %2").arg(kSeedVariable, given)));
  }
  qInfo("seed %llu", static_cast<unsigned long long>(seed));

  frmMain window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Readings that never advance keep every text of the run the same, and a
  // tick count that stands still keeps a slow walk back from giving up.
  const ScriptedCounter counter(0, 1'000'000'000);
  const ScriptedTicks ticks({0});
  const CrashNote note;
  Session session(window, counter, seed);
  session.Run(kEventCount);
  QVERIFY2(session.failure().isEmpty(), qPrintable(session.failure()));
}

QTEST_MAIN(RobustnessTest)
#include "robustness_test.moc"
