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

}  // namespace

Outcome<std::unique_ptr<Picture>> Picture::Load(PictureKind kind, QByteArray bytes) {
  Outcome<std::unique_ptr<Picture>> out;
  if (kind == PictureKind::Jpeg) {
    const Outcome<JpegHeader> header = ReadJpegHeader(Bytes(bytes));
    if (!header) return {nullptr, header.error};
    out.value.reset(new Picture(kind, QSize(header.value.width, header.value.height)));
    out.value->jpeg_ = std::move(bytes);
    return out;
  }
  const Outcome<RgbImage> bitmap = ReadBmp(Bytes(bytes));
  if (!bitmap) return {nullptr, bitmap.error};
  out.value.reset(new Picture(kind, QSize(bitmap.value.width, bitmap.value.height)));
  out.value->Keep(bitmap.value);
  return out;
}

void Picture::Keep(const RgbImage& rgb) {
  // Kept as 32-bit pixels, the window's own, so a draw is a plain copy.
  image_ = QImage(rgb.rgb.data(), rgb.width, rgb.height, rgb.width * 3, QImage::Format_RGB888)
               .convertToFormat(QImage::Format_RGB32);
  state_ = State::Ready;
  ++decodes_;
}

QRgb Picture::keyColour() const { return image_.isNull() ? 0 : image_.pixel(0, image_.height() - 1); }

QString Picture::Decode() {
  if (state_ != State::Header) return {};
  const Outcome<RgbImage> decoded = DecodeJpeg(Bytes(jpeg_));
  jpeg_.clear();
  if (!decoded) {
    state_ = State::Broken;
    return QString::fromStdString(decoded.error);
  }
  Keep(decoded.value);
  return {};
}

void Picture::Draw(QPainter& painter, bool transparent) {
  if (state_ != State::Ready) return;
  if (kind_ == PictureKind::Jpeg || !transparent) {
    painter.drawImage(0, 0, image_);
    return;
  }
  if (masked_.isNull()) {
    masked_ = KeyedOut(image_, keyColour());
    ++masks_;
  }
  painter.drawPixmap(0, 0, masked_);
}

QPixmap KeyedOut(const QImage& image, QRgb key) {
  // In a one-bit mask a set bit hides: MaskInColor sets the bits of the key's pixels.
  QPixmap keyed = QPixmap::fromImage(image);
  keyed.setMask(QBitmap::fromImage(image.createMaskFromColor(key, Qt::MaskInColor)));
  return keyed;
}

Pictures::Pictures(QObject* parent) : QObject(parent) {
  for (const PictureFile& file : kPictureFiles) {
    const QString path = ":/pictures/" + QString::fromStdString(file.name());
    // Resources are stored uncompressed, so this is the program's own copy, not a new one.
    Outcome<std::unique_ptr<Picture>> loaded = Picture::Load(file.kind, QResource(path).uncompressedData());
    if (!loaded) qWarning("%s: %s", qPrintable(path), loaded.error.c_str());
    pictures_[static_cast<std::size_t>(file.pic) - 1] = std::move(loaded.value);
  }
}

Picture* Pictures::Get(Pic pic) const {
  return pic == Pic::None ? nullptr : pictures_[static_cast<std::size_t>(pic) - 1].get();
}

}  // namespace kvartulin
