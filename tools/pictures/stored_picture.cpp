#include "tools/pictures/stored_picture.h"

#include <QFile>
#include <cstring>

#include "media/picture_jpeg.h"

namespace kvartulin {

QString StoreJpeg(const QImage& rendered, const QString& path) {
  const QImage rgb = rendered.convertToFormat(QImage::Format_RGB888);
  RgbImage image{rgb.width(), rgb.height(), {}};
  const std::size_t row = std::size_t(rgb.width()) * 3;
  image.rgb.resize(row * std::size_t(rgb.height()));
  for (int y = 0; y < rgb.height(); ++y)
    std::memcpy(image.rgb.data() + row * std::size_t(y), rgb.constScanLine(y), row);

  const Outcome<std::vector<std::uint8_t>> jpeg = EncodeJpeg(image, 90);
  if (!jpeg) return QString::fromStdString(jpeg.error);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(reinterpret_cast<const char*>(jpeg.value.data()),
                                                     qint64(jpeg.value.size())) != qint64(jpeg.value.size()))
    return file.errorString();
  return {};
}

QImage OnKeyGround(const QImage& rendered, QRgb key, const QImage& ground) {
  // Straight colours: rsvg-convert's PNG keeps them apart from coverage, so a half-covered
  // edge pixel keeps its real colour instead of one darkened towards black.
  const QImage straight = rendered.convertToFormat(QImage::Format_ARGB32);
  const QImage steady = ground.convertToFormat(QImage::Format_ARGB32);
  QImage out(straight.size(), QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
    auto* px = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const int a = qAlpha(in[x]);
      const QRgb under = steady.valid(x, y) ? steady.pixel(x, y) : 0;
      if (a == 0 || a == 255 || qAlpha(under) != 255) {
        px[x] = a < 128 ? key : (in[x] | 0xff000000u);
        continue;
      }
      auto mix = [a](int figure, int ground) { return (figure * a + ground * (255 - a) + 127) / 255; };
      px[x] = qRgb(mix(qRed(in[x]), qRed(under)), mix(qGreen(in[x]), qGreen(under)), mix(qBlue(in[x]), qBlue(under)));
      if ((px[x] & 0xffffffu) == (key & 0xffffffu)) px[x] ^= 1;  // a mix must never vanish as ground
    }
  }
  const int right = out.width() - 1, bottom = out.height() - 1;
  for (const auto& [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}) out.setPixel(x, y, key);
  return out;
}

QString StoreBitmap(const QImage& bitmap, const QString& path) {
  // Qt writes an RGB32 image as 24-bit BMP: 40-byte info header, pixels from byte 54.
  if (!bitmap.save(path, "BMP")) return "cannot write " + path;
  return {};
}

}  // namespace kvartulin
