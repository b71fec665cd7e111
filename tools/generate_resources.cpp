// Draws the map picture and the window icon of the Dijkstra demo.
//
// The files in resources/ come from this program; the build embeds them as
// they are and never runs it. After a change here, regenerate them from the
// top of the repository with
//
//   cmake --preset test
//   cmake --build --preset test --target generate_resources
//   build-test/tools/generate_resources resources
//
// and commit the rewritten files with the change. Nothing here is random, so
// every run writes the same bytes.
//
// The obstacles are whatever the road network leaves over: each link is a
// corridor whose width wanders along a few long sine waves, and the ground
// that no corridor reaches, rounded off by a morphological opening and
// closing, forms the blobs. Their outline is the band nearest the ground and
// their shading follows a membrane stretched over each blob. The picture is
// worked out on a grid of 4 x 4 samples a pixel and averaged down, which
// smooths every edge.

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

#include "network.h"
#include "windows_palette.h"

namespace {

constexpr int kMapWidth = 636;
constexpr int kMapHeight = 323;
constexpr int kSamplesPerPixel = 4;

// Corridor half-width around every link, in map pixels: the walls stay at
// least kCorridorBase - kCorridorSwing (9.5) from the network, which keeps
// every node well clear of the blobs once the antialiased edge is counted in.
constexpr double kCorridorBase = 14.0;
constexpr double kCorridorSwing = 4.5;
// Radius of the opening: the least curvature radius of a blob's outward
// corners, and half the width below which a sliver of ground is dropped.
constexpr double kRoundingRadius = 12.0;
// Radius of the closing that follows: notches narrower than this fill up.
// No larger than the least corridor half-width, see ObstacleSamples.
constexpr double kFillRadius = 6.0;
constexpr double kOutlineWidth = 2.6;
// The dead end whose corridor runs on east off the map. It parts the ground
// along the right edge, which would otherwise make one long snake of a blob.
constexpr std::int32_t kEastExitNode = 24;

// Map coordinates put a pixel's centre on whole numbers, as the node
// positions are, so a node lies in the middle of its pixel.
double SampleCentre(int sample) { return (sample + 0.5) / kSamplesPerPixel - 0.5; }

struct Segment {
  double ax, ay, bx, by;
};

// A plane of samples or pixels, row by row.
template <typename T>
struct Grid {
  int width;
  int height;
  std::vector<T> cells;

  Grid(int w, int h, T fill) : width(w), height(h), cells(std::size_t(w) * std::size_t(h), fill) {}
  typename std::vector<T>::reference at(int x, int y) { return cells[index(x, y)]; }
  typename std::vector<T>::const_reference at(int x, int y) const { return cells[index(x, y)]; }
  std::size_t index(int x, int y) const { return std::size_t(y) * std::size_t(width) + std::size_t(x); }
};

std::vector<Segment> NetworkSegments() {
  Network network;
  network.BuildNetwork();
  std::vector<Segment> segments;
  for (std::int32_t i = 0; i < Network::NodeCount; ++i) {
    for (std::int32_t link : network.Nodes[i].Links()) {
      if (link <= i) continue;  // each link once; -1 marks an empty slot
      const NodePos a = network.NodePositions[i];
      const NodePos b = network.NodePositions[link];
      segments.push_back({double(a.X), double(a.Y), double(b.X), double(b.Y)});
    }
  }
  const NodePos exit = network.NodePositions[kEastExitNode];
  segments.push_back({double(exit.X), double(exit.Y), kMapWidth + 2 * kCorridorBase, double(exit.Y)});
  return segments;
}

double SquaredDistanceToSegment(double x, double y, const Segment& s) {
  const double dx = s.bx - s.ax;
  const double dy = s.by - s.ay;
  const double t = std::clamp(((x - s.ax) * dx + (y - s.ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  const double ex = x - (s.ax + t * dx);
  const double ey = y - (s.ay + t * dy);
  return ex * ex + ey * ey;
}

// Between -1 and 1; the three waves run in different directions so that no
// two corridors bulge in step.
double Wander(double x, double y) {
  return 0.5 * std::sin(0.045 * x + 0.031 * y + 1.3) + 0.3 * std::sin(-0.027 * x + 0.062 * y + 4.1) +
         0.2 * std::sin(0.083 * x - 0.052 * y + 2.2);
}

// Felzenszwalb and Huttenlocher's squared Euclidean distance transform: for
// every cell, the squared distance to the nearest cell where `feature` is set.
Grid<double> SquaredDistanceTo(const Grid<bool>& feature) {
  constexpr double kFar = 1e20;
  Grid<double> result(feature.width, feature.height, 0.0);
  std::transform(feature.cells.begin(), feature.cells.end(), result.cells.begin(),
                 [](bool f) { return f ? 0.0 : kFar; });

  const int longest = std::max(feature.width, feature.height);
  std::vector<double> f(std::size_t(longest) + 1);
  std::vector<double> out(f.size());
  std::vector<int> apex(f.size());
  std::vector<double> start(f.size() + 1);
  const auto lowerEnvelope = [&](int n) {
    int k = 0;
    apex[0] = 0;
    start[0] = -std::numeric_limits<double>::infinity();
    start[1] = std::numeric_limits<double>::infinity();
    for (int q = 1; q < n; ++q) {
      double s = 0;
      for (;;) {
        const int v = apex[std::size_t(k)];
        s = ((f[std::size_t(q)] + double(q) * q) - (f[std::size_t(v)] + double(v) * v)) / (2.0 * (q - v));
        if (s > start[std::size_t(k)]) break;
        --k;
      }
      ++k;
      apex[std::size_t(k)] = q;
      start[std::size_t(k)] = s;
      start[std::size_t(k) + 1] = std::numeric_limits<double>::infinity();
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
      while (start[std::size_t(k) + 1] < q) ++k;
      const int v = apex[std::size_t(k)];
      out[std::size_t(q)] = double(q - v) * (q - v) + f[std::size_t(v)];
    }
  };

  for (int x = 0; x < result.width; ++x) {
    for (int y = 0; y < result.height; ++y) f[std::size_t(y)] = result.at(x, y);
    lowerEnvelope(result.height);
    for (int y = 0; y < result.height; ++y) result.at(x, y) = out[std::size_t(y)];
  }
  for (int y = 0; y < result.height; ++y) {
    for (int x = 0; x < result.width; ++x) f[std::size_t(x)] = result.at(x, y);
    lowerEnvelope(result.width);
    for (int x = 0; x < result.width; ++x) result.at(x, y) = out[std::size_t(x)];
  }
  return result;
}

Grid<bool> Not(const Grid<bool>& grid) {
  Grid<bool> result(grid.width, grid.height, false);
  std::transform(grid.cells.begin(), grid.cells.end(), result.cells.begin(), [](bool b) { return !b; });
  return result;
}

// The cells closer than `radius` samples to a cell of `set`.
Grid<bool> Grown(const Grid<bool>& set, double radius) {
  const Grid<double> toSet = SquaredDistanceTo(set);
  Grid<bool> result(set.width, set.height, false);
  std::transform(toSet.cells.begin(), toSet.cells.end(), result.cells.begin(),
                 [&](double d2) { return d2 < radius * radius; });
  return result;
}

// The obstacle samples: ground farther from every link than the corridor
// reaches there, smoothed twice. The opening keeps only what holds a disc of
// kRoundingRadius, which rounds the corners where two corridors meet; for it,
// open ground lies half that radius beyond the picture's edge, near enough
// that a thin sliver between an edge and a corridor vanishes, far enough that
// a blob reaching an edge, or a corner, still runs off it in full. Where the
// opening cuts a neck only part way it leaves a notch, which the closing
// fills. The closing adds nothing within the least corridor half-width of
// the network: every point there lies in a disc of kFillRadius inside a
// corridor.
Grid<bool> ObstacleSamples() {
  const std::vector<Segment> segments = NetworkSegments();
  const int width = kMapWidth * kSamplesPerPixel;
  const int height = kMapHeight * kSamplesPerPixel;
  Grid<bool> corridor(width, height, false);
  for (int sy = 0; sy < height; ++sy) {
    const double y = SampleCentre(sy);
    for (int sx = 0; sx < width; ++sx) {
      const double x = SampleCentre(sx);
      const double reach = kCorridorBase + kCorridorSwing * Wander(x, y);
      corridor.at(sx, sy) = std::any_of(segments.begin(), segments.end(), [&](const Segment& s) {
        return SquaredDistanceToSegment(x, y, s) <= reach * reach;
      });
    }
  }

  const double rounding = kRoundingRadius * kSamplesPerPixel;
  Grid<bool> core = Not(Grown(corridor, rounding));
  for (int sy = 0; sy < height; ++sy) {
    for (int sx = 0; sx < width; ++sx) {
      const int toEdge = std::min({sx + 1, sy + 1, width - sx, height - sy});
      if (2 * toEdge < rounding) core.at(sx, sy) = false;
    }
  }
  const Grid<bool> opened = Grown(core, rounding);
  const double fill = kFillRadius * kSamplesPerPixel;
  return Not(Grown(Not(Grown(opened, fill)), fill));
}

// Labels the 8-connected groups of set pixels 1, 2, ...; 0 stays unset.
Grid<int> LabelBlobs(const Grid<bool>& set, int& count) {
  Grid<int> label(set.width, set.height, 0);
  count = 0;
  std::vector<std::pair<int, int>> pending;
  for (int y = 0; y < set.height; ++y) {
    for (int x = 0; x < set.width; ++x) {
      if (!set.at(x, y) || label.at(x, y) != 0) continue;
      label.at(x, y) = ++count;
      pending.push_back({x, y});
      while (!pending.empty()) {
        const auto [px, py] = pending.back();
        pending.pop_back();
        for (int ny = std::max(py - 1, 0); ny <= std::min(py + 1, set.height - 1); ++ny) {
          for (int nx = std::max(px - 1, 0); nx <= std::min(px + 1, set.width - 1); ++nx) {
            if (set.at(nx, ny) && label.at(nx, ny) == 0) {
              label.at(nx, ny) = count;
              pending.push_back({nx, ny});
            }
          }
        }
      }
    }
  }
  return label;
}

// The shading height of every pixel: the sag of a membrane stretched over
// each blob under even load (Poisson's equation, held at zero on the outline
// and free where the blob runs off the picture). Unlike the distance to the
// edge it has no creases, so the gradient flows smoothly into the middle.
Grid<double> Membrane(const Grid<bool>& inside) {
  // Enough for the largest blob to settle well below one colour step.
  constexpr int kSweeps = 600;
  constexpr double kOverRelaxation = 1.9;
  constexpr std::array<std::pair<int, int>, 4> kSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
  Grid<double> u(inside.width, inside.height, 0.0);
  for (int sweep = 0; sweep < kSweeps; ++sweep) {
    for (int parity = 0; parity < 2; ++parity) {
      for (int y = 0; y < inside.height; ++y) {
        for (int x = (y + parity) % 2; x < inside.width; x += 2) {
          if (!inside.at(x, y)) continue;
          double sum = 1.0;
          int neighbours = 0;
          for (const auto& [dx, dy] : kSteps) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= inside.width || ny >= inside.height) continue;
            sum += u.at(nx, ny);
            ++neighbours;
          }
          u.at(x, y) += kOverRelaxation * (sum / neighbours - u.at(x, y));
        }
      }
    }
  }
  return u;
}

struct Rgb {
  double r, g, b;
};

// Cyan at the rim, through blue, to violet in the middle; t is the way from
// rim to middle, 0 to 1. Across a strip of even width the membrane rises as
// d (w - d), so 1 - sqrt(1 - height / peak) grows evenly with the distance d
// from the rim and the colours spread evenly from rim to middle.
Rgb Shade(double t) {
  constexpr std::array<std::pair<double, Rgb>, 5> kStops{{
      {0.00, {102, 255, 255}},
      {0.10, {95, 235, 255}},
      {0.36, {60, 115, 240}},
      {0.72, {120, 60, 225}},
      {1.00, {140, 50, 210}},
  }};
  std::size_t i = 1;
  while (i + 1 < kStops.size() && t > kStops[i].first) ++i;
  const auto& [t0, c0] = kStops[i - 1];
  const auto& [t1, c1] = kStops[i];
  const double w = std::clamp((t - t0) / (t1 - t0), 0.0, 1.0);
  return {c0.r + w * (c1.r - c0.r), c0.g + w * (c1.g - c0.g), c0.b + w * (c1.b - c0.b)};
}

QImage DrawMap() {
  const Grid<bool> obstacle = ObstacleSamples();
  // Depth below the outline; the picture's edge is no outline, the blob
  // goes on beyond it.
  const Grid<double> depth2 = SquaredDistanceTo(Not(obstacle));

  constexpr int kPerPixel = kSamplesPerPixel * kSamplesPerPixel;
  Grid<int> coverage(kMapWidth, kMapHeight, 0);
  for (int sy = 0; sy < obstacle.height; ++sy) {
    for (int sx = 0; sx < obstacle.width; ++sx) {
      if (obstacle.at(sx, sy)) ++coverage.at(sx / kSamplesPerPixel, sy / kSamplesPerPixel);
    }
  }
  Grid<bool> touched(kMapWidth, kMapHeight, false);
  Grid<bool> mostlyInside(kMapWidth, kMapHeight, false);
  for (std::size_t i = 0; i < coverage.cells.size(); ++i) {
    touched.cells[i] = coverage.cells[i] > 0;
    mostlyInside.cells[i] = coverage.cells[i] * 2 >= kPerPixel;
  }
  int blobs = 0;
  const Grid<int> blob = LabelBlobs(touched, blobs);
  const Grid<double> height = Membrane(mostlyInside);
  std::vector<double> peak(std::size_t(blobs) + 1, 0.0);
  for (std::size_t i = 0; i < height.cells.size(); ++i) {
    double& p = peak[std::size_t(blob.cells[i])];
    p = std::max(p, height.cells[i]);
  }

  // The membrane at a sample, interpolated between the pixel centres.
  const auto heightAt = [&](double x, double y) {
    const double fx = std::clamp(x, 0.0, kMapWidth - 1.0);
    const double fy = std::clamp(y, 0.0, kMapHeight - 1.0);
    const int x0 = std::min(int(fx), kMapWidth - 2);
    const int y0 = std::min(int(fy), kMapHeight - 2);
    const double wx = fx - x0;
    const double wy = fy - y0;
    return (1 - wy) * ((1 - wx) * height.at(x0, y0) + wx * height.at(x0 + 1, y0)) +
           wy * ((1 - wx) * height.at(x0, y0 + 1) + wx * height.at(x0 + 1, y0 + 1));
  };

  const double outline2 = std::pow(kOutlineWidth * kSamplesPerPixel, 2);
  QImage map(kMapWidth, kMapHeight, QImage::Format_RGB888);
  for (int py = 0; py < kMapHeight; ++py) {
    for (int px = 0; px < kMapWidth; ++px) {
      Rgb sum{0, 0, 0};
      for (int sy = py * kSamplesPerPixel; sy < (py + 1) * kSamplesPerPixel; ++sy) {
        for (int sx = px * kSamplesPerPixel; sx < (px + 1) * kSamplesPerPixel; ++sx) {
          Rgb c{255, 255, 255};
          if (obstacle.at(sx, sy)) {
            if (depth2.at(sx, sy) < outline2) {
              c = {0, 0, 0};
            } else {
              const double lift = heightAt(SampleCentre(sx), SampleCentre(sy));
              const double rise = lift / peak[std::size_t(blob.at(px, py))];
              c = Shade(1 - std::sqrt(std::max(0.0, 1 - rise)));
            }
          }
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
      }
      map.setPixel(px, py,
                   qRgb(int(std::lround(sum.r / kPerPixel)), int(std::lround(sum.g / kPerPixel)),
                        int(std::lround(sum.b / kPerPixel))));
    }
  }
  return map;
}

// A black arrow pointing right, on transparent ground. The outline is laid
// out on a 16-pixel grid, so both sizes fill whole pixels and the tip sits
// on the middle row pair.
QImage DrawArrow(int size) {
  const QPolygon outline16{{{1, 6}, {8, 6}, {8, 2}, {15, 8}, {8, 14}, {8, 10}, {1, 10}}};
  QPolygon outline;
  for (const QPoint& p : outline16) outline << p * size / 16;
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawPolygon(outline);
  return icon;
}

// One icon image as an ICO directory entry stores it: a BITMAPINFOHEADER whose
// height counts the colour bitmap and the mask together, the palette, the
// 4-bit colour bitmap and the 1-bit AND mask, both bottom row first with rows
// padded to 4 bytes. Every opaque pixel must be a palette colour; transparent
// ones are index 0 with the mask bit set.
QByteArray IcoImage(const QImage& icon) {
  const int width = icon.width();
  const int height = icon.height();
  const int colourRow = (width * 4 + 31) / 32 * 4;
  const int maskRow = (width + 31) / 32 * 4;
  QByteArray colour(colourRow * height, '\0');
  QByteArray mask(maskRow * height, '\0');
  for (int y = 0; y < height; ++y) {
    const int row = height - 1 - y;
    for (int x = 0; x < width; ++x) {
      const QRgb pixel = icon.pixel(x, y);
      if (qAlpha(pixel) < 128) {
        mask[row * maskRow + x / 8] = char(mask[row * maskRow + x / 8] | (0x80 >> (x % 8)));
        continue;
      }
      const auto entry = std::find(kWindowsPalette.begin(), kWindowsPalette.end(), pixel & 0xffffff);
      if (entry == kWindowsPalette.end()) qFatal("icon colour %06x is not in the palette", pixel & 0xffffff);
      const int index = int(entry - kWindowsPalette.begin());
      char& pair = colour[row * colourRow + x / 2];
      pair = char(pair | (x % 2 == 0 ? index << 4 : index));
    }
  }

  QByteArray image;
  QDataStream out(&image, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out << quint32(40) << qint32(width) << qint32(2 * height) << quint16(1) << quint16(4) << quint32(0)
      << quint32(colour.size() + mask.size()) << qint32(0) << qint32(0) << quint32(kWindowsPalette.size())
      << quint32(0);
  for (QRgb c : kWindowsPalette) out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
  return image + colour + mask;
}

// An ICO file: the ICONDIR, one ICONDIRENTRY an image, then the images.
QByteArray IcoFile(const std::vector<QImage>& icons) {
  constexpr quint32 kDirectorySize = 6;
  constexpr quint32 kEntrySize = 16;
  std::vector<QByteArray> images;
  for (const QImage& icon : icons) images.push_back(IcoImage(icon));

  QByteArray file;
  QDataStream out(&file, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out << quint16(0) << quint16(1) << quint16(icons.size());
  quint32 offset = kDirectorySize + kEntrySize * quint32(icons.size());
  for (std::size_t i = 0; i < icons.size(); ++i) {
    out << quint8(icons[i].width()) << quint8(icons[i].height()) << quint8(kWindowsPalette.size())
        << quint8(0) << quint16(1) << quint16(4) << quint32(images[i].size()) << offset;
    offset += quint32(images[i].size());
  }
  for (const QByteArray& image : images) file += image;
  return file;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  const std::vector<QImage> icons{DrawArrow(32), DrawArrow(16)};
  // Qt writes a picture without alpha as a 24-bit bitmap.
  bool written =
      DrawMap().save(out.filePath("map.bmp")) && WriteFile(out.filePath("icon.ico"), IcoFile(icons));
  // The icon theme's layout, as installed under share/icons/hicolor.
  for (const QImage& icon : icons) {
    const QString folder = QString("icons/%1x%1").arg(icon.width());
    written = written && out.mkpath(folder) && icon.save(out.filePath(folder + "/dijkstra-demo.png"));
  }
  if (!written) {
    std::fprintf(stderr, "%s: cannot write into %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
