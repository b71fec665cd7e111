#include "map_bitmap.h"

#include <QResource>
#include <cstdint>

namespace {

std::int64_t Read(QByteArrayView bytes, qsizetype at, int size) {
  std::uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  // Sign-extend the 32-bit fields: the height of a top-down bitmap is negative.
  if (size == 4) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  return static_cast<std::int64_t>(value);
}

constexpr qsizetype kHeaders = 14 + 40;  // file header and BITMAPINFOHEADER

}  // namespace

QImage BitmapImage(QByteArrayView bytes) {
  if (bytes.size() >= kHeaders && bytes[0] == 'B' && bytes[1] == 'M') {
    const std::int64_t pixels = Read(bytes, 10, 4) & 0xFFFF'FFFF;
    const std::int64_t infoSize = Read(bytes, 14, 4);
    const std::int64_t width = Read(bytes, 18, 4);
    const std::int64_t height = Read(bytes, 22, 4);
    const std::int64_t planes = Read(bytes, 26, 2);
    const std::int64_t bitsPerPixel = Read(bytes, 28, 2);
    const std::int64_t compression = Read(bytes, 30, 4);
    // Rows are padded to whole 32-bit words.
    const std::int64_t rowBytes = (width * 3 + 3) / 4 * 4;
    // Divided rather than multiplied: a claimed size must not overflow.
    if (infoSize >= 40 && width > 0 && height < 0 && planes == 1 && bitsPerPixel == 24 && compression == 0 &&
        pixels >= kHeaders && pixels <= bytes.size() && -height <= (bytes.size() - pixels) / rowBytes) {
      return QImage(reinterpret_cast<const uchar*>(bytes.data() + pixels), static_cast<int>(width),
                    static_cast<int>(-height), static_cast<qsizetype>(rowBytes), QImage::Format_BGR888);
    }
  }
  return QImage::fromData(bytes);
}

QImage EmbeddedBitmap(const QString& path) {
  const QResource resource(path);
  if (resource.compressionAlgorithm() != QResource::NoCompression)
    return QImage::fromData(resource.uncompressedData());
  // Embedded resources stay mapped for the whole run.
  return BitmapImage(QByteArrayView(resource.data(), resource.size()));
}
