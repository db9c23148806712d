/*
 * Loads every picture from the program's resources as still-encoded bytes: a plain rendition and,
 * when its file exists, a sharp one at kSharpScale. A rendition is decoded only on demand. A JPEG
 * is decoded through NeedsDecode and Decode before it can be painted, and a bitmap is read inside
 * its first Draw. Draw picks the rendition for the painter's pixel ratio, and for a transparent
 * bitmap it hides the colour of the bottom-left pixel through a mask that is built once and kept.
 */
#include "view/pictures.h"

#include <QBitmap>
#include <QPainter>
#include <QResource>
#include <QtDebug>

#include "media/picture_bmp.h"
#include "media/picture_jpeg.h"

namespace kvartulin {
namespace {

std::span<const std::uint8_t> Bytes(const QByteArray& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// A null image, one not yet decoded or one that failed, gives 0.
QRgb BottomLeft(const QImage& image) { return image.isNull() ? 0 : image.pixel(0, image.height() - 1); }

}  // namespace

Outcome<std::unique_ptr<Picture>> Picture::Load(PictureKind kind, QByteArray bytes, QByteArray sharp) {
  Outcome<std::unique_ptr<Picture>> out;
  if (kind == PictureKind::Jpeg) {
    const Outcome<JpegHeader> header = ReadJpegHeader(Bytes(bytes));
    // Only the header is read now, for the size; the bytes stay encoded until a decode.
    if (!header) return {nullptr, header.error};
    out.value.reset(new Picture(kind, QSize(header.value.width, header.value.height)));
    out.value->plain_.Store(std::move(bytes), 1);
  } else {
    const Outcome<RgbImage> bitmap = ReadBmpSize(Bytes(bytes));
    if (!bitmap) return {nullptr, bitmap.error};
    out.value.reset(new Picture(kind, QSize(bitmap.value.width, bitmap.value.height)));
    out.value->plain_.Store(std::move(bytes), 1);
  }
  // With no sharp bytes nothing is stored for the sharp rendition.
  if (!sharp.isEmpty()) out.value->sharp_.Store(std::move(sharp), kSharpScale);
  return out;
}

const Picture::Rendition& Picture::For(qreal ratio) const {
  // The sharp rendition is taken only at a ratio of at least kSharpScale, and only when it is not
  // Absent.
  return ratio >= kSharpScale && sharp_.state != State::Absent ? sharp_ : plain_;
}

QRgb Picture::keyColour(qreal ratio) const { return BottomLeft(For(ratio).image); }

bool Picture::NeedsDecode(qreal ratio) const { return kind_ == PictureKind::Jpeg && For(ratio).state == State::Stored; }

QString Picture::Decode(qreal ratio) { return Read(For(ratio)); }

QString Picture::Read(Rendition& rendition) const {
  // A Ready or Broken rendition is not read again, and the call returns no error.
  if (rendition.state != State::Stored) return {};
  const auto file = Bytes(rendition.file);
  const Outcome<RgbImage> decoded = kind_ == PictureKind::Jpeg ? DecodeJpeg(file) : ReadBmp(file);
  // The bytes are dropped and the state set to Broken before any check, so a failed decode is not
  // retried on every paint; only Keep turns the rendition Ready.
  rendition.file.clear();
  rendition.state = State::Broken;
  if (!decoded) return QString::fromStdString(decoded.error);
  // A 100x50 picture's rendition at scale 2 must decode to 200x100.
  const QSize expected = size_ * rendition.scale;
  if (QSize(decoded.value.width, decoded.value.height) != expected)
    return QString("%1x%2 instead of %3x%4")
        .arg(decoded.value.width)
        .arg(decoded.value.height)
        .arg(expected.width())
        .arg(expected.height());
  rendition.Keep(decoded.value);
  return {};
}

void Picture::Rendition::Store(QByteArray bytes, int atScale) {
  state = State::Stored;
  scale = atScale;
  file = std::move(bytes);
}

void Picture::Rendition::Keep(const RgbImage& rgb) {
  // Kept as 32-bit pixels, the window's own, so a draw is a plain copy; a rendering at
  // `scale` times the size covers the same layout pixels as the plain one.
  image = QImage(rgb.rgb.data(), rgb.width, rgb.height, rgb.width * 3, QImage::Format_RGB888)
              .convertToFormat(QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  state = State::Ready;
  ++decodes;
}

void Picture::Draw(QPainter& painter, bool transparent) {
  Rendition& rendition = For(painter.device()->devicePixelRatio());
  // A bitmap reads in a moment: its sharp rendering is read by its first draw.
  if (kind_ == PictureKind::Bitmap)
    if (const QString error = Read(rendition); !error.isEmpty())
      qWarning("bitmap at %dx: %s", rendition.scale, qPrintable(error));
  // A rendition that is not yet decoded, or that failed, draws nothing.
  if (rendition.state != State::Ready) return;
  // JPEGs and opaque bitmaps are copied straight; only a transparent bitmap goes through a mask.
  if (kind_ == PictureKind::Jpeg || !transparent) {
    painter.drawImage(0, 0, rendition.image);
    return;
  }
  // The mask is made at the first transparent draw and kept with the rendition for later draws.
  if (rendition.masked.isNull()) {
    rendition.masked = KeyedOut(rendition.image, BottomLeft(rendition.image));
    ++rendition.masks;
  }
  painter.drawPixmap(0, 0, rendition.masked);
}

QPixmap KeyedOut(const QImage& image, QRgb key) {
  // In a one-bit mask a set bit hides: MaskInColor sets the bits of the key's pixels.
  QPixmap keyed = QPixmap::fromImage(image);
  keyed.setMask(QBitmap::fromImage(image.createMaskFromColor(key, Qt::MaskInColor)));
  // The pixmap keeps the image's pixel ratio, so a sharp rendition still covers its layout size.
  keyed.setDevicePixelRatio(image.devicePixelRatio());
  return keyed;
}

Pictures::Pictures(QObject* parent) : QObject(parent) {
  for (const PictureFile& file : kPictureFiles) {
    const QString path = ":/pictures/" + QString::fromStdString(file.name());
    // Resources are stored uncompressed, so these are the program's own bytes, not copies.
    Outcome<std::unique_ptr<Picture>> loaded =
        Picture::Load(file.kind, QResource(path).uncompressedData(),
                      QResource(":/pictures/" + QString::fromStdString(file.name(kSharpScale))).uncompressedData());
    // A failed load is warned of and leaves a null slot, which Get then hands out.
    if (!loaded) qWarning("%s: %s", qPrintable(path), loaded.error.c_str());
    // Slots are indexed by the Pic value less one, the same way Get reads them.
    pictures_[static_cast<std::size_t>(file.pic) - 1] = std::move(loaded.value);
  }
}

Picture* Pictures::Get(Pic pic) const {
  // Pic::None gives no picture, which leaves a picture control as an invisible hotspot.
  return pic == Pic::None ? nullptr : pictures_[static_cast<std::size_t>(pic) - 1].get();
}

}  // namespace kvartulin
