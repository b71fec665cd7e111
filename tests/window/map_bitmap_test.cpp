// The embedded map is shown from its own bytes; any other bitmap, and bytes
// that only look like one, go to Qt's decoder, so nothing reads past them.
#include <QBuffer>
#include <QResource>
#include <QTest>

#include "map_bitmap.h"

namespace {

QByteArray EmbeddedBytes() {
  const QResource resource(QStringLiteral(":/map.bmp"));
  return QByteArray(reinterpret_cast<const char*>(resource.data()), resource.size());
}

QImage Decoded(const QByteArray& bytes) { return QImage::fromData(bytes, "BMP"); }

// Sets the little-endian field of `size` bytes at `at`.
QByteArray With(QByteArray bytes, int at, int size, qint64 value) {
  for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
  return bytes;
}

}  // namespace

class MapBitmapTest : public QObject {
  Q_OBJECT

 private slots:
  void theEmbeddedMapIsShownInPlace();
  void otherBitmapsAreDecoded_data();
  void otherBitmapsAreDecoded();
};

void MapBitmapTest::theEmbeddedMapIsShownInPlace() {
  const QResource resource(QStringLiteral(":/map.bmp"));
  QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
  const QImage image = EmbeddedBitmap(QStringLiteral(":/map.bmp"));
  QCOMPARE(image.size(), QSize(636, 323));
  const auto* begin = resource.data();
  QVERIFY(image.constBits() >= begin && image.constBits() < begin + resource.size());
  QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
           Decoded(EmbeddedBytes()).convertToFormat(QImage::Format_RGB32));
}

void MapBitmapTest::otherBitmapsAreDecoded_data() {
  const QByteArray map = EmbeddedBytes();
  QByteArray bottomUp;
  {
    QBuffer buffer(&bottomUp);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(Decoded(map).save(&buffer, "BMP"));
  }
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<bool>("wellFormed");
  QTest::newRow("stored bottom-up") << bottomUp << true;
  QTest::newRow("odd width, padded rows") << [] {
    QImage small(5, 3, QImage::Format_RGB32);
    small.fill(qRgb(1, 2, 3));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "BMP");
    return bytes;
  }() << true;
  QTest::newRow("cut short") << map.left(map.size() - 1) << false;
  QTest::newRow("headers only") << map.left(54) << false;
  QTest::newRow("empty") << QByteArray() << false;
  QTest::newRow("not a bitmap") << QByteArray("PNG and more bytes than any header needs, really, truly")
                                << false;
  QTest::newRow("pixels past the end") << With(map, 10, 4, 0xFFFF'FFF0) << false;
  QTest::newRow("huge width") << With(map, 18, 4, 0x7FFF'FFFF) << false;
  QTest::newRow("huge height") << With(map, 22, 4, -0x7FFF'FFFF - 1) << false;
}

void MapBitmapTest::otherBitmapsAreDecoded() {
  QFETCH(QByteArray, bytes);
  QFETCH(bool, wellFormed);
  const QImage image = BitmapImage(bytes);
  // What Qt makes of a damaged file is its own business (a short one leaves
  // pixels unset); a sound one must come out as Qt reads it.
  if (wellFormed) {
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
             Decoded(bytes).convertToFormat(QImage::Format_RGB32));
  }
  const auto* begin = reinterpret_cast<const uchar*>(bytes.constData());
  QVERIFY(image.isNull() || image.constBits() < begin || image.constBits() >= begin + bytes.size());
}

QTEST_MAIN(MapBitmapTest)
#include "map_bitmap_test.moc"
