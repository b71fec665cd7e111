// The Search and Benchmark commands, run through the real window with every
// message box caught and dismissed.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "command_texts.h"
#include "controls.h"
#include "frm_main.h"
#include "map_colours.h"
#include "map_picture.h"
#include "message_box_catcher.h"
#include "node_marker.h"
#include "scripted_counter.h"
#include "scripted_ticks.h"

namespace {

const QString kTimeMessage =
    QStringLiteral("^Dijkstra Search took (0|[1-9][0-9]*)(\\.[0-9]{0,3}[1-9])?ms to complete$");
const QString kResultsFirstLine =
    QStringLiteral("The Algorithm tested as being 100% efficient on this graph network");
const QString kResultsSecondLine =
    QStringLiteral("The average processing time for traversing this network was: ");

// Picks the nodes as a user would: left press on the source, right on the
// destination, each at its own position.
void Pick(frmMain& window, int source, int destination) {
  const auto& positions = window.network().NodePositions;
  window.picMain_MouseDown(1, positions[source].X, positions[source].Y);
  window.picMain_MouseDown(2, positions[destination].X, positions[destination].Y);
}

void CutOffNodeZero(frmMain& window) {
  Network& network = window.network();
  network.Nodes[0].Link1 = -1;
  network.Nodes[1].Link1 = -1;
}

}  // namespace

class CommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void searchPrintsAndDrawsTheRoute_data();
  void searchPrintsAndDrawsTheRoute();
  void searchReportsItsTimeInABoxBeforeTheRouteAppears();
  void searchTimesAreShownFromTheRoundedValue_data();
  void searchTimesAreShownFromTheRoundedValue();
  void aSearchThatFindsNoRouteOnlySaysSo();
  void benchmarkReportsShareAndAverage_data();
  void benchmarkReportsShareAndAverage();
  void benchmarkChangesNothingOnScreen();
  void benchmarkCountsFailedSearches();
  void handlersRunNestedInsideABenchmark();
  void closingTheWindowAbandonsABenchmark();
  void deletingTheWindowDuringABenchmarkIsSafe();
  void aFocusedButtonRunsItsCommandOnReturnEnterAndSpace_data();
  void aFocusedButtonRunsItsCommandOnReturnEnterAndSpace();
  void aClosedWindowTakesNoInputAndTheProgramEnds_data();
  void aClosedWindowTakesNoInputAndTheProgramEnds();
  void aBurstOfBenchmarkClicksNestsRunsOnlySoDeep();
};

void CommandsTest::searchPrintsAndDrawsTheRoute_data() {
  QTest::addColumn<QList<int>>("picks");  // source, destination pairs, searched in turn
  QTest::addColumn<QString>("route");
  QTest::newRow("before any press") << QList<int>{} << "Path: 0-0 (Dist: 0)";
  QTest::newRow("0 to 2") << QList<int>{0, 2} << "Path: 0-1-2 (Dist: 330)";
  QTest::newRow("7 to 6") << QList<int>{7, 6} << "Path: 7-6 (Dist: 50)";
  QTest::newRow("0 to 39") << QList<int>{0, 39} << "Path: 0-1-11-12-13-17-22-27-28-37-38-39 (Dist: 935)";
  QTest::newRow("9 to 9 after 5 to 7") << QList<int>{5, 7, 9, 9} << "Path: 9-9 (Dist: -1)";
  QTest::newRow("7 to 7 after 5 to 7") << QList<int>{5, 7, 7, 7} << "Path: 7-7 (Dist: 110)";
  QTest::newRow("longest route") << QList<int>{7, 30}
                                 << "Path: 7-6-5-4-3-2-12-11-16-19-18-29-31-30 (Dist: 961)";
}

void CommandsTest::searchPrintsAndDrawsTheRoute() {
  QFETCH(QList<int>, picks);
  QFETCH(QString, route);
  frmMain window;
  MessageBoxCatcher catcher;
  for (int k = 0; k < picks.size(); k += 2) {
    Pick(window, picks[k], picks[k + 1]);
    window.cmdSearch_Click();
  }
  if (picks.isEmpty()) window.cmdSearch_Click();

  QCOMPARE(LabelText(window, "lblPath"), route);
  QCOMPARE(Control<QLabel>(window, "lblPath")->size(), QSize(8 * static_cast<int>(route.size()), 15));
  const std::vector<std::int32_t>& path = window.network().Path;
  QVERIFY(!path.empty());
  QCOMPARE(path.front(), window.sourceNode());
  QCOMPARE(path.back(), window.destNode());
  // The route is on the map: red at the middle of its first and last steps,
  // and at the node itself for a route of one node twice.
  const Network& network = window.network();
  for (std::size_t k : {std::size_t{0}, path.size() - 2}) {
    const NodePos& a = network.NodePositions[path[k]];
    const NodePos& b = network.NodePositions[path[k + 1]];
    QVERIFY(IsColour(MapImage(window), (a.X + b.X) / 2, (a.Y + b.Y) / 2, kRouteRed));
  }
  QVERIFY(CountColour(MapImage(window), kRouteRed) > 0);
  QCOMPARE(catcher.boxes().size(), std::max<qsizetype>(1, picks.size() / 2));
}

void CommandsTest::searchReportsItsTimeInABoxBeforeTheRouteAppears() {
  frmMain window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  Pick(window, 0, 39);
  int redWhileOpen = -1;
  QString pathWhileOpen;
  MessageBoxCatcher catcher([&](const CaughtBox&) {
    redWhileOpen = CountColour(MapImage(window), kRouteRed);
    pathWhileOpen = LabelText(window, "lblPath");
  });

  window.cmdSearch_Click();
  QCOMPARE(catcher.boxes().size(), 1);
  const CaughtBox& box = catcher.boxes().first();
  QCOMPARE(box.title, frmMain::Title());
  QCOMPARE(box.icon, QMessageBox::NoIcon);
  QVERIFY(box.onlyAnOkButton);
  QVERIFY(box.applicationModal);
  QVERIFY2(QRegularExpression(kTimeMessage).match(box.text).hasMatch(), qPrintable(box.text));
  QCOMPARE(redWhileOpen, 0);
  QCOMPARE(pathWhileOpen, QStringLiteral("Path: ??"));
  const int redAfter = CountColour(MapImage(window), kRouteRed);
  QVERIFY(redAfter > 0);

  // A second click clears the first route before it searches, and then draws
  // the same route again.
  window.cmdSearch_Click();
  QCOMPARE(redWhileOpen, 0);
  QCOMPARE(pathWhileOpen, QStringLiteral("Path: 0-1-11-12-13-17-22-27-28-37-38-39 (Dist: 935)"));
  QCOMPARE(CountColour(MapImage(window), kRouteRed), redAfter);

  // The search leaves the choice, its labels and the markers as they were.
  QCOMPARE(window.sourceNode(), 0);
  QCOMPARE(window.destNode(), 39);
  QCOMPARE(Control<NodeMarker>(window, "shpSourceNode")->pos(), QPoint(-2, -2));
  QCOMPARE(Control<NodeMarker>(window, "shpDestNode")->pos(), QPoint(488, 298));
}

void CommandsTest::searchTimesAreShownFromTheRoundedValue_data() {
  QTest::addColumn<qint64>("counts");
  QTest::addColumn<qint64>("frequency");
  QTest::addColumn<QString>("text");
  QTest::newRow("0.05127 ms") << qint64{51270} << qint64{1'000'000'000}
                              << "Dijkstra Search took 0.0513ms to complete";
  QTest::newRow("1.5 ms") << qint64{1'500'000} << qint64{1'000'000'000}
                          << "Dijkstra Search took 1.5ms to complete";
  QTest::newRow("12 ms") << qint64{12'000'000} << qint64{1'000'000'000}
                         << "Dijkstra Search took 12ms to complete";
  QTest::newRow("0.00004 ms") << qint64{40} << qint64{1'000'000'000}
                              << "Dijkstra Search took 0ms to complete";
  QTest::newRow("counter stands still")
      << qint64{0} << qint64{1'000'000'000} << "Dijkstra Search took 0ms to complete";
  QTest::newRow("no frequency") << qint64{1000} << qint64{0} << "Dijkstra Search took 0ms to complete";
  QTest::newRow("negative frequency") << qint64{1000} << qint64{-5} << "Dijkstra Search took 0ms to complete";
}

void CommandsTest::searchTimesAreShownFromTheRoundedValue() {
  QFETCH(qint64, counts);
  QFETCH(qint64, frequency);
  QFETCH(QString, text);
  frmMain window;
  const ScriptedCounter counter(counts, frequency);
  MessageBoxCatcher catcher;
  Pick(window, 0, 2);
  window.cmdSearch_Click();
  QCOMPARE(catcher.texts(), QStringList{text});
  QCOMPARE(counter.ReadCount(), std::size_t{2});
  QCOMPARE(LabelText(window, "lblPath"), QStringLiteral("Path: 0-1-2 (Dist: 330)"));
}

void CommandsTest::aSearchThatFindsNoRouteOnlySaysSo() {
  frmMain window;
  MessageBoxCatcher catcher;
  Pick(window, 0, 2);
  window.cmdSearch_Click();

  CutOffNodeZero(window);
  Pick(window, 5, 0);
  const QStringList detailsBefore{LabelText(window, "lblVisitNumber"), LabelText(window, "lblTmpVar")};
  const ScriptedTicks ticks({0, 2000});
  const ScriptedCounter counter(100, 1'000'000'000);
  window.cmdSearch_Click();

  QCOMPARE(catcher.boxes().size(), 2);
  const CaughtBox& box = catcher.boxes().last();
  QCOMPARE(box.text, QStringLiteral("A path could not be found within 1 second..."));
  QCOMPARE(box.title, frmMain::Title());
  QCOMPARE(box.icon, QMessageBox::NoIcon);
  QVERIFY(box.onlyAnOkButton);
  // No time is taken after a failed search.
  QCOMPARE(counter.ReadCount(), std::size_t{1});
  QCOMPARE(LabelText(window, "lblPath"), QStringLiteral("Path: 0-1-2 (Dist: 330)"));
  QCOMPARE(CountColour(MapImage(window), kRouteRed), 0);
  QCOMPARE((QStringList{LabelText(window, "lblVisitNumber"), LabelText(window, "lblTmpVar")}), detailsBefore);
  QCOMPARE(Control<NodeMarker>(window, "shpSourceNode")->pos(), QPoint(528, 48));
  QCOMPARE(Control<NodeMarker>(window, "shpDestNode")->pos(), QPoint(-2, -2));
}

void CommandsTest::benchmarkReportsShareAndAverage_data() {
  QTest::addColumn<qint64>("counts");
  QTest::addColumn<qint64>("frequency");
  QTest::addColumn<QString>("secondLine");
  QTest::newRow("0.0123 ms a search")
      << qint64{123} << qint64{10'000'000} << kResultsSecondLine + "0.0123 ms";
  QTest::newRow("1.5 ms a search") << qint64{15} << qint64{10'000} << kResultsSecondLine + "1.5 ms";
  QTest::newRow("counter stands still")
      << qint64{0} << qint64{1'000'000'000} << kResultsSecondLine + "Unmeasurably Fast!";
  QTest::newRow("no frequency") << qint64{100} << qint64{0} << kResultsSecondLine + "Unmeasurably Fast!";
}

void CommandsTest::benchmarkReportsShareAndAverage() {
  QFETCH(qint64, counts);
  QFETCH(qint64, frequency);
  QFETCH(QString, secondLine);
  frmMain window;
  const ScriptedCounter counter(counts, frequency);
  MessageBoxCatcher catcher;
  window.cmdBenchmark_Click();

  QCOMPARE(counter.ReadCount(), std::size_t{3200});
  QCOMPARE(catcher.boxes().size(), 1);
  const CaughtBox& box = catcher.boxes().first();
  QCOMPARE(box.title, QStringLiteral("Results."));
  QCOMPARE(box.icon, QMessageBox::Information);
  QVERIFY(box.onlyAnOkButton);
  QVERIFY(box.applicationModal);
  QCOMPARE(box.text, kResultsFirstLine + QLatin1Char('\n') + secondLine);

  // The shared state is that of the last searches: 39 with itself, and
  // before it 39 to 38.
  QCOMPARE(window.network().Path, (std::vector<std::int32_t>{39, 39}));
  QCOMPARE(window.network().PathLength, 2);
  struct Shown {
    QPointF at;
    QString visit, distance, tentative;
  };
  const Shown shown[] = {{{605, 310}, "2", "105", "105"},
                         {{500, 310}, "1", "0", "0"},
                         {{10, 10}, "-1", "-1", "99999"},
                         {{610, 275}, "-1", "-1", "99999"}};
  for (const Shown& s : shown) {
    window.picMain_MouseDown(4, s.at.x(), s.at.y());
    QCOMPARE(LabelText(window, "lblVisitNumber"), "Visit Number: " + s.visit);
    QCOMPARE(LabelText(window, "lblVisitDistance"), "Distance: " + s.distance);
    QCOMPARE(LabelText(window, "lblTmpVar"), "Temp Var: " + s.tentative);
  }
}

void CommandsTest::benchmarkChangesNothingOnScreen() {
  frmMain window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  MessageBoxCatcher catcher;
  Pick(window, 7, 30);
  window.cmdSearch_Click();
  const QImage drawing = MapImage(window);
  QStringList texts;
  for (const QLabel* label : window.findChildren<QLabel*>()) texts << label->text();
  const QPoint sourceMarker = Control<NodeMarker>(window, "shpSourceNode")->pos();

  bool enabledDuringRun = false;
  QTimer::singleShot(0, &window, [&] {
    enabledDuringRun = Control<QPushButton>(window, "cmdSearch")->isEnabled() &&
                       Control<QPushButton>(window, "cmdBenchmark")->isEnabled();
  });
  window.cmdBenchmark_Click();

  QVERIFY(enabledDuringRun);
  QCOMPARE(MapImage(window), drawing);
  QStringList textsAfter;
  for (const QLabel* label : window.findChildren<QLabel*>()) textsAfter << label->text();
  QCOMPARE(textsAfter, texts);
  QCOMPARE(Control<NodeMarker>(window, "shpSourceNode")->pos(), sourceMarker);
  QCOMPARE(window.sourceNode(), 7);
  QCOMPARE(window.destNode(), 30);
}

void CommandsTest::benchmarkCountsFailedSearches() {
  frmMain window;
  CutOffNodeZero(window);
  // Each reading 10 ms on: a stuck walk gives up after a hundred steps while
  // every real route is walked well within the limit.
  const ScriptedTicks ticks({0}, 10);
  MessageBoxCatcher catcher;
  window.cmdBenchmark_Click();
  // The 39 searches to node 0 and the 39 from it fail: 1522 of 1600.
  QCOMPARE(catcher.boxes().size(), 1);
  QVERIFY2(catcher.boxes().first().text.startsWith(
               QStringLiteral("The Algorithm tested as being 95.125% efficient on this graph network\n")),
           qPrintable(catcher.boxes().first().text));
}

void CommandsTest::handlersRunNestedInsideABenchmark() {
  frmMain window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const ScriptedCounter counter(0, 1'000'000'000);
  MessageBoxCatcher catcher;
  Pick(window, 0, 2);

  // A press, a Search click and a second Benchmark click arrive while the
  // first run is between two searches; each runs to its end, message boxes
  // included, before the next one comes, as the boxes' modality ensures for
  // a user.
  std::size_t readsBeforeNested = 0;
  QTimer::singleShot(0, &window, [&] {
    readsBeforeNested = counter.ReadCount();
    window.picMain_MouseDown(2, 500, 310);
    Control<QPushButton>(window, "cmdSearch")->click();
    Control<QPushButton>(window, "cmdBenchmark")->click();
  });
  window.cmdBenchmark_Click();

  // They ran right after the first search of the run.
  QCOMPARE(readsBeforeNested, std::size_t{2});
  const QString results = kResultsFirstLine + QLatin1Char('\n') + kResultsSecondLine + "Unmeasurably Fast!";
  QCOMPARE(catcher.texts(), (QStringList{"Dijkstra Search took 0ms to complete", results, results}));
  QCOMPARE(catcher.boxes()[1].title, QStringLiteral("Results."));
  // The nested search used the destination that the nested press chose, and
  // its route stays on the map and in the label after both runs.
  QCOMPARE(LabelText(window, "lblPath"),
           QStringLiteral("Path: 0-1-11-12-13-17-22-27-28-37-38-39 (Dist: 935)"));
  QVERIFY(IsColour(MapImage(window), (605 + 500) / 2, 310, kRouteRed));
  QCOMPARE(window.network().Path, (std::vector<std::int32_t>{39, 39}));
}

void CommandsTest::closingTheWindowAbandonsABenchmark() {
  frmMain window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const ScriptedCounter counter(1, 1'000'000'000);
  MessageBoxCatcher catcher;
  QTimer::singleShot(0, &window, [&] { window.close(); });
  window.cmdBenchmark_Click();
  QVERIFY(catcher.boxes().isEmpty());
  // The run stops after the search that was going.
  QCOMPARE(counter.ReadCount(), std::size_t{2});
  QVERIFY(!window.isVisible());
}

void CommandsTest::deletingTheWindowDuringABenchmarkIsSafe() {
  auto* window = new frmMain;
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window));
  MessageBoxCatcher catcher;
  QTimer::singleShot(0, qApp, [&] { delete window; });
  QPointer<frmMain> guard(window);
  Control<QPushButton>(*window, "cmdBenchmark")->click();
  QVERIFY(guard.isNull());
  QVERIFY(catcher.boxes().isEmpty());
}

void CommandsTest::aFocusedButtonRunsItsCommandOnReturnEnterAndSpace_data() {
  QTest::addColumn<int>("tabs");  // from the map, where the focus starts
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QString>("box");  // the title of the box it shows, if any
  const QString search = frmMain::Title();
  const QString results = QStringLiteral("Results.");
  QTest::newRow("Return on Go Search!") << 1 << Qt::Key_Return << Qt::KeyboardModifiers() << search;
  QTest::newRow("Enter on Go Search!")
      << 1 << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << search;
  QTest::newRow("Space on Go Search!") << 1 << Qt::Key_Space << Qt::KeyboardModifiers() << search;
  QTest::newRow("Return on Benchmark") << 2 << Qt::Key_Return << Qt::KeyboardModifiers() << results;
  QTest::newRow("Enter on Benchmark")
      << 2 << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << results;
  QTest::newRow("Space on Benchmark") << 2 << Qt::Key_Space << Qt::KeyboardModifiers() << results;
  QTest::newRow("Return on the map") << 0 << Qt::Key_Return << Qt::KeyboardModifiers() << QString();
  QTest::newRow("Enter on the map") << 0 << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                    << QString();
}

void CommandsTest::aFocusedButtonRunsItsCommandOnReturnEnterAndSpace() {
  QFETCH(int, tabs);
  QFETCH(Qt::Key, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QString, box);
  frmMain window;
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  const ScriptedCounter counter(0, 1'000'000'000);
  MessageBoxCatcher catcher;
  for (int i = 0; i < tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QWidget* focused = QApplication::focusWidget();
  QTest::keyClick(focused, key, modifiers);

  QCOMPARE(catcher.boxes().size(), box.isEmpty() ? 0 : 1);
  if (!box.isEmpty()) QCOMPARE(catcher.boxes().first().title, box);
  // Neither button has become the window's default one.
  QCOMPARE(window.focusWidget(), focused);
  for (const QPushButton* button : window.findChildren<QPushButton*>()) QVERIFY(!button->isDefault());
}

void CommandsTest::aClosedWindowTakesNoInputAndTheProgramEnds_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<bool>("duringARun");
  for (const bool duringARun : {false, true}) {
    for (const char* input : {"press on the map", "click on Go Search!", "click on Benchmark",
                              "Return on Go Search!", "Space on Benchmark"}) {
      QTest::addRow("%s, %s", input, duringARun ? "during a run" : "idle")
          << QString::fromLatin1(input) << duringARun;
    }
  }
}

void CommandsTest::aClosedWindowTakesNoInputAndTheProgramEnds() {
  QFETCH(QString, input);
  QFETCH(bool, duringARun);
  frmMain window;
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  const ScriptedCounter counter(1, 1'000'000'000);
  MessageBoxCatcher catcher;
  auto* search = Control<QPushButton>(window, "cmdSearch");
  auto* benchmark = Control<QPushButton>(window, "cmdBenchmark");
  const QString sourceText = LabelText(window, "lblClosestSrc");

  // Input that was already waiting when the close request came: delivered
  // to the window as the window system delivers it, right after the close.
  std::size_t readsAtClose = 0;
  const auto closeThenInput = [&] {
    window.close();
    readsAtClose = counter.ReadCount();
    const auto centre = [&](const QWidget* w) { return w->geometry().center(); };
    if (input == "press on the map") {
      QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(300, 200));
    } else if (input == "click on Go Search!") {
      QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centre(search));
    } else if (input == "click on Benchmark") {
      QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centre(benchmark));
    } else if (input == "Return on Go Search!") {
      QTest::keyClick(search, Qt::Key_Return);
    } else {
      QTest::keyClick(benchmark, Qt::Key_Space);
    }
  };
  QTimer::singleShot(0, &window, [&] {
    if (!duringARun) {
      closeThenInput();
      return;
    }
    // Runs in the first pause of the run that the click starts.
    QTimer::singleShot(0, &window, closeThenInput);
    benchmark->click();
  });
  // A program that would not end fails the test instead of hanging it.
  QTimer stillRunning;
  stillRunning.setSingleShot(true);
  connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  stillRunning.start(10'000);

  QCOMPARE(QApplication::exec(), 0);
  QVERIFY2(catcher.boxes().isEmpty(), qPrintable(catcher.texts().join(QLatin1Char('\n'))));
  QCOMPARE(counter.ReadCount(), readsAtClose);
  QCOMPARE(LabelText(window, "lblClosestSrc"), sourceText);
  QCOMPARE(window.sourceNode(), 0);
}

void CommandsTest::aBurstOfBenchmarkClicksNestsRunsOnlySoDeep() {
  frmMain window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const ScriptedCounter counter(1, 1'000'000'000);
  std::vector<std::size_t> readsAtBoxes;
  MessageBoxCatcher catcher([&](const CaughtBox&) { readsAtBoxes.push_back(counter.ReadCount()); });

  // Clicks queued faster than runs end, each delivered as the window system
  // delivers it. The window reads those behind a click that starts a run
  // when that run first lets events through, so each run starts inside the
  // one before, after its first search.
  const QPoint onBenchmark = Control<QPushButton>(window, "cmdBenchmark")->geometry().center();
  int queued = 3000;
  std::function<void()> deliver = [&] {
    while (queued > 0) {
      --queued;
      QMetaObject::invokeMethod(&window, deliver, Qt::QueuedConnection);
      QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, onBenchmark);
    }
  };
  QMetaObject::invokeMethod(&window, deliver, Qt::QueuedConnection);
  QCoreApplication::processEvents();

  const int runs = frmMain::kDeepestBenchmarkNesting;
  QCOMPARE(catcher.boxes().size(), runs);
  for (const CaughtBox& box : catcher.boxes()) QCOMPARE(box.title, QStringLiteral("Results."));
  // Innermost first: the deepest run makes all of its searches while each
  // run around it has made its first, and then each run around it, from the
  // inside out, makes the rest of its own and reports.
  for (int k = 0; k < runs; ++k) {
    const std::size_t searches = (runs - 1) + kBenchmarkSearches + k * (kBenchmarkSearches - 1);
    QCOMPARE(readsAtBoxes[static_cast<std::size_t>(k)], 2 * searches);
  }
  // The window is still there and the next click starts a run again.
  QVERIFY(window.isVisible());
  Control<QPushButton>(window, "cmdBenchmark")->click();
  QCOMPARE(catcher.boxes().size(), runs + 1);
}

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
