// Four-decimal values, numbers as text, search times, and the texts the two
// commands build from them.
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <limits>

#include "command_texts.h"
#include "fixed_point.h"
#include "message_box.h"
#include "message_box_catcher.h"
#include "number_text.h"

namespace {
// Checks, from the bottom up, the sums and number texts, the elapsed time taken from two counter
// readings, the sentences built from those values and finally the boxes that show them. Amounts
// travel as whole ten-thousandths inside FixedPoint, so 513 stands for 0.0513 and results are
// compared exactly, with no tolerance. The tests share no state beyond these two limits and can
// run in any order. The last two open boxes through ShowMessageBox while a MessageBoxCatcher is in
// place, then read what it recorded.
constexpr qint64 kMax64 = std::numeric_limits<qint64>::max();
// Its magnitude is one more than kMax64, so it cannot be negated within qint64; the rows that use
// it cover that case.
constexpr qint64 kMin64 = std::numeric_limits<qint64>::min();
}  // namespace

// Qt Test calls the private slots itself. A slot named with the suffix _data fills a table first,
// and the slot of the same name without the suffix then runs once for each row, so the two names
// must stay in step.
class CommandTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void sumsAreExactAndHeldAtTheEnds();
  void numbersAsText_data();
  void numbersAsText();
  void searchTimesAreExactToTheTenThousandth_data();
  void searchTimesAreExactToTheTenThousandth();
  void routeText_data();
  void routeText();
  void benchmarkResultsJoinTwoLinesWithALoneCarriageReturn_data();
  void benchmarkResultsJoinTwoLinesWithALoneCarriageReturn();
  void aMessageBoxShowsALoneCarriageReturnAsANewLine();
  void aMessageBoxShowsEachLineOfItsTextOnOneLine_data();
  void aMessageBoxShowsEachLineOfItsTextOnOneLine();
};

void CommandTextsTest::sumsAreExactAndHeldAtTheEnds() {
  FixedPoint total;
  // Adding 0.0001 this often in binary floating point would gather rounding error; whole
  // ten-thousandths must give exactly 1600, which is 0.16.
  for (int i = 0; i < 1600; ++i) total += FixedPoint::FromTenThousandths(1);
  QCOMPARE(total.TenThousandths(), qint64{1600});

  // The sum would pass the upper limit by 4. It has to stop at the limit, since a wrapped total
  // would turn negative.
  FixedPoint high = FixedPoint::FromTenThousandths(kMax64 - 1);
  high += FixedPoint::FromTenThousandths(5);
  QCOMPARE(high.TenThousandths(), kMax64);
  // The mirror case: the lowest value plus 1, less 5, would fall 4 below the range and is held at
  // the lowest value.
  FixedPoint low = FixedPoint::FromTenThousandths(kMin64 + 1);
  low += FixedPoint::FromTenThousandths(-5);
  QCOMPARE(low.TenThousandths(), kMin64);
}

// The conversions run while the table is being built, so that results from the FixedPoint, double
// and 32-bit integer forms of NumberText fit in one QString column.
void CommandTextsTest::numbersAsText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("expected");
  // The zero directly after the point has to be padded in: 513 leaves 0 whole units and a
  // remainder of 513, which needs four digits.
  QTest::newRow("fixed 0.0513") << NumberText(FixedPoint::FromTenThousandths(513)) << "0.0513";
  // Zeros at the end of the fraction are dropped, and the point goes too when nothing follows it,
  // as in the row for 12.
  QTest::newRow("fixed 1.5") << NumberText(FixedPoint::FromTenThousandths(15000)) << "1.5";
  QTest::newRow("fixed 12") << NumberText(FixedPoint::FromTenThousandths(120000)) << "12";
  QTest::newRow("fixed 0") << NumberText(FixedPoint()) << "0";
  QTest::newRow("fixed 0.0123") << NumberText(FixedPoint::FromTenThousandths(123)) << "0.0123";
  // Only the trailing zeros go: 100100 is 10 and 0100, which becomes 10.01 with its inner zero
  // kept.
  QTest::newRow("fixed 10.01") << NumberText(FixedPoint::FromTenThousandths(100100)) << "10.01";
  QTest::newRow("fixed negative") << NumberText(FixedPoint::FromTenThousandths(-513)) << "-0.0513";
  // Formatting by negating the value first would overflow here, so the digits must be obtained in
  // some other way.
  QTest::newRow("fixed lowest") << NumberText(FixedPoint::FromTenThousandths(kMin64))
                                << "-922337203685477.5808";
  QTest::newRow("double 100") << NumberText(100.0) << "100";
  QTest::newRow("double 99.9375") << NumberText(1599.0 / 1600 * 100) << "99.9375";
  QTest::newRow("double 0") << NumberText(0.0) << "0";
  // The value needs sixteen significant digits to show its last 1; the expected text rounds that
  // digit away.
  QTest::newRow("double 7.000000000000001") << NumberText(7.000000000000001) << "7";
  QTest::newRow("double 99999") << NumberText(99999.0) << "99999";
  QTest::newRow("double -1") << NumberText(-1.0) << "-1";
  QTest::newRow("double 165") << NumberText(165.0) << "165";
  QTest::newRow("int -1") << NumberText(std::int32_t{-1}) << "-1";
  QTest::newRow("int 39") << NumberText(std::int32_t{39}) << "39";
}

void CommandTextsTest::numbersAsText() {
  QFETCH(QString, text);
  QFETCH(QString, expected);
  QCOMPARE(text, expected);
}

// The expected value is (second - first) * 10,000,000 / frequency, rounded to the nearest whole
// number with exact halves going to the even one. For 51270 counts at 1 GHz that is 512.7, hence
// 513.
void CommandTextsTest::searchTimesAreExactToTheTenThousandth_data() {
  QTest::addColumn<qint64>("first");
  QTest::addColumn<qint64>("second");
  QTest::addColumn<qint64>("frequency");
  QTest::addColumn<qint64>("tenThousandths");
  constexpr qint64 kGigahertz = 1'000'000'000;
  // Nanosecond counts: 50 ns is half a ten-thousandth of a millisecond, 150
  // ns one and a half, and so on; the halves go to the even neighbour.
  QTest::newRow("50 ns") << qint64{1000} << qint64{1050} << kGigahertz << qint64{0};
  QTest::newRow("150 ns") << qint64{1000} << qint64{1150} << kGigahertz << qint64{2};
  QTest::newRow("250 ns") << qint64{1000} << qint64{1250} << kGigahertz << qint64{2};
  QTest::newRow("350 ns") << qint64{1000} << qint64{1350} << kGigahertz << qint64{4};
  QTest::newRow("51270 ns") << qint64{1000} << qint64{52270} << kGigahertz << qint64{513};
  QTest::newRow("1.5 ms") << qint64{0} << qint64{1'500'000} << kGigahertz << qint64{15000};
  QTest::newRow("12 ms") << qint64{0} << qint64{12'000'000} << kGigahertz << qint64{120000};
  QTest::newRow("40 ns") << qint64{0} << qint64{40} << kGigahertz << qint64{0};
  // The ACPI timer's rate: 183 counts are 0.05112381... ms.
  QTest::newRow("183 counts at 3579545 Hz") << qint64{0} << qint64{183} << qint64{3'579'545} << qint64{511};
  // Starting at 5 instead of 0 shows that only the difference counts: 3,579,545 counts at that
  // rate are one second, or 10,000,000 ten-thousandths.
  QTest::newRow("a second at 3579545 Hz")
      << qint64{5} << qint64{3'579'550} << qint64{3'579'545} << qint64{10'000'000};
  // At 3.2 MHz 4 counts are 12.5 ten-thousandths and 12 counts 37.5.
  QTest::newRow("exact half at 3.2 MHz, down") << qint64{0} << qint64{4} << qint64{3'200'000} << qint64{12};
  QTest::newRow("exact half at 3.2 MHz, up") << qint64{0} << qint64{12} << qint64{3'200'000} << qint64{38};
  // Readings that run backwards give a negative time, and halves still go to the even neighbour:
  // -12.5 becomes -12 and, in the next row, -37.5 becomes -38.
  QTest::newRow("negative exact half, down") << qint64{4} << qint64{0} << qint64{3'200'000} << qint64{-12};
  QTest::newRow("negative exact half, up") << qint64{12} << qint64{0} << qint64{3'200'000} << qint64{-38};
  QTest::newRow("one count at 10 MHz") << qint64{0} << qint64{1} << qint64{10'000'000} << qint64{1};
  QTest::newRow("counter stands still") << qint64{77} << qint64{77} << kGigahertz << qint64{0};
  // A frequency of zero or below gives a time of 0, so no division by zero takes place.
  QTest::newRow("frequency 0") << qint64{0} << qint64{1000} << qint64{0} << qint64{0};
  QTest::newRow("negative frequency") << qint64{0} << qint64{1000} << qint64{-1} << qint64{0};
  // The difference wraps to -1 rather than overflowing.
  QTest::newRow("readings at both ends") << kMin64 << kMax64 << qint64{1} << qint64{-10'000'000};
  // At one count a second the result would be ten million times the largest qint64, so it is held
  // at the limit; the next row does the same at the lower end.
  QTest::newRow("huge time") << qint64{0} << kMax64 << qint64{1} << kMax64;
  QTest::newRow("huge negative time") << qint64{0} << kMin64 << qint64{1} << kMin64;
  // The answer is just one second, but the product of counts and 10,000,000 does not fit in 64
  // bits. Clamping that product before dividing would give a wrong result.
  QTest::newRow("huge time at the highest frequency") << qint64{0} << kMax64 << kMax64 << qint64{10'000'000};
}

void CommandTextsTest::searchTimesAreExactToTheTenThousandth() {
  QFETCH(qint64, first);
  QFETCH(qint64, second);
  QFETCH(qint64, frequency);
  QFETCH(qint64, tenThousandths);
  QCOMPARE(ElapsedMilliseconds(first, second, frequency).TenThousandths(), tenThousandths);
}

void CommandTextsTest::routeText_data() {
  QTest::addColumn<std::vector<std::int32_t>>("path");
  QTest::addColumn<double>("distance");
  QTest::addColumn<QString>("text");
  QTest::newRow("three nodes") << std::vector<std::int32_t>{0, 1, 2} << 330.0 << "Path: 0-1-2 (Dist: 330)";
  QTest::newRow("neighbours") << std::vector<std::int32_t>{7, 6} << 50.0 << "Path: 7-6 (Dist: 50)";
  // A distance of -1 is printed as it stands, and a path that names one node twice is not
  // shortened.
  QTest::newRow("node twice, unsettled") << std::vector<std::int32_t>{9, 9} << -1.0 << "Path: 9-9 (Dist: -1)";
  QTest::newRow("node 0 twice") << std::vector<std::int32_t>{0, 0} << 0.0 << "Path: 0-0 (Dist: 0)";
}

void CommandTextsTest::routeText() {
  QFETCH(std::vector<std::int32_t>, path);
  QFETCH(double, distance);
  QFETCH(QString, text);
  QCOMPARE(RouteText(path, distance), text);
  // Does not depend on the row: the same fixed time is checked again on each run.
  QCOMPARE(SearchTimeText(FixedPoint::FromTenThousandths(513)),
           QStringLiteral("Dijkstra Search took 0.0513ms to complete"));
}

// The share is successes out of 1600 in percent, and the time is the total divided by 1600,
// rounded to a whole ten-thousandth with halves to even. The wording for an unmeasurable time is
// chosen after that rounding, so small totals that are not zero get it too.
void CommandTextsTest::benchmarkResultsJoinTwoLinesWithALoneCarriageReturn_data() {
  QTest::addColumn<int>("successes");
  QTest::addColumn<qint64>("total");
  QTest::addColumn<QString>("share");
  QTest::addColumn<QString>("time");
  QTest::newRow("all found, 0.0123 ms") << 1600 << qint64{1600 * 123} << "100"
                                        << "0.0123 ms";
  QTest::newRow("one failed") << 1599 << qint64{1600 * 15000} << "99.9375"
                              << "1.5 ms";
  QTest::newRow("none found") << 0 << qint64{1600 * 120000} << "0"
                              << "12 ms";
  QTest::newRow("nothing measured") << 1600 << qint64{0} << "100"
                                    << "Unmeasurably Fast!";
  // 799 ten-thousandths over 1600 searches average 0.0000499: rounds to 0.
  QTest::newRow("average rounds to 0") << 1600 << qint64{799} << "100"
                                       << "Unmeasurably Fast!";
  // 800 / 1600 is exactly 0.5, which goes to the even neighbour 0; one more, 801, gives 0.500625
  // and rounds up to 1.
  QTest::newRow("average of half a ten-thousandth") << 1600 << qint64{800} << "100"
                                                    << "Unmeasurably Fast!";
  QTest::newRow("average just over a half") << 1600 << qint64{801} << "100"
                                            << "0.0001 ms";
  // Averages of exactly one and a half, two and a half and three and a half
  // ten-thousandths go to the even neighbour.
  QTest::newRow("average of 1.5 ten-thousandths") << 1600 << qint64{2400} << "100"
                                                  << "0.0002 ms";
  QTest::newRow("average of 2.5 ten-thousandths") << 1600 << qint64{4000} << "100"
                                                  << "0.0002 ms";
  QTest::newRow("average of 3.5 ten-thousandths") << 1600 << qint64{5600} << "100"
                                                  << "0.0004 ms";
  // -801 / 1600 rounds to -1, which is not zero, so a negative average is shown as a number.
  QTest::newRow("negative average of a half and a bit") << 1600 << qint64{-801} << "100"
                                                        << "-0.0001 ms";
  // The lowest qint64 divided by 1600 is -5764607523034234.88 ten-thousandths, which rounds to
  // ...235 and so ends in .4235.
  QTest::newRow("lowest total") << 1600 << kMin64 << "100"
                                << "-576460752303.4235 ms";
}

void CommandTextsTest::benchmarkResultsJoinTwoLinesWithALoneCarriageReturn() {
  QFETCH(int, successes);
  QFETCH(qint64, total);
  QFETCH(QString, share);
  QFETCH(QString, time);
  // The count is narrowed to 16 bits for the call; the table's highest value, 1600, fits. The two
  // lines are separated by a carriage return alone, which is turned into a new line only when a
  // box shows the text.
  QCOMPARE(BenchmarkResultsText(static_cast<std::int16_t>(successes), FixedPoint::FromTenThousandths(total)),
           "The Algorithm tested as being " + share + "% efficient on this graph network\r" +
               "The average processing time for traversing this network was: " + time);
}

void CommandTextsTest::aMessageBoxShowsALoneCarriageReturnAsANewLine() {
  QWidget parent;
  MessageBoxCatcher catcher;
  // Mixes both kinds of line end: the lone carriage return must become a new line, while the pair
  // before "three" must stay a pair. Replacing every carriage return would leave a blank line
  // there.
  ShowMessageBox(&parent, QStringLiteral("one\rtwo\r\nthree"), QStringLiteral("Title"),
                 QMessageBox::Information);
  // Comes before the calls to first(), because a failed comparison leaves the test and so keeps
  // them off an empty list.
  QCOMPARE(catcher.boxes().size(), 1);
  QCOMPARE(catcher.boxes().first().text, QStringLiteral("one\ntwo\r\nthree"));
  QCOMPARE(catcher.boxes().first().title, QStringLiteral("Title"));
}

void CommandTextsTest::aMessageBoxShowsEachLineOfItsTextOnOneLine_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QMessageBox::Icon>("icon");
  const QString search = QStringLiteral("Dijkstra Demo");
  const QString results = QStringLiteral("Results.");
  // 1599 successes give the share with the most digits, 99.9375, and the zero total selects the
  // wording instead of a number.
  QTest::newRow("results, longest") << BenchmarkResultsText(1599, FixedPoint()) << results
                                    << QMessageBox::Information;
  QTest::newRow("results with a time") << BenchmarkResultsText(1600, FixedPoint::FromTenThousandths(1600 * 4))
                                       << results << QMessageBox::Information;
  QTest::newRow("search time") << SearchTimeText(FixedPoint::FromTenThousandths(513)) << search
                               << QMessageBox::NoIcon;
  // Fifteen digits before the point and four after it stretch the single line of this message.
  QTest::newRow("longest search time")
      << SearchTimeText(FixedPoint::FromTenThousandths(kMax64)) << search << QMessageBox::NoIcon;
  QTest::newRow("no path") << NoPathText() << search << QMessageBox::NoIcon;
}

// Measures the text while the box is open, since its label and layout can only be examined then.
// The screen width is checked first because the box is later compared with the screen it is on.
void CommandTextsTest::aMessageBoxShowsEachLineOfItsTextOnOneLine() {
  QFETCH(QString, text);
  QFETCH(QString, title);
  QFETCH(QMessageBox::Icon, icon);
  // The smallest screen the program is made for.
  QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().width() >= 800);
  QWidget parent;
  // Findings are gathered here and judged after the box has closed: a failed QVERIFY inside the
  // callback would return from the callback alone. Both variables are captured by reference, so
  // they are declared before the catcher.
  QStringList problems;
  int lines = 0;
  MessageBoxCatcher catcher([&](const CaughtBox& caught) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    const QLabel* label = nullptr;
    // A message box may hold other labels, such as the one for its icon, so the right one is found
    // by the text it shows.
    for (const QLabel* child : box->findChildren<QLabel*>())
      if (child->text() == caught.text) label = child;
    if (label == nullptr) {
      problems << QStringLiteral("no label shows the text");
      return;
    }
    const int width = label->contentsRect().width();
    for (const QString& line : caught.text.split(QLatin1Char('\n'))) {
      ++lines;
      // A line wider than the label's contents would have to be wrapped or cut off.
      const int needed = label->fontMetrics().horizontalAdvance(line);
      if (needed > width)
        problems << QStringLiteral("\"%1\" needs %2 pixels of %3").arg(line).arg(needed).arg(width);
    }
    if (box->frameGeometry().width() > box->screen()->availableGeometry().width())
      problems << QStringLiteral("the box is wider than the screen");
  });
  ShowMessageBox(&parent, text, title, icon);
  QCOMPARE(catcher.boxes().size(), 1);
  QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  // Confirms that the callback did measure and that the line break took effect: the results text
  // has one carriage return and must give two lines, while a search text must give one.
  QCOMPARE(lines, static_cast<int>(text.count(QLatin1Char('\r'))) + 1);
  QCOMPARE(catcher.boxes().first().title, title);
  QCOMPARE(catcher.boxes().first().icon, icon);
  QVERIFY(catcher.boxes().first().onlyAnOkButton);
  QVERIFY(catcher.boxes().first().applicationModal);
}

// The test opens widgets, so it needs the full application object that this macro creates. The
// generated include after it supplies the meta-object code for the class declared in this source
// file.
QTEST_MAIN(CommandTextsTest)
#include "command_texts_test.moc"
