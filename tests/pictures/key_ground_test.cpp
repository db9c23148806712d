// How the picture tool puts a rendered figure on its key-colour ground: coverage alone
// decides, and what stays keeps its own colour, so edges are hard and carry no halo; a figure
// that always stands on the same scene has its edges mixed with that scene instead, except
// where not always the same lies beneath.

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
  constexpr QRgb kUnsteady = qRgba(0, 0, 0, 0);  // not always the same beneath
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
      {"over another figure at times, just under half covered", qRgba(200, 40, 0, 127), kUnsteady, kKey},
      {"over another figure at times, half covered", qRgba(200, 40, 0, 128), kUnsteady, qRgb(200, 40, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QImage rendered(5, 5, QImage::Format_ARGB32);
    rendered.fill(Qt::transparent);
    rendered.setPixel(2, 2, c.rendered);
    QImage ground(5, 5, QImage::Format_ARGB32);
    ground.fill(Qt::black);
    ground.setPixel(2, 2, c.beneath);
    const QImage stored = OnKeyGround(rendered, kKey, ground);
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
