// The committed window icon: the bytes of the ICO file, what Qt reads from
// it, the arrow it shows, and the PNG copies for the desktop's icon theme.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "committed_files.h"
#include "little_endian.h"
#include "windows_palette.h"

namespace {

// Side lengths in the order of the icon's directory entries, 32 first; the directory test relies
// on that order, and the Arrow tests run once for each size.
constexpr std::array<int, 2> kSizes{32, 16};

TEST(IconFile, DirectoryListsA32AndA16PixelImageOf16Colours) {
  const QByteArray ico = FileBytes(CommittedFile("icon.ico"));
  // A 6-byte file header and two directory entries of 16 bytes, 38 in all, must be there before
  // the fields are read.
  ASSERT_GE(ico.size(), 6 + 16 * 2);
  EXPECT_EQ(LittleEndianAt<quint16>(ico, 0), 0u) << "reserved";
  EXPECT_EQ(LittleEndianAt<quint16>(ico, 2), 1u) << "type 1 is an icon";
  ASSERT_EQ(LittleEndianAt<quint16>(ico, 4), 2u) << "image count";
  for (std::size_t i = 0; i < kSizes.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "image " << i << ", " << kSizes[i] << " px");
    const int size = kSizes[i];
    const int entry = 6 + 16 * int(i);
    EXPECT_EQ(uchar(ico[entry]), size) << "width";
    EXPECT_EQ(uchar(ico[entry + 1]), size) << "height";
    EXPECT_EQ(uchar(ico[entry + 2]), 16) << "colour count";
    EXPECT_EQ(LittleEndianAt<quint16>(ico, entry + 4), 1u) << "planes";
    EXPECT_EQ(LittleEndianAt<quint16>(ico, entry + 6), 4u) << "bits per pixel";
    const quint32 length = LittleEndianAt<quint32>(ico, entry + 8);
    const quint32 offset = LittleEndianAt<quint32>(ico, entry + 12);
    // Added in 64 bits, since a corrupt offset and length could wrap round in 32 bits and seem to
    // fit.
    ASSERT_LE(qint64(offset) + length, ico.size());

    // BITMAPINFOHEADER, palette, 4-bit colour rows and 1-bit mask rows, each
    // row padded to 4 bytes.
    const int header = int(offset);
    // For 32 pixels a colour row takes 16 bytes and a mask row 4, so the image is 40 + 64 + 20 *
    // 32 = 744 bytes. For 16 pixels the rows take 8 and 4, the mask's 2 bytes being padded, which
    // gives 296.
    const quint32 colourRow = (quint32(size) * 4 + 31) / 32 * 4;
    const quint32 maskRow = (quint32(size) + 31) / 32 * 4;
    EXPECT_EQ(length, 40 + 16 * 4 + (colourRow + maskRow) * quint32(size));
    EXPECT_EQ(LittleEndianAt<quint32>(ico, header), 40u) << "header size";
    EXPECT_EQ(LittleEndianAt<quint32>(ico, header + 4), quint32(size)) << "bitmap width";
    EXPECT_EQ(LittleEndianAt<quint32>(ico, header + 8), quint32(2 * size))
        << "bitmap height counts colours and mask";
    EXPECT_EQ(LittleEndianAt<quint16>(ico, header + 12), 1u) << "bitmap planes";
    EXPECT_EQ(LittleEndianAt<quint16>(ico, header + 14), 4u) << "bitmap bits per pixel";
    EXPECT_EQ(LittleEndianAt<quint32>(ico, header + 16), 0u) << "uncompressed";
    for (std::size_t c = 0; c < kWindowsPalette.size(); ++c) {
      const int quad = header + 40 + 4 * int(c);
      // Palette entries are stored blue, green, red. qRgb sets full alpha, so the expected colour
      // gets the same alpha before the two are compared.
      EXPECT_EQ(qRgb(uchar(ico[quad + 2]), uchar(ico[quad + 1]), uchar(ico[quad])),
                kWindowsPalette[c] | 0xff000000u)
          << "palette entry " << c;
    }
  }
}

TEST(IconFile, IsEmbeddedAsItIsCommitted) {
  const QByteArray embedded = FileBytes(":/icon.ico");
  ASSERT_FALSE(embedded.isEmpty()) << ":/icon.ico is not in the linked resources";
  EXPECT_TRUE(embedded == FileBytes(CommittedFile("icon.ico"))) << "the embedded copy is stale";
}

TEST(IconFile, QtReadsBothSizes) {
  const std::map<int, QImage> images = IcoImages(":/icon.ico");
  // The map is keyed by width, so two images of the same width would leave one entry and fail
  // here.
  ASSERT_EQ(images.size(), 2u);
  for (int size : kSizes) {
    ASSERT_EQ(images.count(size), 1u) << size << " px";
    EXPECT_EQ(images.at(size).size(), QSize(size, size));
  }
}

// Loads the embedded icon image whose width is the test parameter. A missing size fails fatally in
// SetUp, so the test body never runs on a null image.
class Arrow : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    const std::map<int, QImage> images = IcoImages(":/icon.ico");
    const auto found = images.find(GetParam());
    ASSERT_NE(found, images.end()) << "no " << GetParam() << " px image in the icon";
    icon = found->second;
  }

  // Any alpha above 0 counts as opaque here; IsSolidBlackOnTransparentGround separately demands
  // that such pixels have full alpha.
  bool Opaque(int x, int y) const { return qAlpha(icon.pixel(x, y)) != 0; }
  // How many opaque pixels column x holds.
  int Height(int x) const {
    int n = 0;
    for (int y = 0; y < icon.height(); ++y) n += Opaque(x, y) ? 1 : 0;
    return n;
  }

  QImage icon;
};

TEST_P(Arrow, IsSolidBlackOnTransparentGround) {
  const int last = GetParam() - 1;
  for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
    EXPECT_FALSE(Opaque(x, y)) << "corner (" << x << ", " << y << ")";
  int black = 0;
  for (int y = 0; y <= last; ++y) {
    for (int x = 0; x <= last; ++x) {
      const QRgb c = icon.pixel(x, y);
      if (qAlpha(c) == 0) continue;
      ASSERT_EQ(c, qRgba(0, 0, 0, 255)) << "pixel (" << x << ", " << y << ")";
      ++black;
    }
  }
  // At least an eighth of the area must be black, 128 pixels at size 32 and 32 at size 16, so an
  // empty or nearly empty picture cannot pass.
  EXPECT_GE(black, GetParam() * GetParam() / 8);
}

// Pointing right: mirror-symmetric about the middle row, with the tip, the
// rightmost black, on the middle rows, and the head's base, the tallest
// column, in the arrow's right half and at least twice as tall as the tail.
TEST_P(Arrow, PointsRight) {
  const int size = GetParam();
  // Flips top to bottom only; a left-to-right flip would turn the arrow round.
  EXPECT_TRUE(icon == icon.mirrored(false, true)) << "not symmetric about the middle row";

  std::vector<int> height(std::size_t(size), 0);
  for (int x = 0; x < size; ++x) height[std::size_t(x)] = Height(x);
  const auto first = std::find_if(height.begin(), height.end(), [](int h) { return h > 0; });
  const auto last = std::find_if(height.rbegin(), height.rend(), [](int h) { return h > 0; });
  // In a fully transparent picture both searches run to the end, and the tail and tip below would
  // index outside the vector.
  ASSERT_NE(first, height.end());
  const int tail = int(first - height.begin());
  // Turns a distance from the right edge into a column: at size 32, three empty columns on the
  // right give 31 - 3 = 28.
  const int tip = size - 1 - int(last - height.rbegin());
  // Of several equally tall columns this takes the leftmost.
  const int base = int(std::max_element(height.begin(), height.end()) - height.begin());

  // The size is even, so two rows share the middle, 15 and 16 at size 32, and a symmetric tip
  // covers both.
  EXPECT_LE(height[std::size_t(tip)], 2) << "the tip is blunt";
  EXPECT_TRUE(Opaque(tip, size / 2 - 1) || Opaque(tip, size / 2)) << "the tip is off the middle";
  // Compares the base with the midpoint of tail and tip without halving, which would lose a half
  // when their sum is odd.
  EXPECT_GT(2 * base, tail + tip) << "the head's base is in the left half";
  EXPECT_LT(base, tip);
  EXPECT_GE(height[std::size_t(base)], 2 * height[std::size_t(tail)]) << "the head is no wider than the tail";
}

// The desktop's icon theme shows the PNG copies; they must be the same
// pictures as the window icon.
TEST_P(Arrow, PngCopyForTheIconThemeMatches) {
  // arg replaces both %1 marks, so 32 gives icons/32x32/dijkstra-demo.png.
  const QString name = QString("icons/%1x%1/dijkstra-demo.png").arg(GetParam());
  const QImage png(CommittedFile(name));
  ASSERT_FALSE(png.isNull()) << name.toStdString();
  // The icon was converted to ARGB32 when it was read, so the PNG needs the same format for the
  // comparison to rest on pixels.
  EXPECT_TRUE(png.convertToFormat(QImage::Format_ARGB32) == icon);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, Arrow, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // Names the runs 32px and 16px instead of by their position in the
                           // list.
                           return std::to_string(info.param) + "px";
                         });

}  // namespace
