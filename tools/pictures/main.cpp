// kvartulin_picture_tool store jpeg|bmp:R,G,B WIDTH HEIGHT RENDERED.png OUT STEM
//   turns one rendered picture into its stored kind, refusing one of the wrong size; a bitmap
//   that always stands on the same scene has its edges mixed with that scene, read from the
//   JPEG stored beside OUT at the same scale;
// kvartulin_picture_tool sheet 1|2 DIR OUT.png
//   lays out the stored pictures of DIR, those at their own size or those at twice it, on a
//   contact sheet.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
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

// The scene that the picture `stem` always stands on, as the game decodes it, and where it
// stands there: no image when it stands on none.
struct Scene {
  QImage image;
  QPoint at;
  QString error;
};

Scene SceneBeneath(const QString& stem, const QSize& size, const QString& out) {
  for (const kvartulin::PictureFile& file : kvartulin::kPictureFiles) {
    if (QString::fromUtf8(file.stem.data(), qsizetype(file.stem.size())) != stem) continue;
    const std::optional<kvartulin::Backdrop> backdrop = kvartulin::BackdropOf(file.pic);
    if (!backdrop) return {};
    const int scale = size.width() / file.width;
    const kvartulin::PictureFile& scene = kvartulin::kPictureFiles[static_cast<std::size_t>(backdrop->background) - 1];
    const QString path = QFileInfo(out).dir().filePath(QString::fromStdString(scene.name(scale)));
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return {{}, {}, "cannot read " + path};
    const QByteArray bytes = in.readAll();
    const kvartulin::Outcome<kvartulin::RgbImage> decoded =
        kvartulin::DecodeJpeg({reinterpret_cast<const std::uint8_t*>(bytes.data()), std::size_t(bytes.size())});
    if (!decoded) return {{}, {}, path + ": " + QString::fromStdString(decoded.error)};
    const kvartulin::RgbImage& rgb = decoded.value;
    return {QImage(rgb.rgb.data(), rgb.width, rgb.height, rgb.width * 3, QImage::Format_RGB888).copy(),
            QPoint(backdrop->left, backdrop->top) * scale, {}};
  }
  return {{}, {}, "no picture is called " + stem};
}

int Store(const QStringList& args) {
  const QString& kind = args[0];
  const QSize size(args[1].toInt(), args[2].toInt());
  const QString& rendered = args[3];
  const QString& out = args[4];
  QImage image(rendered);
  if (image.isNull()) return Fail("cannot read " + rendered);
  if (image.size() != size)
    return Fail(QString("%1 is %2x%3, but the picture must be %4x%5: give the source's <svg> that width, height and viewBox")
                    .arg(rendered).arg(image.width()).arg(image.height()).arg(size.width()).arg(size.height()));

  QString error;
  if (kind == "jpeg") {
    error = kvartulin::StoreJpeg(image, out);
  } else if (const QStringList rgb = kind.mid(4).split(','); kind.startsWith("bmp:") && rgb.size() == 3) {
    const Scene scene = SceneBeneath(args[5], size, out);
    if (!scene.error.isEmpty()) return Fail(scene.error);
    error = kvartulin::StoreBitmap(
        kvartulin::OnKeyGround(image, qRgb(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt()), scene.image, scene.at), out);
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
