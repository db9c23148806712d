#pragma once
// The game's pictures as the window draws them. Each is loaded once from the program's
// resources and shared by the controls that show it; the kind it is stored as, never the
// file's content, chooses its decoder. Each comes in two renderings of one source: at its
// own size, and at twice it for screens of twice the density, where the plain one would be
// stretched soft.

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <array>
#include <memory>
#include <utility>

#include "core/layout.h"
#include "media/picture_image.h"
#include "media/picture_table.h"

class QPainter;

namespace kvartulin {

class Picture {
 public:
  // Of either kind only the header is read at once, the rest waits for the first draw: a
  // bitmap's pixels, read in a moment, are not wanted on the first screen, and a location's
  // background costs nothing until it is visited. `sharp`,
  // the rendering at twice the size, is only kept until a screen of twice the density first
  // draws it; without it such a screen draws the plain one.
  static Outcome<std::unique_ptr<Picture>> Load(PictureKind kind, QByteArray bytes, QByteArray sharp = {});

  PictureKind kind() const { return kind_; }
  // In the layout's pixels, on every screen.
  QSize size() const { return size_; }

  // Of the rendering drawn on a screen of `ratio` device pixels to a layout pixel:
  // the pixels as drawn when opaque, null until decoded;
  const QImage& image(qreal ratio = 1) const { return For(ratio).image; }
  // the colour a transparent bitmap leaves out, its bottom-left pixel as displayed;
  QRgb keyColour(qreal ratio = 1) const;
  // true for a JPEG not decoded yet: it draws nothing until Decode().
  bool NeedsDecode(qreal ratio = 1) const;
  // Decodes it in full, once, keeping the pixels for every later draw. On failure it stays
  // empty and the reason comes back.
  QString Decode(qreal ratio = 1);

  // Draws at the painter's origin at the picture's own size, from the rendering for the
  // painter's screen. A JPEG is always opaque. A transparent bitmap copies every pixel but
  // those of exactly its key colour and leaves those untouched: its one-bit mask is made on
  // the first such draw and kept.
  void Draw(QPainter& painter, bool transparent);

  // How often a full rendering was decoded and a mask made, over both renderings: once each
  // at most, and the sharp one only where a screen asked for it.
  int decodes() const { return plain_.decodes + sharp_.decodes; }
  int masks() const { return plain_.masks + sharp_.masks; }

 private:
  enum class State { Absent, Stored, Ready, Broken };

  // One rendering: its file until decoded, then its pixels and, once drawn keyed, its mask.
  struct Rendition {
    State state = State::Absent;
    int scale = 1;
    QByteArray file;
    QImage image;
    QPixmap masked;
    int decodes = 0;
    int masks = 0;

    void Store(QByteArray bytes, int atScale);
    void Keep(const RgbImage& rgb);
  };

  Picture(PictureKind kind, QSize size) : kind_(kind), size_(size) {}
  const Rendition& For(qreal ratio) const;
  Rendition& For(qreal ratio) { return const_cast<Rendition&>(std::as_const(*this).For(ratio)); }
  QString Read(Rendition& rendition) const;

  PictureKind kind_;
  QSize size_;
  Rendition plain_;
  Rendition sharp_;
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
