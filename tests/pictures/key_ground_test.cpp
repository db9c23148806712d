// How the picture tool puts a rendered figure on its key-colour ground: coverage alone
// decides, and what stays keeps its own colour, so edges are hard and carry no halo; a figure
// that always stands on the same scene has its edges mixed with that scene instead.

#include <gtest/gtest.h>

#include "tools/pictures/stored_picture.h"

namespace kvartulin {
namespace {

constexpr QRgb kKey = qRgb(255, 0, 252);

TEST(KeyGround, HalfCoverageDecidesAndColoursStayTheirOwn) {
  const struct {
    const char* what;
    QRgb rendered;  // straight, as rsvg-convert's PNG holds it
    QRgb stored;
  } cases[] = {
      {"empty", qRgba(0, 0, 0, 0), kKey},
      {"just under half covered", qRgba(200, 30, 40, 127), kKey},
      {"half covered, at full strength", qRgba(200, 30, 40, 128), qRgb(200, 30, 40)},
      {"fully covered", qRgba(1, 2, 3, 255), qRgb(1, 2, 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QImage rendered(5, 5, QImage::Format_ARGB32);
    rendered.fill(Qt::transparent);
    rendered.setPixel(2, 2, c.rendered);
    const QImage stored = OnKeyGround(rendered, kKey);
    EXPECT_EQ(QColor(stored.pixel(2, 2)).name(), QColor(c.stored).name());
    EXPECT_EQ(stored.pixel(1, 2), kKey);
  }
}

TEST(KeyGround, OnItsSceneAnEdgePixelMixesWithThePixelBeneathAndGroundStaysTheKey) {
  const QPoint at(4, 3);  // the figure's place in the scene
  const struct {
    const char* what;
    QRgb rendered;  // straight, as rsvg-convert's PNG holds it
    QRgb beneath;
    QRgb stored;
  } cases[] = {
      {"empty", qRgba(0, 0, 0, 0), qRgb(0, 200, 100), kKey},
      {"fully covered", qRgba(1, 2, 3, 255), qRgb(0, 200, 100), qRgb(1, 2, 3)},
      {"a quarter covered", qRgba(200, 40, 0, 64), qRgb(0, 200, 100), qRgb(50, 160, 75)},
      {"barely covered", qRgba(200, 40, 0, 3), qRgb(0, 200, 100), qRgb(2, 198, 99)},
      {"a mix that comes out as the key", qRgba(255, 0, 252, 100), kKey, qRgb(255, 0, 253)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QImage rendered(5, 5, QImage::Format_ARGB32);
    rendered.fill(Qt::transparent);
    rendered.setPixel(2, 2, c.rendered);
    QImage scene(10, 10, QImage::Format_RGB32);
    scene.fill(Qt::black);
    scene.setPixel(QPoint(2, 2) + at, c.beneath);
    const QImage stored = OnKeyGround(rendered, kKey, scene, at);
    EXPECT_EQ(QColor(stored.pixel(2, 2)).name(), QColor(c.stored).name());
    EXPECT_EQ(stored.pixel(1, 2), kKey);
  }
}

TEST(KeyGround, CornersAreGroundEvenWhereTheFigureCoversThem) {
  QImage rendered(4, 3, QImage::Format_ARGB32);
  rendered.fill(qRgba(10, 200, 10, 255));
  const QImage stored = OnKeyGround(rendered, kKey);
  for (QPoint corner : {QPoint(0, 2), QPoint(0, 0), QPoint(3, 0), QPoint(3, 2)})
    EXPECT_EQ(stored.pixel(corner), kKey) << corner.x() << "," << corner.y();
  EXPECT_EQ(stored.pixel(1, 1), qRgb(10, 200, 10));
}

}  // namespace
}  // namespace kvartulin
