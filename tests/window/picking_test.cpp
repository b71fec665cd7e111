// Picking nodes with the mouse: which node a press takes, what the details
// panel and the chosen-node labels then say, and where the markers go.
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "controls.h"
#include "frm_main.h"
#include "map_picture.h"
#include "message_box_catcher.h"
#include "node_marker.h"

namespace {

// Presses `button` at a point of the map given in map pixels, fractions
// included, as the window system would deliver it.
void Press(frmMain& window, Qt::MouseButton button, QPointF inMap) {
  auto* map = Control<MapPicture>(window, "picMain");
  const QPointF local = inMap + map->contentsRect().topLeft();
  QMouseEvent event(QEvent::MouseButtonPress, local, map->mapToGlobal(local), button, button, Qt::NoModifier);
  QApplication::sendEvent(map, &event);
}

QStringList Details(const frmMain& window) {
  return {LabelText(window, "lblVisitNumber"), LabelText(window, "lblVisitDistance"),
          LabelText(window, "lblTmpVar")};
}

QStringList DetailsOf(int visit, int distance, int tentative) {
  return {QStringLiteral("Visit Number: %1").arg(visit), QStringLiteral("Distance: %1").arg(distance),
          QStringLiteral("Temp Var: %1").arg(tentative)};
}

}  // namespace

class PickingTest : public QObject {
  Q_OBJECT

 private slots:
  void aPressPicksTheNearestNode_data();
  void aPressPicksTheNearestNode();
  void theDetailsShowTheLastSearchsStateAsASnapshot();
  void labelsAndMarkersFollowTheChoice();
};

void PickingTest::aPressPicksTheNearestNode_data() {
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<QPointF>("point");
  QTest::addColumn<int>("node");
  QTest::addColumn<QPoint>("markerCorner");

  QTest::newRow("left on node 1") << Qt::LeftButton << QPointF(175, 10) << 1 << QPoint(163, -2);
  QTest::newRow("left on node 15") << Qt::LeftButton << QPointF(5, 170) << 15 << QPoint(-7, 158);
  QTest::newRow("right on node 15") << Qt::RightButton << QPointF(5, 170) << 15 << QPoint(-7, 158);
  QTest::newRow("halfway between 4 and 5") << Qt::LeftButton << QPointF(505, 60) << 4 << QPoint(458, 48);
  QTest::newRow("8 and 15 both 33 away") << Qt::RightButton << QPointF(5, 137) << 8 << QPoint(18, 103);
  QTest::newRow("top-right corner") << Qt::LeftButton << QPointF(635, 0) << 6 << QPoint(588, 48);
  QTest::newRow("bottom-right corner") << Qt::RightButton << QPointF(635.4, 322.6) << 38 << QPoint(593, 298);
  // 570 is exactly between nodes 5 and 6 and the tie goes to 5; rounding
  // 570.5 away from zero would land on 571, nearer node 6.
  QTest::newRow("a half rounds to even") << Qt::LeftButton << QPointF(570.5, 60) << 5 << QPoint(528, 48);
  QTest::newRow("just past the half") << Qt::LeftButton << QPointF(570.51f, 60) << 6 << QPoint(588, 48);
  QTest::newRow("middle button: details only") << Qt::MiddleButton << QPointF(175, 10) << 1 << QPoint();
  QTest::newRow("back button: details only") << Qt::BackButton << QPointF(600, 110) << 7 << QPoint();
}

void PickingTest::aPressPicksTheNearestNode() {
  QFETCH(Qt::MouseButton, button);
  QFETCH(QPointF, point);
  QFETCH(int, node);
  QFETCH(QPoint, markerCorner);

  frmMain window;
  const QImage drawingBefore = MapImage(window);
  Press(window, button, point);

  // Before any search every node's state reads 0.
  QCOMPARE(Details(window), DetailsOf(0, 0, 0));
  const auto* source = Control<NodeMarker>(window, "shpSourceNode");
  const auto* dest = Control<NodeMarker>(window, "shpDestNode");
  const QString n = QString::number(node);
  if (button == Qt::LeftButton) {
    QCOMPARE(window.sourceNode(), node);
    QCOMPARE(LabelText(window, "lblClosestSrc"), "Closest Node To Src: " + n);
    QCOMPARE(source->pos(), markerCorner);
  } else {
    QCOMPARE(window.sourceNode(), 0);
    QCOMPARE(LabelText(window, "lblClosestSrc"), QStringLiteral("Closest Node To Src: ??"));
    QCOMPARE(source->pos(), QPoint(192, 32));
  }
  if (button == Qt::RightButton) {
    QCOMPARE(window.destNode(), node);
    QCOMPARE(LabelText(window, "lblClosestDest"), "Closest Node To Dest: " + n);
    QCOMPARE(dest->pos(), markerCorner);
  } else {
    QCOMPARE(window.destNode(), 0);
    QCOMPARE(LabelText(window, "lblClosestDest"), QStringLiteral("Clostest Node To Dest: ??"));
    QCOMPARE(dest->pos(), QPoint(176, 160));
  }
  QCOMPARE(MapImage(window), drawingBefore);

  // The node itself, not the press point, decides: pressing the node's own
  // place picks it again.
  const NodePos& p = window.network().NodePositions[node];
  QCOMPARE(window.network().ClosestNode(p.X, p.Y), node);
}

void PickingTest::theDetailsShowTheLastSearchsStateAsASnapshot() {
  frmMain window;
  MessageBoxCatcher catcher;
  Press(window, Qt::LeftButton, {10, 10});
  Press(window, Qt::RightButton, {340, 10});
  QCOMPARE(Details(window), DetailsOf(0, 0, 0));
  window.cmdSearch_Click();
  // The panel keeps what it showed at the last press.
  QCOMPARE(Details(window), DetailsOf(0, 0, 0));

  struct Expected {
    QPointF at;
    QStringList details;
  };
  const Expected after0to2[] = {
      {{10, 10}, DetailsOf(1, 0, 0)},        {{175, 10}, DetailsOf(2, 165, 165)},
      {{340, 10}, DetailsOf(4, 330, 330)},   {{315, 75}, DetailsOf(-1, -1, 350)},
      {{430, 10}, DetailsOf(-1, -1, 99999)},
  };
  for (const Expected& e : after0to2) {
    Press(window, Qt::MiddleButton, e.at);
    QCOMPARE(Details(window), e.details);
  }

  // A search from a node to itself leaves the state of the search before.
  Press(window, Qt::LeftButton, {540, 60});
  Press(window, Qt::RightButton, {540, 60});
  window.cmdSearch_Click();
  for (const Expected& e : after0to2) {
    Press(window, Qt::MiddleButton, e.at);
    QCOMPARE(Details(window), e.details);
  }
  QCOMPARE(catcher.boxes().size(), 2);
}

void PickingTest::labelsAndMarkersFollowTheChoice() {
  frmMain window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  auto* src = Control<QLabel>(window, "lblClosestSrc");
  auto* dest = Control<QLabel>(window, "lblClosestDest");

  Press(window, Qt::RightButton, {500, 310});
  QCOMPARE(dest->text(), QStringLiteral("Closest Node To Dest: 39"));
  // The label shrinks to its new text.
  QCOMPARE(dest->size(), QSize(8 * 24, 15));
  Press(window, Qt::LeftButton, {500, 310});
  QCOMPARE(src->text(), QStringLiteral("Closest Node To Src: 39"));
  QCOMPARE(src->size(), QSize(8 * 23, 15));
  QCOMPARE(Control<NodeMarker>(window, "shpSourceNode")->geometry(),
           Control<NodeMarker>(window, "shpDestNode")->geometry());

  // A second press on the same node changes nothing.
  Press(window, Qt::LeftButton, {500, 310});
  QCOMPARE(src->text(), QStringLiteral("Closest Node To Src: 39"));
  QCOMPARE(Control<NodeMarker>(window, "shpSourceNode")->pos(), QPoint(488, 298));

  // The details labels grow with their text.
  MessageBoxCatcher catcher;
  Press(window, Qt::LeftButton, {10, 10});
  Press(window, Qt::RightButton, {340, 10});
  window.cmdSearch_Click();
  Press(window, Qt::MiddleButton, {430, 10});
  auto* tmp = Control<QLabel>(window, "lblTmpVar");
  QCOMPARE(tmp->text(), QStringLiteral("Temp Var: 99999"));
  QCOMPARE(tmp->size(), tmp->sizeHint());
}

QTEST_MAIN(PickingTest)
#include "picking_test.moc"
