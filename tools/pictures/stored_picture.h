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
QImage OnKeyGround(const QImage& rendered, QRgb key);
QString StoreBitmap(const QImage& rendered, QRgb key, const QString& path);

}  // namespace kvartulin
