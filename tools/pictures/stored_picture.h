#pragma once
// From a rendered PNG to the kind the game stores.

#include <QImage>
#include <QString>

namespace kvartulin {

// A baseline JFIF JPEG, quality 90. Returns what went wrong, or an empty string.
QString StoreJpeg(const QImage& rendered, const QString& path);

// A 24-bit BMP on the key-colour ground: a pixel less than half covered becomes the key,
// any other its own colour at full strength, so edges are hard and carry no halo of the
// ground. The corners are always ground: the game takes the key from the bottom-left one.
//
// With `ground`, of the figure's size, what always lies beneath each of its pixels, a partly
// covered pixel over an opaque pixel of the ground is mixed with it instead, as the scene
// would show a smooth edge. Where the ground is transparent, because nothing or not always
// the same lies there, the edge stays hard. Empty pixels stay exactly the key, and no mix
// ever comes out as the key.
QImage OnKeyGround(const QImage& rendered, QRgb key, const QImage& ground = {});
QString StoreBitmap(const QImage& bitmap, const QString& path);

}  // namespace kvartulin
