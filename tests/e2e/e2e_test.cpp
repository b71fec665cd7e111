// The program as a user meets it: the real executable on a real X server,
// driven by input events from the server's devices and judged by the pixels
// of screenshots. Each test starts its own Xvfb and its own program, so the
// tests run side by side with each other and with every other test.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <iostream>

#include "box_checks.h"
#include "demo_program.h"
#include "map_checks.h"
#include "map_colours.h"
#include "network.h"
#include "node_point.h"
#include "screen_map.h"
#include "x_display.h"

using namespace std::chrono_literals;

namespace {

// Room for the window at twice its design size.
constexpr QSize kScreenSize(1400, 1000);
constexpr QSize kWindowSize(650, 448);
constexpr QRectF kSearchButton(8, 400, 113, 25);
constexpr QRectF kBenchmarkButton(128, 400, 97, 25);

const Marker kSourceAtStart{{192, 32}, kSourcePink};
const Marker kDestinationAtStart{{176, 160}, kDestinationGreen};

const Network& BuiltNetwork() {
  static const Network network = [] {
    Network built;
    built.BuildNetwork();
    return built;
  }();
  return network;
}

QPointF NodePoint(int node) { return ::NodePoint(BuiltNetwork(), node); }

QPointF InWindow(QPointF onMap) { return onMap + QPointF(kMapOrigin); }

// A marker sits centred on its node.
Marker MarkerOn(int node, QRgb colour) { return {NodePoint(node).toPoint() - QPoint(12, 12), colour}; }

MapScene Scene(const std::vector<std::int32_t>& route, const Marker& source, const Marker& destination) {
  return NetworkScene(BuiltNetwork(), route, {source, destination});
}

QImage MapPicture() { return QImage(QStringLiteral(MAP_PICTURE)).convertToFormat(QImage::Format_RGB32); }

testing::AssertionResult NoProblems(const QStringList& problems) {
  if (problems.isEmpty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << problems.join(QLatin1Char('\n')).toStdString();
}

// What keeps the markers from being where the scene has them.
auto MarkersOf(const MapScene& scene, int scale) {
  return [scene, scale](const QImage& shot) {
    const MapView map = ReadMap(shot, scale);
    QStringList problems;
    for (const Marker& marker : scene.markers) problems << MarkerOutline(map.pixels, marker);
    return problems;
  };
}

std::string ScaleName(const testing::TestParamInfo<int>& info) {
  return info.param == 1 ? "Unscaled" : "ScaleFactor" + std::to_string(info.param);
}

class StartUp : public testing::TestWithParam<int> {};

TEST_P(StartUp, ShowsThePictureTheNetworkAndBothMarkersAtTheirDesignPlaces) {
  const int scale = GetParam();
  XDisplay display(kScreenSize);
  DemoProgram program(display, scale);
  EXPECT_EQ(program.geometry().width(), kWindowSize.width() * scale);
  EXPECT_EQ(program.geometry().height(), kWindowSize.height() * scale);

  const MapScene scene = Scene({}, kSourceAtStart, kDestinationAtStart);
  const MapView map = ReadMap(
      program.waitForScreen(MarkersOf(scene, scale), QStringLiteral("both markers at their design places")),
      scale);
  EXPECT_TRUE(NoProblems(map.misaligned));
  EXPECT_TRUE(NoProblems(PictureAwayFromTheDrawing(map.pixels, MapPicture(), scene)));
  EXPECT_TRUE(NoProblems(DotOnEveryNode(map.pixels, scene)));
  EXPECT_TRUE(NoProblems(BlueAtEveryLinkMidpoint(map.pixels, scene)));
  EXPECT_TRUE(NoProblems(NoRedAwayFromTheRoute(map.pixels, scene)));
}

INSTANTIATE_TEST_SUITE_P(Scales, StartUp, testing::Values(1, 2), ScaleName);

struct UserPathCase {
  std::string name;
  int scale;
  int source;
  int destination;
  // Where the presses land, beside the nodes: the node nearest the pointer
  // is taken, and its marker jumps onto the node itself.
  QPointF pressOffset;
  std::vector<std::int32_t> route;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const UserPathCase& path, std::ostream* out) { *out << path.name; }

class UserPath : public testing::TestWithParam<UserPathCase> {};

TEST_P(UserPath, PickSearchBenchmarkAndCloseDuringARun) {
  const UserPathCase& path = GetParam();
  XDisplay display(kScreenSize);
  DemoProgram program(display, path.scale);
  program.waitForScreen(MarkersOf(Scene({}, kSourceAtStart, kDestinationAtStart), path.scale),
                        QStringLiteral("both markers at their design places"));

  const Marker source = MarkerOn(path.source, kSourcePink);
  const Marker destination = MarkerOn(path.destination, kDestinationGreen);
  program.clickAt(InWindow(NodePoint(path.source) + path.pressOffset), 1);
  program.waitForScreen(MarkersOf(Scene({}, source, kDestinationAtStart), path.scale),
                        QStringLiteral("the source marker on node %1").arg(path.source));
  program.clickAt(InWindow(NodePoint(path.destination) + path.pressOffset), 3);
  const MapScene picked = Scene({}, source, destination);
  program.waitForScreen(MarkersOf(picked, path.scale),
                        QStringLiteral("the destination marker on node %1").arg(path.destination));

  program.clickAt(kSearchButton.center(), 1);
  EXPECT_EQ(TextLineCount(program.boxScreenshot(QStringLiteral("Dijkstra Demo"))), 1);
  program.dismissBoxWithReturn(QStringLiteral("Dijkstra Demo"));
  const MapScene searched = Scene(path.route, source, destination);
  const QImage shot = program.waitForScreen(
      [&](const QImage& screen) { return RedAlongTheRoute(ReadMap(screen, path.scale).pixels, searched); },
      QStringLiteral("the route"));
  const MapView map = ReadMap(shot, path.scale);
  EXPECT_TRUE(NoProblems(map.misaligned));
  EXPECT_TRUE(NoProblems(MarkerOutline(map.pixels, source)));
  EXPECT_TRUE(NoProblems(MarkerOutline(map.pixels, destination)));
  EXPECT_TRUE(NoProblems(NoMarkerAt(map.pixels, kSourceAtStart, searched)));
  EXPECT_TRUE(NoProblems(NoMarkerAt(map.pixels, kDestinationAtStart, searched)));
  EXPECT_TRUE(NoProblems(NoRedAwayFromTheRoute(map.pixels, searched)));
  EXPECT_TRUE(NoProblems(PictureAwayFromTheDrawing(map.pixels, MapPicture(), searched)));

  program.clickAt(kBenchmarkButton.center(), 1);
  // The efficiency on one line and the time on the next, whole.
  EXPECT_EQ(TextLineCount(program.boxScreenshot(QStringLiteral("Results."))), 2);
  program.dismissBoxWithReturn(QStringLiteral("Results."));

  // A second run, closed while it goes: the program must give it up and
  // end by itself, without the Results. box or any other window. The
  // release that starts the run and the close request behind it reach the
  // program together, so it reads the request only once the run has begun.
  program.holdDownOn(kBenchmarkButton);
  program.sendTogether([&] {
    program.queueRelease();
    program.queueCloseRequest();
  });
  QElapsedTimer sinceTheClose;
  sinceTheClose.start();
  ASSERT_TRUE(program.waitForExit(1s)) << "still running a second after the close request reached it";
  std::cout << "ended " << sinceTheClose.elapsed() << " ms after the close request reached it\n";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_TRUE(NoProblems(display.mappedWindows())) << "windows mapped after the close request";
}

INSTANTIATE_TEST_SUITE_P(
    Paths, UserPath,
    testing::Values(
        UserPathCase{"Unscaled", 1, 0, 39, {4, -3}, {0, 1, 11, 12, 13, 17, 22, 27, 28, 37, 38, 39}},
        UserPathCase{"ScaleFactor2", 2, 7, 6, {-3, 2}, {7, 6}}),
    [](const testing::TestParamInfo<UserPathCase>& info) { return info.param.name; });

// A close request and a click on Go Search! right behind it, both waiting
// when the program reads them: the close wins, during a Benchmark run as
// with nothing running. No box opens and the program ends by itself.
class CloseRequest : public testing::TestWithParam<bool> {};

TEST_P(CloseRequest, WinsOverTheClickQueuedBehindIt) {
  const bool duringARun = GetParam();
  XDisplay display(kScreenSize);
  DemoProgram program(display, 1);
  program.waitForScreen(MarkersOf(Scene({}, kSourceAtStart, kDestinationAtStart), 1),
                        QStringLiteral("both markers at their design places"));

  if (duringARun) program.holdDownOn(kBenchmarkButton);
  program.sendTogether([&] {
    // The release starts a run, which reads the rest when it first lets
    // events through.
    if (duringARun) program.queueRelease();
    program.queueCloseRequest();
    program.queueClickAt(kSearchButton.center(), 1);
  });
  ASSERT_TRUE(program.waitForExit(5s)) << "still running 5 s after the close request reached it";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_TRUE(NoProblems(display.mappedWindows())) << "windows mapped after the close request";
}

INSTANTIATE_TEST_SUITE_P(Moments, CloseRequest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "DuringABenchmarkRun" : "WithNothingRunning";
                         });

}  // namespace

int main(int argc, char* argv[]) {
  // QProcess wants an application object, though no event loop runs.
  QCoreApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
