#pragma once
// The game's pictures as the window draws them. Each is loaded once from the program's
// resources and shared by the controls that show it; the kind it is stored as, never the
// file's content, chooses its decoder.

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <array>
#include <memory>

#include "core/layout.h"
#include "media/picture_image.h"
#include "media/picture_table.h"

class QPainter;

namespace kvartulin {

class Picture {
 public:
  // A bitmap is read in full at once; of a JPEG only the header is read, the rest waits for
  // its first draw, so a location's background costs nothing until it is visited.
  static Outcome<std::unique_ptr<Picture>> Load(PictureKind kind, QByteArray bytes);

  PictureKind kind() const { return kind_; }
  QSize size() const { return size_; }
  // The colour a transparent bitmap leaves out: its bottom-left pixel as displayed.
  QRgb keyColour() const;
  // The pixels as drawn when opaque; null until decoded.
  const QImage& image() const { return image_; }

  // True for a JPEG not decoded yet: it draws nothing until Decode().
  bool NeedsDecode() const { return state_ == State::Header; }
  // Decodes a JPEG in full, once, keeping the pixels for every later draw. On failure the
  // picture stays empty and the reason comes back.
  QString Decode();

  // Draws at the painter's origin at the picture's own size. A JPEG is always opaque. A
  // transparent bitmap copies every pixel but those of exactly its key colour and leaves
  // those untouched: its one-bit mask is made on the first such draw and kept.
  void Draw(QPainter& painter, bool transparent);

  // How often the full picture was decoded and its mask made: once each at most.
  int decodes() const { return decodes_; }
  int masks() const { return masks_; }

 private:
  enum class State { Header, Ready, Broken };

  Picture(PictureKind kind, QSize size) : kind_(kind), size_(size) {}
  void Keep(const RgbImage& rgb);

  PictureKind kind_;
  QSize size_;
  State state_ = State::Header;
  QByteArray jpeg_;  // the compressed file until decoded
  QImage image_;
  QPixmap masked_;   // image_ with the key colour masked out
  int decodes_ = 0;
  int masks_ = 0;
};

// `image` with a one-bit mask over every pixel of exactly `key`; drawn, it copies the other
// pixels as they are and leaves the masked ones untouched.
QPixmap KeyedOut(const QImage& image, QRgb key);

// All the game's pictures, loaded when the window is built and released with it.
class Pictures : public QObject {
 public:
  explicit Pictures(QObject* parent);
  // nullptr for Pic::None, and for a picture that failed to load (with a warning).
  Picture* Get(Pic pic) const;

 private:
  std::array<std::unique_ptr<Picture>, kPictureCount> pictures_;
};

}  // namespace kvartulin
