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
// With `beneath`, the scene the figure always stands on, and `at`, the figure's place in it,
// a partly covered pixel is mixed with the scene's pixel under it instead, as the scene would
// show a smooth edge; empty pixels stay exactly the key, and no mix ever comes out as the key.
QImage OnKeyGround(const QImage& rendered, QRgb key, const QImage& beneath = {}, QPoint at = {});
QString StoreBitmap(const QImage& bitmap, const QString& path);

}  // namespace kvartulin
