/*
 * Runs the demo program as a child process on a test's X display and drives it from outside, with
 * xdotool, queued input events and screenshots. The constructor waits for the main window and
 * stores its geometry, on which later clicks and main-window screenshots depend. Callers give
 * positions in unscaled window units, which are multiplied by the scale factor and, for clicks,
 * shifted to the screen. Since the program reacts in its own time, steps that need a result poll
 * for it and fail with E2eError on timeout.
 */
#include "demo_program.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <cmath>
#include <utility>

#include "tools.h"

using namespace std::chrono_literals;

namespace {

// Generous: the sanitizer build starts, draws and searches several times
// slower than the normal one, and other tests may share the machine.
constexpr auto kStartTimeout = 60s;
constexpr auto kStepTimeout = 30s;

// xdotool matches titles as POSIX extended regular expressions.
QString ExactTitle(const QString& title) {
  // Anchors stop a longer title that merely contains this one from matching, and escaping keeps
  // punctuation literal: "Route (1)" becomes "^Route \(1\)$".
  QString pattern = QStringLiteral("^");
  for (const QChar c : title) {
    if (QStringLiteral(".^$*+?()[]{}|\\").contains(c)) pattern += QLatin1Char('\\');
    pattern += c;
  }
  return pattern + QLatin1Char('$');
}

// Where a test leaves the last screen it saw when it gave up waiting.
QString FailureScreenshotPath() {
  // Null when no test is running, hence the fallback name.
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  QString name = test == nullptr ? QStringLiteral("e2e")
                                 : QStringLiteral("%1.%2").arg(test->test_suite_name(), test->name());
  // Parameterized tests have slashes in their names, which would otherwise be taken for folders in
  // the path.
  name.replace(QLatin1Char('/'), QLatin1Char('_'));
  return QDir::current().absoluteFilePath(name + QStringLiteral(".png"));
}

// Tells a box that is mapped but still blank from a painted one. An empty image counts as one
// colour.
bool IsOneColour(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != image.pixel(0, 0)) return false;
  return true;
}

}  // namespace

DemoProgram::DemoProgram(XDisplay& display, int scale) : display_(display), scale_(scale) {
  QProcessEnvironment environment = display.environment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  // Scaling settings inherited from the caller's environment would change the window's size in
  // pixels, and the conversions by scale_ would no longer hit their targets.
  for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                           "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI"})
    environment.remove(QLatin1String(name));
  if (scale != 1) environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
  // A runtime folder of its own, so that the program under test keeps out
  // of the runtime folder of whoever runs the tests.
  if (!runtimeDir_.isValid()) throw E2eError(QStringLiteral("could not create a runtime folder"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
  program_.setProcessEnvironment(environment);
  // The program's own messages, sanitizer reports among them, go to the
  // test's output.
  program_.setProcessChannelMode(QProcess::ForwardedChannels);
  program_.start(QStringLiteral(DEMO_PROGRAM), {});
  if (!program_.waitForStarted(10000))
    throw E2eError(QStringLiteral("could not start %1: %2").arg(DEMO_PROGRAM, program_.errorString()));

  WaitUntil([&] { return !visibleWindows(QStringLiteral("Dijkstra Demo")).isEmpty(); }, kStartTimeout,
            QStringLiteral("the window titled \"Dijkstra Demo\""));
  // Kept so that waitForBox can tell a message box from the main window even when both have the
  // same title.
  window_ = visibleWindows(QStringLiteral("Dijkstra Demo")).first();

  // Read only here: if the window moved or changed size later, clicks and screenshots would miss
  // it.
  geometry_ = geometryOf(window_);
}

DemoProgram::~DemoProgram() {
  // Killed rather than asked to close, so an open message box or a held button cannot delay the
  // end of a test.
  if (program_.state() == QProcess::NotRunning) return;
  program_.kill();
  program_.waitForFinished();
}

QRect DemoProgram::geometryOf(WindowId window) const {
  const QString shell = QString::fromLatin1(RunToolOrThrow(
      QStringLiteral("xdotool"),
      {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window)},
      display_.environment()));
  // Multiline mode lets ^ and $ match at each line of the output. Only unsigned numbers match, so
  // a window with a negative X or Y yields fewer than four values and throws below.
  static const QRegularExpression field(QStringLiteral("^(X|Y|WIDTH|HEIGHT)=(\\d+)$"),
                                        QRegularExpression::MultilineOption);
  QHash<QString, int> values;
  for (const QRegularExpressionMatch& match : field.globalMatch(shell))
    values[match.captured(1)] = match.captured(2).toInt();
  if (values.size() != 4) throw E2eError(QStringLiteral("unexpected window geometry: %1").arg(shell));
  return QRect(values[QStringLiteral("X")], values[QStringLiteral("Y")], values[QStringLiteral("WIDTH")],
               values[QStringLiteral("HEIGHT")]);
}

QPoint DemoProgram::onScreen(QPointF inWindow) const {
  // With the window at (100, 50) and scale 2, the point (10.5, 20.25) becomes (21, 40) after
  // rounding down, so (121, 90) on the screen.
  return geometry_.topLeft() + QPoint(static_cast<int>(std::floor(inWindow.x() * scale_)),
                                      static_cast<int>(std::floor(inWindow.y() * scale_)));
}

QRect DemoProgram::inScreenshot(QRectF inWindow) const {
  // Relative to the window, as screenshot() is, so geometry_ is not added. Rounds outwards to
  // whole pixels: at scale 1, a left edge of 10.5 and a width of 20 give columns 10 to 30.
  return QRectF(inWindow.topLeft() * scale_, inWindow.size() * scale_).toAlignedRect();
}

void DemoProgram::xdotool(const QStringList& arguments) const {
  RunToolOrThrow(QStringLiteral("xdotool"), arguments, display_.environment());
}

QList<WindowId> DemoProgram::visibleWindows(const QString& title) const {
  // Exit code 1 only says that no window matched.
  const ToolResult found = RunTool(QStringLiteral("xdotool"),
                                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--name"), ExactTitle(title)},
                                   display_.environment());
  QList<WindowId> windows;
  // The output ends in a newline, so the split leaves an empty last piece to skip.
  for (const QByteArray& line : found.output.split('\n'))
    if (!line.isEmpty()) windows << line.toULongLong();
  return windows;
}

void DemoProgram::clickAt(QPointF inWindow, int button) const {
  const QPoint at = onScreen(inWindow);
  xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
           QStringLiteral("click"), QString::number(button)});
}

QImage DemoProgram::screenshot() const { return screenshotOf(geometry_); }

QImage DemoProgram::screenshotOf(QRect area) const {
  // Captures the whole screen and crops it, so anything lying over the area is in the picture too.
  const QByteArray ppm = RunToolOrThrow(
      QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("ppm:-")},
      display_.environment());
  const QImage screen = QImage::fromData(ppm, "PPM");
  if (screen.isNull()) throw E2eError(QStringLiteral("import gave no readable screenshot"));
  return screen.copy(area).convertToFormat(QImage::Format_RGB32);
}

// `problems` lists what is still wrong with a screenshot; an empty list ends the wait. The image
// returned is the very one that passed, not a later one.
QImage DemoProgram::waitForScreen(const std::function<QStringList(const QImage&)>& problems,
                                  const QString& what) const {
  // Declared outside the wait so that the last screenshot and its problems are still at hand for
  // the error message.
  QImage shot;
  QStringList left;
  try {
    WaitUntil(
        [&] {
          shot = screenshot();
          left = problems(shot);
          return left.isEmpty();
        },
        kStepTimeout, what);
  } catch (const E2eError& error) {
    const QString saved = FailureScreenshotPath();
    shot.save(saved);
    throw E2eError(QStringLiteral("%1 (last screenshot: %2)\n%3")
                       .arg(QString::fromStdString(error.what()), saved, left.join(QLatin1Char('\n'))));
  }
  return shot;
}

WindowId DemoProgram::waitForBox(const QString& title) const {
  WindowId box = 0;
  WaitUntil(
      [&] {
        // If several boxes share the title, the last one listed is taken.
        for (const WindowId window : visibleWindows(title))
          if (window != window_) box = window;
        return box != 0;
      },
      kStepTimeout, QStringLiteral("a message box titled \"%1\"").arg(title));
  // Being visible is not enough: key presses go to the window with the focus, so a Return sent
  // earlier could reach the main window.
  WaitUntil([&] { return display_.inputFocus() == box; }, kStepTimeout,
            QStringLiteral("the box \"%1\" to take the keyboard focus").arg(title));
  return box;
}

QImage DemoProgram::settledScreenshotOf(QRect area, const QString& what) const {
  QImage shot = screenshotOf(area);
  WaitUntil(
      [&] {
        // Stores the new screenshot and compares it with the one before, so the wait ends once two
        // in a row are identical. A window not yet painted can pass this as well.
        const QImage previous = std::exchange(shot, screenshotOf(area));
        return shot == previous;
      },
      kStepTimeout, what);
  return shot;
}

QImage DemoProgram::boxScreenshot(const QString& title) const {
  const QRect area = geometryOf(waitForBox(title));
  const QString what = QStringLiteral("the box \"%1\" to be painted").arg(title);
  QImage shot;
  // A blank box also looks settled, so the whole settling wait is repeated until more than one
  // colour shows.
  WaitUntil([&] { return !IsOneColour(shot = settledScreenshotOf(area, what)); }, kStepTimeout, what);
  return shot;
}

void DemoProgram::dismissBoxWithReturn(const QString& title) const {
  const WindowId box = waitForBox(title);
  xdotool({QStringLiteral("key"), QStringLiteral("Return")});
  // Waits for this particular window to go, so another box that opens with the same title does not
  // prolong the wait.
  WaitUntil([&] { return !visibleWindows(title).contains(box); }, kStepTimeout,
            QStringLiteral("the box \"%1\" to close").arg(title));
}

// Returns with the mouse button still down; queueRelease() queues the matching release.
void DemoProgram::holdDownOn(QRectF button) const {
  const QRect area = inScreenshot(button);
  const QPoint at = onScreen(button.center());
  // The pointer moves first and the look is recorded afterwards, so that a mere hover effect is
  // not mistaken for the pressed look.
  xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
  // The button's look with the pointer resting over it.
  const QImage resting = settledScreenshotOf(area.translated(geometry_.topLeft()),
                                             QStringLiteral("the button to settle under the pointer"));
  xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
  waitForScreen(
      [&](const QImage& shot) {
        // Both images show the same pixels: `area` is relative to the window here, while the
        // resting picture was cut from the screen with the window's offset added.
        return shot.copy(area) == resting ? QStringList{QStringLiteral("the button looks as before")}
                                          : QStringList{};
      },
      QStringLiteral("the button pressed"));
}

// `queue` is meant to call the queue methods below. The watch for new windows starts before
// anything is sent, so that a window opened in response is not missed.
void DemoProgram::sendTogether(const std::function<void()>& queue) const {
  display_.watchForMappedWindows();
  queue();
  display_.send();
}

void DemoProgram::queueRelease() const { display_.queueButton(1, false); }

void DemoProgram::queueCloseRequest() const { display_.queueCloseRequest(window_); }

void DemoProgram::queueClickAt(QPointF inWindow, int button) const {
  // The motion comes first so that press and release both land on the target.
  display_.queueMotion(onScreen(inWindow));
  display_.queueButton(button, true);
  display_.queueButton(button, false);
}

bool DemoProgram::waitForExit(std::chrono::milliseconds timeout) {
  // False when the time runs out, but also when the program had already been seen to finish before
  // the call.
  return program_.waitForFinished(static_cast<int>(timeout.count()));
}
