// The window's design and its drawing: every control where it belongs, the
// fonts, the flags, and what the map shows after start-up and for a route.
#include <qdrawutil.h>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "controls.h"
#include "frm_main.h"
#include "map_checks.h"
#include "map_colours.h"
#include "map_picture.h"
#include "node_marker.h"
#include "node_point.h"
#include "problem_list.h"

namespace {

// Fails the test with every problem that a map check found.
#define VERIFY_NO_PROBLEMS(check)                                                     \
  do {                                                                                \
    const QStringList problems = (check);                                             \
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n   ")))); \
  } while (false)
// The same for a check of what is shown, which may take a few event loop
// rounds to come true.
#define TRY_VERIFY_NO_PROBLEMS(check) \
  QTRY_VERIFY2((check).isEmpty(), qPrintable((check).join(QStringLiteral("\n   "))))

// The map picture alone, as the program embeds it.
QImage BarePicture() { return QImage(QStringLiteral(":/map.bmp")).convertToFormat(QImage::Format_RGB32); }

// What the platform shows of the map of a window on screen: its pixels as
// last painted, which change only when the window repaints them.
QImage ShownMap(const frmMain& window) {
  const auto* map = Control<MapPicture>(window, "picMain");
  // The contents rectangle leaves out the 2-pixel frame, so with the map at (8, 8) of the window
  // the grab starts at (10, 10), the first pixel of the picture.
  const QPoint origin = map->mapTo(&window, map->contentsRect().topLeft());
  // The grab reads the screen and makes no widget paint. QWidget::grab, which other tests here
  // use, paints the widget afresh and would hide a repaint that the window failed to do.
  return window.screen()
      ->grabWindow(window.winId(), origin.x(), origin.y(), kMapSize.width(), kMapSize.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// How many pixels of `colour` run through `from`, along `step` and against it.
int RunThrough(const QImage& image, QPoint from, QPoint step, QRgb colour) {
  // A start pixel of another colour gives 0 at once, so a line that is missing at its middle shows
  // up as width 0.
  if (!IsColour(image, from.x(), from.y(), colour)) return 0;
  // The start pixel is counted here and both loops begin one step away from it, so it isn't
  // counted twice. For a line on rows 10 to 13 entered at row 12, the count is 1, plus 1 for row
  // 13, plus 2 for rows 11 and 10, which makes 4.
  int run = 1;
  for (QPoint p = from + step; IsColour(image, p.x(), p.y(), colour); p += step) ++run;
  for (QPoint p = from - step; IsColour(image, p.x(), p.y(), colour); p -= step) ++run;
  return run;
}

// How wide `colour` is across the middle of each horizontal or vertical one
// of `segments`.
QList<int> WidthsAcross(const QImage& image, const std::vector<QLineF>& segments, QRgb colour) {
  QList<int> widths;
  for (const QLineF& segment : segments) {
    // A slanted line cut along a row or column gives a run longer than its true width, so such
    // segments are left out. The result can therefore be shorter than `segments`, or even empty,
    // and callers have to check for that.
    if (segment.dx() != 0 && segment.dy() != 0) continue;
    // Flooring picks the pixel that contains the centre: 100.5 becomes 100.
    const QPoint middle(qFloor(segment.center().x()), qFloor(segment.center().y()));
    // The step goes across the segment, sideways for a vertical one and downwards for a horizontal
    // one. Along the segment it would measure the length instead.
    widths << RunThrough(image, middle, segment.dx() == 0 ? QPoint(1, 0) : QPoint(0, 1), colour);
  }
  return widths;
}

}  // namespace

// Qt Test runs each private slot as a test of its own, except that a slot ending in _data supplies
// the rows for the test it is named after. Every test builds its own frmMain, so no drawing,
// marker position or route carries over from one test or row to the next.
class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsStandWhereTheDesignPutsThem_data();
  void controlsStandWhereTheDesignPutsThem();
  void fixedPitchLabelsHaveEightByFifteenCells();
  void theWindowHasAFixedSizeAndOnlyACloseButton();
  void onlyTheMapAndTheButtonsTakeTheFocus();
  void theMapIsASunkenFrameAroundThePicture();
  void theMapsEdgeIsThePlatformsSunkenPanel();
  void theBackgroundShowsNowhereAtAnyScale_data();
  void theBackgroundShowsNowhereAtAnyScale();
  void theDetailsFrameRunsUnbrokenAboveItsLabels();
  void startUpDrawsTheNodesThenTheLinksAndNoRoute();
  void linksAndTheRouteHaveTheirWidths();
  void theWidgetShowsTheStoredImageUnderTheMarkers();
  void drawPathDrawsOneRedLinePerStepOfTheRoute_data();
  void drawPathDrawsOneRedLinePerStepOfTheRoute();
  void clearingRemovesTheRouteAndKeepsTheMarkers();
  void theMapRepaintsWhatIsDrawnAndCleared();
  void aPressOverAMarkerReachesTheMap();
  void onlyPressesOnTheMapsOwnPixelsCount_data();
  void onlyPressesOnTheMapsOwnPixelsCount();
};

void WindowTest::controlsStandWhereTheDesignPutsThem_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("parentName");
  QTest::addColumn<QRect>("geometry");  // an empty size: the size of its text
  QTest::addColumn<QString>("text");

  QTest::newRow("picMain") << "picMain"
                           << "frmMain" << QRect(8, 8, 640, 327) << "";
  QTest::newRow("lblClosestSrc") << "lblClosestSrc"
                                 << "frmMain" << QRect(8, 352, 184, 15) << "Closest Node To Src: ??";
  QTest::newRow("lblClosestDest") << "lblClosestDest"
                                  << "frmMain" << QRect(8, 368, 200, 15) << "Clostest Node To Dest: ??";
  QTest::newRow("lblPath") << "lblPath"
                           << "frmMain" << QRect(8, 384, 64, 15) << "Path: ??";
  QTest::newRow("cmdSearch") << "cmdSearch"
                             << "frmMain" << QRect(8, 400, 113, 25) << "Go Search!";
  QTest::newRow("cmdBenchmark") << "cmdBenchmark"
                                << "frmMain" << QRect(128, 400, 97, 25) << "Benchmark";
  QTest::newRow("lblmisc") << "lblmisc"
                           << "frmMain" << QRect(8, 432, 457, 17) << "";
  QTest::newRow("Frame1") << "Frame1"
                          << "frmMain" << QRect(472, 344, 177, 97) << "Details:";
  // Positions are relative to the parent named in the row. This label at (8, 16) of Frame1, which
  // is itself at (472, 344), stands at (480, 360) of the window.
  QTest::newRow("lblVisitNumber") << "lblVisitNumber"
                                  << "Frame1" << QRect(8, 16, 0, 0) << "Visit Number:";
  QTest::newRow("lblVisitDistance") << "lblVisitDistance"
                                    << "Frame1" << QRect(8, 32, 0, 0) << "Distance:";
  QTest::newRow("lblTmpVar") << "lblTmpVar"
                             << "Frame1" << QRect(8, 48, 0, 0) << "Temp Var:";
}

void WindowTest::controlsStandWhereTheDesignPutsThem() {
  QFETCH(QString, name);
  QFETCH(QString, parentName);
  QFETCH(QRect, geometry);
  QFETCH(QString, text);

  const frmMain window;
  // The temporary byte array lives until the end of this statement, long enough for the lookup.
  // Storing the pointer in a variable first would leave it dangling.
  QWidget* control = Control(window, name.toLatin1().constData());
  QCOMPARE(control->parentWidget()->objectName(), parentName);
  QCOMPARE(control->pos(), geometry.topLeft());
  // A row with width and height 0 counts as empty, so the control must then have exactly the size
  // its own hint asks for, whatever the font makes of the text.
  QCOMPARE(control->size(), geometry.isEmpty() ? control->sizeHint() : geometry.size());
  QCOMPARE(control->accessibleName(), name);

  if (auto* label = qobject_cast<QLabel*>(control)) {
    // An empty text in a row means that the label's text isn't compared. For lblmisc the checks
    // below look at its width and background instead.
    if (!text.isEmpty()) QCOMPARE(label->text(), text);
    QVERIFY(!label->wordWrap());
    // The window-font labels in the details panel are opaque, the
    // fixed-pitch ones let the window show through.
    QCOMPARE(label->autoFillBackground(), parentName == "Frame1" || name == "lblmisc");
    // The credit line keeps its size, so its text must fit inside it.
    if (name == "lblmisc") QVERIFY(label->sizeHint().width() <= geometry.width());
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    QCOMPARE(button->text(), text);
  } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
    QCOMPARE(frame->title(), text);
  }
}

void WindowTest::fixedPitchLabelsHaveEightByFifteenCells() {
  const frmMain window;
  for (const char* name : {"lblClosestSrc", "lblClosestDest", "lblPath"}) {
    const QFont font = Control<QLabel>(window, name)->font();
    const QFontMetrics metrics(font);
    // These are the printable ASCII characters, 32 to 126. Each is measured by itself, so one
    // glyph of a different width is enough to fail the test.
    for (char c = 32; c < 127; ++c) QCOMPARE(metrics.horizontalAdvance(QLatin1Char(c)), 8);
    QCOMPARE(metrics.height(), 15);
  }
  // The window font: a proportional sans-serif face at 9 points.
  const QFontInfo windowFont(Control<QLabel>(window, "lblVisitNumber")->font());
  // QFontInfo describes the font that the system really matched, while QFont would just repeat
  // what was asked for. A substituted face or size is therefore noticed here.
  QCOMPARE(windowFont.pointSize(), 9);
  QVERIFY(!windowFont.fixedPitch());
  QCOMPARE(Control<QPushButton>(window, "cmdSearch")->font(), window.font());

  // The fixed-pitch labels keep growing by 8 pixels a character.
  auto* path = Control<QLabel>(window, "lblPath");
  const QString longRoute = QStringLiteral("Path: 7-6-5-4-3-2-12-11-16-19-18-29-31-30 (Dist: 961)");
  path->setText(longRoute);
  // The label takes its new size from its size hint. The text has 53 characters, so the expected
  // size is 424 by 15.
  path->adjustSize();
  QCOMPARE(path->size(), QSize(8 * static_cast<int>(longRoute.size()), 15));
}

void WindowTest::theWindowHasAFixedSizeAndOnlyACloseButton() {
  frmMain window;
  const Qt::WindowFlags flags = window.windowFlags();
  QVERIFY(flags.testFlag(Qt::Window));
  QVERIFY(flags.testFlag(Qt::WindowTitleHint));
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  // This flag switches off the title bar's default set of buttons, so that the hints given one by
  // one decide what appears.
  QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
  QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  QCOMPARE(window.size(), QSize(650, 448));
  // Equal minimum and maximum sizes are what keep the user from resizing the window; the size
  // alone would not.
  QCOMPARE(window.minimumSize(), QSize(650, 448));
  QCOMPARE(window.maximumSize(), QSize(650, 448));
  QCOMPARE(window.windowTitle(), frmMain::Title());
  QVERIFY(!window.windowTitle().isEmpty());

  const QList<QSize> iconSizes = window.windowIcon().availableSizes();
  QVERIFY(iconSizes.contains(QSize(16, 16)));
  QVERIFY(iconSizes.contains(QSize(32, 32)));

  // The available area leaves out space taken by things such as a task bar. A pixel of difference
  // is allowed because QRect::center rounds to whole pixels: a width of 650 starting at 0 has its
  // centre at 324, not 324.5.
  const QRect available = window.screen()->availableGeometry();
  QVERIFY(qAbs(window.geometry().center().x() - available.center().x()) <= 1);
  QVERIFY(qAbs(window.geometry().center().y() - available.center().y()) <= 1);
}

void WindowTest::onlyTheMapAndTheButtonsTakeTheFocus() {
  frmMain window;
  window.show();
  // Until the window is active, the application may have no focus widget, and the next line would
  // then use a null pointer.
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("picMain"));
  // Three Tabs have to lead back to the map. That closes the circle and shows that no further
  // control takes part in it.
  for (const char* next : {"cmdSearch", "cmdBenchmark", "picMain"}) {
    // The key goes to whichever widget has the focus at that moment, so each round continues from
    // where the previous one ended.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(next));
  }
  for (auto* label : window.findChildren<QLabel*>()) QCOMPARE(label->focusPolicy(), Qt::NoFocus);
  for (auto* button : window.findChildren<QPushButton*>()) {
    // A default or auto-default button could answer the Enter key without being the control the
    // user chose, and an ampersand in a button's text would give it an Alt shortcut.
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());
    QVERIFY(!button->text().contains(QLatin1Char('&')));
  }
}

void WindowTest::theMapIsASunkenFrameAroundThePicture() {
  const frmMain window;
  auto* map = Control<MapPicture>(window, "picMain");
  QCOMPARE(map->frameWidth(), 2);
  QCOMPARE(map->frameShadow(), QFrame::Sunken);
  // The frame takes 2 pixels on each side: 640 - 4 = 636 and 327 - 4 = 323. The picture has the
  // same size, so it is shown without scaling or cropping.
  QCOMPARE(map->contentsRect(), QRect(2, 2, 636, 323));
  QCOMPARE(map->image().size(), QSize(636, 323));
  // The overlay covers just the picture, so a marker's position within it can be read directly as
  // picture coordinates.
  QCOMPARE(map->overlay()->geometry(), map->contentsRect());

  for (const char* name : {"shpSourceNode", "shpDestNode"}) {
    auto* marker = Control<NodeMarker>(window, name);
    QCOMPARE(marker->parentWidget(), map->overlay());
    QCOMPARE(marker->size(), QSize(24, 24));
    QVERIFY(marker->testAttribute(Qt::WA_TransparentForMouseEvents));
  }
  QCOMPARE(Control<NodeMarker>(window, "shpSourceNode")->pos(), QPoint(192, 32));
  QCOMPARE(Control<NodeMarker>(window, "shpSourceNode")->colour(), QColor(kSourcePink));
  QCOMPARE(Control<NodeMarker>(window, "shpDestNode")->pos(), QPoint(176, 160));
  QCOMPARE(Control<NodeMarker>(window, "shpDestNode")->colour(), QColor(kDestinationGreen));
}

void WindowTest::theMapsEdgeIsThePlatformsSunkenPanel() {
  const frmMain window;
  auto* map = Control<MapPicture>(window, "picMain");
  const QImage shown = map->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The same panel as Qt's own drawing of a sunken Windows panel makes it.
  QImage panel(map->size(), QImage::Format_RGB32);
  // No fill brush is passed to qDrawWinPanel, so it draws the edge alone and the inside keeps this
  // colour. The inside is not compared.
  panel.fill(kFrameBackground);
  {
    // The painter's own block ends the painting before the panel's pixels are read below.
    QPainter painter(&panel);
    qDrawWinPanel(&painter, panel.rect(), map->palette(), true);
  }
  const QRect inside = map->contentsRect();
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      // The inside holds the picture and the markers, so just the 2-pixel edge is compared. The
      // first pixel that differs ends the test with its position and both colours.
      if (inside.contains(x, y)) continue;
      if (shown.pixel(x, y) != panel.pixel(x, y))
        QFAIL(qPrintable(QStringLiteral("edge pixel %1,%2 is %3, not %4")
                             .arg(x)
                             .arg(y)
                             .arg(ColourText(shown.pixel(x, y)), ColourText(panel.pixel(x, y)))));
    }
  }
}

void WindowTest::theBackgroundShowsNowhereAtAnyScale_data() {
  QTest::addColumn<qreal>("scale");
  QTest::newRow("1") << qreal{1};
  // At fractional scales the edges of controls can fall between device pixels: the picture's left
  // edge at 10 lands at 12.5 here. Such places are where a strip of background could show through.
  QTest::newRow("1.25") << qreal{1.25};
  QTest::newRow("1.5") << qreal{1.5};
  QTest::newRow("1.75") << qreal{1.75};
  QTest::newRow("2") << qreal{2};
  QTest::newRow("3") << qreal{3};
}

void WindowTest::theBackgroundShowsNowhereAtAnyScale() {
  QFETCH(qreal, scale);
  frmMain window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // The window painted as on a screen of that scale factor: each of its
  // pixels covers scale x scale pixels of the image.
  QImage shown(window.size() * scale, QImage::Format_RGB32);
  // The ratio has to be set before rendering. It makes the painter scale the window up to fill the
  // image; without it the window would be drawn at scale 1 into the top-left corner.
  shown.setDevicePixelRatio(scale);
  // A new QImage has undefined contents, so without a fill leftover memory could be counted as
  // background.
  shown.fill(Qt::black);
  window.render(&shown);
  QCOMPARE(CountColour(shown, kFrameBackground), 0);
}

void WindowTest::theDetailsFrameRunsUnbrokenAboveItsLabels() {
  frmMain window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  auto* frame = Control<QGroupBox>(window, "Frame1");
  const QImage shown = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb ground = frame->palette().color(QPalette::Window).rgb();
  const int right = shown.width() - 1;

  // The top line, found from above at the right end, where no text is.
  int lineY = 0;
  while (lineY < shown.height() && shown.pixel(right - 8, lineY) == ground) ++lineY;
  // The line's colour is taken from the picture itself, as the first pixel from above that differs
  // from the ground, so the test needs no fixed colour for the platform's frame.
  const QRgb line = shown.pixel(right - 8, lineY);
  const int firstLabelTop = Control<QLabel>(window, "lblVisitNumber")->y();
  // The row below the line is included because a group box's line can be two pixels thick. Both
  // rows have to end above the first label.
  QVERIFY2(lineY + 1 < firstLabelTop, qPrintable(QStringLiteral("the top line is at y %1").arg(lineY)));

  // The caption lies on the line: its dark text reaches above and below it.
  const auto isText = [&](int x, int y) { return qGray(shown.pixel(x, y)) < 96; };
  int captionEnd = -1;
  bool textAbove = false;
  bool textBelow = false;
  for (int y = 0; y < firstLabelTop; ++y) {
    // Just the left half is searched, where the caption stands, and just the rows above the first
    // label, so that label text isn't taken for the caption.
    for (int x = 0; x < shown.width() / 2; ++x) {
      if (!isText(x, y)) continue;
      captionEnd = std::max(captionEnd, x);
      textAbove |= y < lineY;
      // The row at lineY + 1 counts neither as above nor as below, so that a dark second row of
      // the line can't pass for caption text.
      textBelow |= y > lineY + 1;
    }
  }
  QVERIFY(captionEnd > 0);
  QVERIFY(textAbove && textBelow);

  // From a blank's width after the caption to the right corner the line is
  // whole: no label covers any of it.
  const int blank = QFontMetrics(frame->font()).horizontalAdvance(QLatin1Char(' '));
  // The gap after the caption may be a blank and a little more. With the caption ending at 50 and
  // a blank of 3, columns 51 to 55 may differ from the line, and from 56 on it has to be whole.
  // The last column is left out of the check.
  int x = captionEnd + 1;
  while (x <= captionEnd + blank + 2 && shown.pixel(x, lineY) != line) ++x;
  for (; x < right; ++x)
    QVERIFY2(shown.pixel(x, lineY) == line, qPrintable(QStringLiteral("the top line breaks at x %1").arg(x)));
  // The left line runs down from the top line to the bottom.
  for (int y = lineY; y < shown.height() - 1; ++y)
    QVERIFY2(shown.pixel(0, y) == line, qPrintable(QStringLiteral("the left line breaks at y %1").arg(y)));
}

void WindowTest::startUpDrawsTheNodesThenTheLinksAndNoRoute() {
  const frmMain window;
  const Network& network = window.network();
  // A reference is enough here, since nothing is drawn after start-up in this test.
  const QImage& image = MapImage(window);
  const MapScene scene = NetworkScene(network);
  VERIFY_NO_PROBLEMS(DotOnEveryNode(image, scene));
  VERIFY_NO_PROBLEMS(BlueAtEveryLinkMidpoint(image, scene));
  VERIFY_NO_PROBLEMS(NoRedAwayFromTheRoute(image, scene));
  VERIFY_NO_PROBLEMS(PictureAwayFromTheDrawing(image, BarePicture(), scene));
  // The links come after the dots: each starts at its node's centre and is
  // drawn over the dot there.
  for (int i = 0; i < Network::NodeCount; ++i) {
    // If the dots were drawn last, the centre would have the dot's colour. The check also relies
    // on every node having at least one link that reaches its centre.
    const QPoint p = NodePoint(network, i).toPoint();
    QVERIFY2(IsColour(image, p.x(), p.y(), kLinkBlue), qPrintable(QString::number(i)));
  }
}

void WindowTest::linksAndTheRouteHaveTheirWidths() {
  frmMain window;
  Network& network = window.network();
  // A link is one pixel wide, the route four.
  const QList<int> links = WidthsAcross(MapImage(window), NetworkScene(network).links, kLinkBlue);
  // Without this check an empty list would pass the comparison below, as it equals a list of no
  // ones.
  QVERIFY(!links.isEmpty());
  // The expected list has a 1 for each measured link, so one comparison covers them all and a
  // failure names the index that differs.
  QCOMPARE(links, QList<int>(links.size(), 1));
  // The search leaves its route in network.Path, from which the expected steps are worked out
  // below, so it has to succeed before DrawPath is called.
  QVERIFY(network.DijkstraSearch(0, 39));
  window.DrawPath();
  const QList<int> steps = WidthsAcross(MapImage(window), RouteSteps(network, network.Path), kRouteRed);
  QVERIFY(!steps.isEmpty());
  QCOMPARE(steps, QList<int>(steps.size(), 4));
}

void WindowTest::theWidgetShowsTheStoredImageUnderTheMarkers() {
  frmMain window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  auto* map = Control<MapPicture>(window, "picMain");
  const QImage shown = map->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage stored = map->image();
  const QRect source = Control<NodeMarker>(window, "shpSourceNode")->geometry();
  const QRect dest = Control<NodeMarker>(window, "shpDestNode")->geometry();
  for (int y = 0; y < stored.height(); ++y) {
    for (int x = 0; x < stored.width(); ++x) {
      // The grab includes the frame, so picture pixel (0, 0) is at (2, 2) of what is shown.
      const QRgb pixel = shown.pixel(x + 2, y + 2);
      const QPoint p(x, y);
      if (source.contains(p) || dest.contains(p)) {
        // Inside a marker's border the map shows through.
        const bool border = !source.adjusted(3, 3, -3, -3).contains(p) && source.contains(p);
        // The outline is 3 pixels thick. The source marker covers (192, 32) to (215, 55), so its
        // inside runs from (195, 35) to (212, 52) and the rest of it has to be pink. Pixels under
        // the destination marker alone are skipped without a check.
        if (border) QCOMPARE(QColor(pixel), QColor(kSourcePink));
        continue;
      }
      if (pixel != stored.pixel(x, y)) QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs").arg(x).arg(y)));
    }
  }
  const QPoint insideSource = source.center();
  // One pixel stands for the inside of the source marker. Its centre is (203, 43) in the picture
  // and, with the frame added, (205, 45) in the grab.
  QCOMPARE(shown.pixel(insideSource + QPoint(2, 2)), stored.pixel(insideSource));
}

void WindowTest::drawPathDrawsOneRedLinePerStepOfTheRoute_data() {
  QTest::addColumn<std::vector<std::int32_t>>("route");
  QTest::newRow("no route") << std::vector<std::int32_t>{};
  // Routes with fewer than two entries contain no step, so the map must come out unchanged. Two
  // equal entries are still one step, of length zero.
  QTest::newRow("one entry") << std::vector<std::int32_t>{3};
  QTest::newRow("neighbours") << std::vector<std::int32_t>{7, 6};
  QTest::newRow("same node twice") << std::vector<std::int32_t>{5, 5};
  QTest::newRow("four entries") << std::vector<std::int32_t>{0, 1, 11, 12};
  QTest::newRow("0 to 39") << std::vector<std::int32_t>{0, 1, 11, 12, 13, 17, 22, 27, 28, 37, 38, 39};
}

void WindowTest::drawPathDrawsOneRedLinePerStepOfTheRoute() {
  QFETCH(std::vector<std::int32_t>, route);
  frmMain window;
  Network& network = window.network();
  // This has to be a copy. QImage shares its pixels until one side is painted on, so the copy
  // keeps the start-up state while DrawPath changes the map's image.
  const QImage startUp = MapImage(window);
  // The route is put in by hand instead of searched for, which allows routes that no search would
  // be asked for. The length has to be set together with it so that the two agree.
  network.Path = route;
  network.PathLength = static_cast<std::int32_t>(route.size());
  window.DrawPath();

  // Red over the whole width of every step, a step of length zero too, no
  // red elsewhere, and the rest of the map as it was.
  MapScene scene;
  // Just the route is filled in. The dots and links are already part of the start-up image that
  // the result is compared with, so they don't count as new drawing.
  scene.route = RouteSteps(network, route);
  const QImage& image = MapImage(window);
  VERIFY_NO_PROBLEMS(RedAlongTheRoute(image, scene));
  VERIFY_NO_PROBLEMS(NoRedAwayFromTheRoute(image, scene));
  VERIFY_NO_PROBLEMS(PictureAwayFromTheDrawing(image, startUp, scene));
}

void WindowTest::clearingRemovesTheRouteAndKeepsTheMarkers() {
  frmMain window;
  const QImage startUp = MapImage(window);
  // Button 1 moves the source marker and button 2 the destination marker, each away from its
  // start-up place, so that a clear that put them back would be noticed.
  window.picMain_MouseDown(1, 10, 10);
  window.picMain_MouseDown(2, 500, 310);
  Network& network = window.network();
  network.DijkstraSearch(0, 39);
  window.DrawPath();
  auto* map = Control<MapPicture>(window, "picMain");
  // There has to be red on the map first, or the clearing below would prove nothing.
  QVERIFY(CountColour(map->image(), kRouteRed) > 0);

  map->clear();
  QCOMPARE(map->image(), BarePicture());
  // The markers are widgets above the picture and not pixels in it, so clearing leaves them alone.
  // Each is centred on its press, half its 24 pixels back: 10 - 12 = -2, and (500, 310) becomes
  // (488, 298).
  QCOMPARE(Control<NodeMarker>(window, "shpSourceNode")->pos(), QPoint(-2, -2));
  QCOMPARE(Control<NodeMarker>(window, "shpDestNode")->pos(), QPoint(488, 298));
  // Nodes come before edges, as at start-up. The other order would put the dots on top of the link
  // ends and the images would differ.
  window.DrawNodes();
  window.DrawEdges();
  QCOMPARE(map->image(), startUp);
}

void WindowTest::theMapRepaintsWhatIsDrawnAndCleared() {
  frmMain window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  auto* map = Control<MapPicture>(window, "picMain");
  // The markers' outlines cover the map; inside them it shows through.
  MapScene markers;
  for (const char* name : {"shpSourceNode", "shpDestNode"}) {
    const auto* marker = Control<NodeMarker>(window, name);
    markers.markers.push_back({marker->pos(), marker->colour().rgb()});
  }
  // The stored image is read anew at each call, so the same check serves after every change. It
  // says that the screen has caught up with the image, whatever the image holds by then.
  const auto showsOnlyTheMap = [&] {
    return PictureAwayFromTheDrawing(ShownMap(window), map->image(), markers);
  };
  // The macro evaluates its argument again in every round, so each try takes a new grab of the
  // screen. A result stored beforehand would stay the same until the time ran out.
  TRY_VERIFY_NO_PROBLEMS(showsOnlyTheMap());

  Network& network = window.network();
  QVERIFY(network.DijkstraSearch(0, 39));
  window.DrawPath();
  // This shows that the image really changed. Otherwise the screen would match it without any
  // repaint.
  QVERIFY(CountColour(map->image(), kRouteRed) > 0);
  TRY_VERIFY_NO_PROBLEMS(showsOnlyTheMap());

  map->clear();
  QCOMPARE(map->image(), BarePicture());
  TRY_VERIFY_NO_PROBLEMS(showsOnlyTheMap());

  window.DrawNodes();
  // Each drawing call is followed by its own check, so a repaint caused by DrawEdges can't make up
  // for one that is missing after DrawNodes.
  TRY_VERIFY_NO_PROBLEMS(showsOnlyTheMap());
  window.DrawEdges();
  TRY_VERIFY_NO_PROBLEMS(showsOnlyTheMap());
}

void WindowTest::aPressOverAMarkerReachesTheMap() {
  frmMain window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // The destination marker starts at (176, 160) of the map, which begins at
  // (10, 10) of the window; its centre (188, 172) is nearest node 20.
  const QPoint overDestMarker(10 + 188, 10 + 172);
  // The press goes to the native window and not to a widget, so Qt itself finds the widget under
  // the point. Sent straight to the map, it would pass by the marker and prove nothing about it.
  QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, overDestMarker);
  QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, overDestMarker);
  QCOMPARE(Control<QLabel>(window, "lblClosestSrc")->text(), QStringLiteral("Closest Node To Src: 20"));
  QCOMPARE(window.sourceNode(), 20);
}

void WindowTest::onlyPressesOnTheMapsOwnPixelsCount_data() {
  QTest::addColumn<QPoint>("inWindow");
  QTest::addColumn<int>("node");  // -1: the press is not on the map
  // The map's pixels run from (10, 10) to (645, 332) of the window.
  QTest::newRow("top-left pixel") << QPoint(10, 10) << 0;
  QTest::newRow("bottom-right pixel") << QPoint(645, 332) << 38;
  QTest::newRow("left border") << QPoint(9, 100) << -1;
  QTest::newRow("top border") << QPoint(100, 9) << -1;
  QTest::newRow("right border") << QPoint(646, 100) << -1;
  QTest::newRow("bottom border") << QPoint(200, 333) << -1;
  QTest::newRow("bottom-right border corner") << QPoint(646, 333) << -1;
  QTest::newRow("outside the frame") << QPoint(300, 340) << -1;
}

void WindowTest::onlyPressesOnTheMapsOwnPixelsCount() {
  QFETCH(QPoint, inWindow);
  QFETCH(int, node);
  frmMain window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // This press makes node 20 the destination. A press that doesn't count leaves 20 in place, while
  // one that counts gives 0 or 38, so the two outcomes can't be confused.
  window.picMain_MouseDown(2, 200, 185);  // a destination other than node 0
  // The right button sets the destination, which is why destNode is what gets compared below.
  QTest::mousePress(window.windowHandle(), Qt::RightButton, {}, inWindow);
  QTest::mouseRelease(window.windowHandle(), Qt::RightButton, {}, inWindow);
  QCOMPARE(window.destNode(), node < 0 ? 20 : node);
}

// The macro supplies a main function with a QApplication, which widgets need. The include after it
// brings in the meta-object code for the class, as Q_OBJECT is used in a source file here and not
// in a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
