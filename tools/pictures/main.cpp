// kvartulin_picture_tool store jpeg|bmp:R,G,B WIDTH HEIGHT RENDERED.png OUT STEM
//   turns one rendered picture into its stored kind, refusing one of the wrong size; a bitmap
//   that always stands on the same scene has its edges mixed with that scene, read from the
//   JPEG stored beside OUT at the same scale, except where another picture rendered beside
//   OUT lies beneath it at times;
// kvartulin_picture_tool sheet 1|2 DIR OUT.png
//   lays out the stored pictures of DIR, those at their own size or those at twice it, on a
//   contact sheet.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

#include "media/picture_jpeg.h"
#include "media/picture_table.h"
#include "tools/pictures/backdrop.h"
#include "tools/pictures/contact_sheet.h"
#include "tools/pictures/stored_picture.h"

namespace {

int Fail(const QString& why) {
  std::fprintf(stderr, "kvartulin_picture_tool: %s\n", qPrintable(why));
  return 1;
}

// What always lies beneath each pixel of the picture `stem`, as the game decodes its scene:
// transparent where nothing always does, which is everywhere for a picture that stands on no
// scene, and wherever another picture that lies beneath it at times may touch.
struct Ground {
  QImage image;
  QString error;
};

Ground GroundBeneath(const QString& stem, const QSize& size, const QString& out) {
  for (const kvartulin::PictureFile& file : kvartulin::kPictureFiles) {
    if (QString::fromUtf8(file.stem.data(), qsizetype(file.stem.size())) != stem) continue;
    const std::optional<kvartulin::Backdrop> backdrop = kvartulin::BackdropOf(file.pic);
    if (!backdrop) return {};
    const int scale = size.width() / file.width;
    const QDir dir = QFileInfo(out).dir();
    const kvartulin::PictureFile& scene = kvartulin::kPictureFiles[static_cast<std::size_t>(backdrop->background) - 1];
    const QString path = dir.filePath(QString::fromStdString(scene.name(scale)));
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return {{}, "cannot read " + path};
    const QByteArray bytes = in.readAll();
    const kvartulin::Outcome<kvartulin::RgbImage> decoded =
        kvartulin::DecodeJpeg({reinterpret_cast<const std::uint8_t*>(bytes.data()), std::size_t(bytes.size())});
    if (!decoded) return {{}, path + ": " + QString::fromStdString(decoded.error)};
    const kvartulin::RgbImage& rgb = decoded.value;
    const QImage whole(rgb.rgb.data(), rgb.width, rgb.height, rgb.width * 3, QImage::Format_RGB888);
    QImage ground =
        whole.copy(QRect(QPoint(backdrop->left, backdrop->top) * scale, size)).convertToFormat(QImage::Format_ARGB32);

    // The other picture's own rendering says where it may show, at any cover at all.
    for (const kvartulin::Behind& behind : backdrop->behind) {
      const kvartulin::PictureFile& other = kvartulin::kPictureFiles[static_cast<std::size_t>(behind.pic) - 1];
      const QString rendered =
          dir.filePath(QFileInfo(QString::fromStdString(other.name(scale))).completeBaseName() + ".png");
      const QImage touched(rendered);
      if (touched.isNull()) return {{}, "cannot read " + rendered};
      const QRect drawn(behind.left * scale, behind.top * scale, behind.width * scale, behind.height * scale);
      for (int y = std::max(0, drawn.top()); y <= std::min(ground.height() - 1, drawn.bottom()); ++y)
        for (int x = std::max(0, drawn.left()); x <= std::min(ground.width() - 1, drawn.right()); ++x)
          if (qAlpha(touched.pixel(x - drawn.left(), y - drawn.top())) > 0) ground.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
    return {ground, {}};
  }
  return {{}, "no picture is called " + stem};
}

int Store(const QStringList& args) {
  const QString& kind = args[0];
  const QSize size(args[1].toInt(), args[2].toInt());
  const QString& rendered = args[3];
  const QString& out = args[4];
  QImage image(rendered);
  if (image.isNull()) return Fail("cannot read " + rendered);
  if (image.size() != size)
    return Fail(
        QString("%1 is %2x%3, but the picture must be %4x%5: give the source's <svg> that width, height and viewBox")
            .arg(rendered)
            .arg(image.width())
            .arg(image.height())
            .arg(size.width())
            .arg(size.height()));

  QString error;
  if (kind == "jpeg") {
    error = kvartulin::StoreJpeg(image, out);
  } else if (const QStringList rgb = kind.mid(4).split(','); kind.startsWith("bmp:") && rgb.size() == 3) {
    const Ground ground = GroundBeneath(args[5], size, out);
    if (!ground.error.isEmpty()) return Fail(ground.error);
    error = kvartulin::StoreBitmap(
        kvartulin::OnKeyGround(image, qRgb(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt()), ground.image), out);
  } else {
    return Fail("unknown kind " + kind);
  }
  return error.isEmpty() ? 0 : Fail(out + ": " + error);
}

}  // namespace

int main(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  if (args.size() == 7 && args[0] == "store") return Store(args.mid(1));
  if (args.size() == 4 && args[0] == "sheet" && (args[1] == "1" || args[1] == "2")) {
    // Lettering needs a GUI application; the sheet needs no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString error = kvartulin::MakeContactSheet(args[1].toInt(), args[2], args[3]);
    return error.isEmpty() ? 0 : Fail(error);
  }
  return Fail("usage: store jpeg|bmp:R,G,B WIDTH HEIGHT RENDERED.png OUT STEM | sheet 1|2 DIR OUT.png");
}
