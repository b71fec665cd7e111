// The committed map picture, checked on its own pixels: its format, the
// obstacle blobs, how far they keep from the network, and how they are
// coloured.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineF>
#include <QPointF>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "committed_files.h"
#include "geometry.h"
#include "little_endian.h"
#include "network.h"
#include "node_point.h"

namespace {

constexpr int kWidth = 636;
constexpr int kHeight = 323;

bool IsGround(QRgb c) { return (c & 0xffffff) == 0xffffff; }
int Brightest(QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}); }
bool IsDark(QRgb c) { return Brightest(c) <= 64; }

std::string Describe(QPoint p, QRgb c) {
  std::ostringstream out;
  out << "pixel (" << p.x() << ", " << p.y() << ") is RGB(" << qRed(c) << ", " << qGreen(c) << ", "
      << qBlue(c) << ")";
  return out.str();
}

struct Obstacle {
  int area = 0;
  bool touchesEdge = false;
  QPoint deepest;
  double depth = 0;
};

// The picture taken apart: which pixels belong to which obstacle (8-connected
// groups of non-white pixels) and how deep each lies inside its obstacle,
// that is how far, by a 3-4 chamfer, it is from the nearest white pixel. The
// ground beyond the picture's edge counts as unknown, not as white, so a blob
// that runs off the edge is deep there.
class MapAnalysis {
 public:
  explicit MapAnalysis(const QImage& picture)
      : image(picture.convertToFormat(QImage::Format_RGB32)),
        label_(std::size_t(kWidth) * kHeight, 0),
        depth_(label_.size(), 0.0) {
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (!IsGround(Colour(x, y)) && Label(x, y) == 0) Flood(x, y);
      }
    }
    MeasureDepth();
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (Label(x, y) == 0) continue;
        Obstacle& o = obstacles[std::size_t(Label(x, y) - 1)];
        if (Depth(x, y) > o.depth) {
          o.depth = Depth(x, y);
          o.deepest = {x, y};
        }
        obstaclePixels.emplace_back(x, y);
      }
    }
  }

  QRgb Colour(int x, int y) const { return image.pixel(x, y); }
  int Label(int x, int y) const { return label_[Index(x, y)]; }
  double Depth(int x, int y) const { return depth_[Index(x, y)]; }

  QImage image;
  std::vector<Obstacle> obstacles;
  std::vector<QPointF> obstaclePixels;

 private:
  static std::size_t Index(int x, int y) { return std::size_t(y) * kWidth + std::size_t(x); }

  void Flood(int x, int y) {
    obstacles.emplace_back();
    const int id = int(obstacles.size());
    std::vector<QPoint> pending{{x, y}};
    label_[Index(x, y)] = id;
    while (!pending.empty()) {
      const QPoint p = pending.back();
      pending.pop_back();
      Obstacle& o = obstacles.back();
      ++o.area;
      o.touchesEdge =
          o.touchesEdge || p.x() == 0 || p.y() == 0 || p.x() == kWidth - 1 || p.y() == kHeight - 1;
      for (int ny = p.y() - 1; ny <= p.y() + 1; ++ny) {
        for (int nx = p.x() - 1; nx <= p.x() + 1; ++nx) {
          if (nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight) continue;
          if (IsGround(Colour(nx, ny)) || Label(nx, ny) != 0) continue;
          label_[Index(nx, ny)] = id;
          pending.emplace_back(nx, ny);
        }
      }
    }
  }

  // Two passes of the 3-4 chamfer; steps of 3 straight and 4 diagonal,
  // divided by 3 at the end, come within 6 % of the Euclidean distance.
  void MeasureDepth() {
    constexpr int kUnknown = std::numeric_limits<int>::max() / 2;
    std::vector<int> d(label_.size());
    for (std::size_t i = 0; i < d.size(); ++i) d[i] = label_[i] == 0 ? 0 : kUnknown;
    const auto relax = [&](int x, int y, int dx, int dy, int cost) {
      const int nx = x + dx;
      const int ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight) return;
      int& here = d[Index(x, y)];
      here = std::min(here, d[Index(nx, ny)] + cost);
    };
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        relax(x, y, -1, 0, 3);
        relax(x, y, 0, -1, 3);
        relax(x, y, -1, -1, 4);
        relax(x, y, 1, -1, 4);
      }
    }
    for (int y = kHeight - 1; y >= 0; --y) {
      for (int x = kWidth - 1; x >= 0; --x) {
        relax(x, y, 1, 0, 3);
        relax(x, y, 0, 1, 3);
        relax(x, y, 1, 1, 4);
        relax(x, y, -1, 1, 4);
      }
    }
    for (std::size_t i = 0; i < d.size(); ++i) depth_[i] = d[i] / 3.0;
  }

  std::vector<int> label_;
  std::vector<double> depth_;
};

const MapAnalysis& CommittedMap() {
  static const MapAnalysis analysis(QImage(CommittedFile("map.bmp")));
  return analysis;
}

class MapPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(CommittedMap().image.size(), QSize(kWidth, kHeight))
        << "cannot read " << CommittedFile("map.bmp").toStdString() << " as a map picture";
  }
  const MapAnalysis& map = CommittedMap();
};

// The window draws the network at the picture's own pixel coordinates, so
// the picture must be exactly this size, and the colours are given as plain
// 24-bit RGB: three bytes a pixel, uncompressed, no alpha.
TEST(MapFile, IsA636By323Bitmap24BitsAPixel) {
  const QByteArray bmp = FileBytes(CommittedFile("map.bmp"));
  ASSERT_GE(bmp.size(), 54);
  EXPECT_EQ(bmp.left(2), QByteArray("BM"));
  EXPECT_EQ(LittleEndianAt<quint32>(bmp, 2), quint32(bmp.size())) << "file size";
  EXPECT_EQ(LittleEndianAt<quint32>(bmp, 14), 40u) << "BITMAPINFOHEADER";
  EXPECT_EQ(LittleEndianAt<qint32>(bmp, 18), kWidth);
  EXPECT_EQ(std::abs(LittleEndianAt<qint32>(bmp, 22)), kHeight);
  EXPECT_EQ(LittleEndianAt<quint16>(bmp, 28), 24u) << "bits per pixel";
  EXPECT_EQ(LittleEndianAt<quint32>(bmp, 30), 0u) << "no compression, no alpha mask";
  // Rows of 636 pixels fill whole 32-bit words, so they carry no padding.
  EXPECT_EQ(LittleEndianAt<quint32>(bmp, 10) + quint32(kWidth * 3 * kHeight), quint32(bmp.size()));
  const QImage decoded(CommittedFile("map.bmp"));
  EXPECT_EQ(decoded.size(), QSize(kWidth, kHeight));
  EXPECT_FALSE(decoded.hasAlphaChannel());
}

// The window loads the picture from the resource, so that copy must be the
// committed file, byte for byte.
TEST(MapFile, IsEmbeddedAsItIsCommitted) {
  const QByteArray embedded = FileBytes(":/map.bmp");
  ASSERT_FALSE(embedded.isEmpty()) << ":/map.bmp is not in the linked resources";
  EXPECT_TRUE(embedded == FileBytes(CommittedFile("map.bmp"))) << "the embedded copy is stale";
}

TEST_F(MapPicture, HasNineSizeableObstaclesSeveralRunningOffTheEdge) {
  ASSERT_EQ(map.obstacles.size(), 9u);
  int atEdge = 0;
  for (std::size_t i = 0; i < map.obstacles.size(); ++i) {
    const Obstacle& o = map.obstacles[i];
    EXPECT_GE(o.area, 2000) << "obstacle " << i + 1 << " is a speck, not a blob";
    atEdge += o.touchesEdge ? 1 : 0;
  }
  EXPECT_GE(atEdge, 3);
}

// A node or a link of the built-in network, by its name, with the distance
// from a point to it.
struct Feature {
  std::string name;
  std::function<double(QPointF)> distanceFrom;
};

std::vector<Feature> Nodes() {
  Network network;
  network.BuildNetwork();
  std::vector<Feature> nodes;
  for (std::int32_t i = 0; i < Network::NodeCount; ++i) {
    const QPointF at = NodePoint(network, i);
    nodes.push_back({"node " + std::to_string(i), [at](QPointF p) { return QLineF(at, p).length(); }});
  }
  return nodes;
}

// Every filled link slot, so a link listed on one side only counts too.
std::vector<Feature> Links() {
  Network network;
  network.BuildNetwork();
  std::vector<Feature> links;
  for (std::int32_t i = 0; i < Network::NodeCount; ++i) {
    for (std::int32_t j : network.Nodes[i].Links()) {
      if (j < 0) continue;
      const QPointF a = NodePoint(network, i);
      const QPointF b = NodePoint(network, j);
      links.push_back({"link " + std::to_string(i) + "-" + std::to_string(j),
                       [a, b](QPointF p) { return DistanceToSegment(p, a, b); }});
    }
  }
  return links;
}

struct Clearance {
  std::string feature;
  double distance = std::numeric_limits<double>::infinity();
};

// The feature that comes nearest to an obstacle pixel, and how near.
Clearance Tightest(const MapAnalysis& map, const std::vector<Feature>& features) {
  Clearance tightest;
  for (const Feature& f : features) {
    for (const QPointF& p : map.obstaclePixels) {
      const double d = f.distanceFrom(p);
      if (d < tightest.distance) tightest = {f.name, d};
    }
  }
  return tightest;
}

// Nodes need room for their marks, links only for the line.
struct ClearanceCase {
  const char* features;
  std::vector<Feature> (*list)();
  double least;
};

void PrintTo(const ClearanceCase& c, std::ostream* out) {
  *out << c.features << ", at least " << c.least << " px";
}

class NetworkClearance : public MapPicture, public ::testing::WithParamInterface<ClearanceCase> {};

TEST_P(NetworkClearance, KeepsItsDistanceFromEveryObstaclePixel) {
  const Clearance tightest = Tightest(map, GetParam().list());
  const std::string key = std::string("tightest_") + GetParam().features;
  RecordProperty(key, tightest.feature);
  RecordProperty(key + "_clearance", std::to_string(tightest.distance));
  EXPECT_GE(tightest.distance, GetParam().least)
      << tightest.feature << " is only " << tightest.distance << " px from the nearest obstacle pixel";
}

INSTANTIATE_TEST_SUITE_P(MapPicture, NetworkClearance,
                         ::testing::Values(ClearanceCase{"nodes", Nodes, 7.0},
                                           ClearanceCase{"links", Links, 3.0}),
                         [](const ::testing::TestParamInfo<ClearanceCase>& info) {
                           return std::string(info.param.features);
                         });

// The white ground is corridors along the links, not open fields: the
// obstacles fill the spaces between the links. Here and there the ground
// reaches a little farther, where a corridor runs on off the map or a corner
// too tight for a rounded blob stays open.
TEST_F(MapPicture, GroundFormsCorridorsAlongTheLinks) {
  const std::vector<Feature> links = Links();
  int ground = 0;
  int nearLink = 0;
  double farthest = 0;
  QPoint where;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (map.Label(x, y) != 0) continue;
      double nearest = std::numeric_limits<double>::infinity();
      for (const Feature& link : links) nearest = std::min(nearest, link.distanceFrom(QPointF(x, y)));
      ++ground;
      nearLink += nearest <= 20 ? 1 : 0;
      if (nearest > farthest) {
        farthest = nearest;
        where = {x, y};
      }
    }
  }
  EXPECT_LE(ground, kWidth * kHeight / 2) << "obstacles cover less than half the map";
  EXPECT_GE(nearLink, ground * 95 / 100)
      << ground - nearLink << " of " << ground << " white pixels lie over 20 px from any link";
  EXPECT_LE(farthest, 40.0) << "white pixel (" << where.x() << ", " << where.y() << ") is " << farthest
                            << " px from the nearest link";
}

// Pixels of one depth band inside the obstacles, for the colour checks.
std::vector<QPoint> PixelsAtDepth(const MapAnalysis& map, double from, double to) {
  std::vector<QPoint> band;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (map.Label(x, y) != 0 && map.Depth(x, y) >= from && map.Depth(x, y) <= to) band.emplace_back(x, y);
    }
  }
  return band;
}

// Every obstacle is ringed by a dark line: the second pixel in from the white
// ground is dark (the first may be an antialiased blend with the ground), and
// by the fifth the line has ended.
TEST_F(MapPicture, ObstaclesHaveADarkOutlineTwoToThreePixelsWide) {
  std::vector<int> inBand(map.obstacles.size(), 0);
  std::vector<int> darkInBand(map.obstacles.size(), 0);
  for (const QPoint& p : PixelsAtDepth(map, 1.9, 2.4)) {
    const std::size_t o = std::size_t(map.Label(p.x(), p.y()) - 1);
    ++inBand[o];
    darkInBand[o] += IsDark(map.Colour(p.x(), p.y())) ? 1 : 0;
  }
  for (std::size_t o = 0; o < map.obstacles.size(); ++o) {
    ASSERT_GT(inBand[o], 0);
    EXPECT_GE(double(darkInBand[o]) / inBand[o], 0.95)
        << "obstacle " << o + 1 << ": " << darkInBand[o] << " of " << inBand[o]
        << " pixels two in from the ground are dark";
  }
  for (const QPoint& p : PixelsAtDepth(map, 4.5, std::numeric_limits<double>::infinity())) {
    const QRgb c = map.Colour(p.x(), p.y());
    ASSERT_GE(Brightest(c), 150) << Describe(p, c) << ", too dark for the inside of an obstacle";
  }
}

// Where a blob meets the picture's edge it runs on beyond it: no outline is
// drawn along the edge.
TEST_F(MapPicture, NoOutlineRunsAlongThePictureEdge) {
  for (const QPoint& p : PixelsAtDepth(map, 4.5, std::numeric_limits<double>::infinity())) {
    if (p.x() != 0 && p.y() != 0 && p.x() != kWidth - 1 && p.y() != kHeight - 1) continue;
    const QRgb c = map.Colour(p.x(), p.y());
    ASSERT_FALSE(IsDark(c)) << Describe(p, c);
  }
}

// Cyan RGB(102, 255, 255) just inside the outline.
TEST_F(MapPicture, RimsAreCyan) {
  const std::vector<QPoint> rim = PixelsAtDepth(map, 4.5, 5.5);
  ASSERT_FALSE(rim.empty());
  int cyan = 0;
  for (const QPoint& p : rim) {
    const QRgb c = map.Colour(p.x(), p.y());
    cyan += std::abs(qRed(c) - 102) <= 50 && qGreen(c) >= 200 && qBlue(c) >= 220 ? 1 : 0;
  }
  EXPECT_GE(double(cyan) / double(rim.size()), 0.8) << cyan << " of " << rim.size() << " rim pixels are cyan";
}

// Blue to violet where each obstacle is deepest: blue well above green, and
// red no higher than blue.
TEST_F(MapPicture, MiddlesAreBlueToViolet) {
  for (std::size_t o = 0; o < map.obstacles.size(); ++o) {
    const QPoint p = map.obstacles[o].deepest;
    const QRgb c = map.Colour(p.x(), p.y());
    EXPECT_TRUE(qBlue(c) >= 180 && qGreen(c) <= 130 && qRed(c) <= qBlue(c))
        << "obstacle " << o + 1 << ": " << Describe(p, c);
  }
}

// The fill is a soft gradient, not noise or hard bands: inside the outline
// no step between neighbouring pixels exceeds an eighth of the way from cyan
// to violet, even in the smallest blob, where the way is shortest.
TEST_F(MapPicture, ShadingChangesSmoothly) {
  for (const QPoint& p : PixelsAtDepth(map, 5.0, std::numeric_limits<double>::infinity())) {
    for (const QPoint& step : {QPoint(1, 0), QPoint(0, 1)}) {
      const QPoint q = p + step;
      if (q.x() >= kWidth || q.y() >= kHeight || map.Depth(q.x(), q.y()) < 5.0) continue;
      const QRgb a = map.Colour(p.x(), p.y());
      const QRgb b = map.Colour(q.x(), q.y());
      const int jump = std::max(
          {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
      ASSERT_LE(jump, 25) << Describe(p, a) << " but its neighbour " << Describe(q, b);
    }
  }
}

}  // namespace
