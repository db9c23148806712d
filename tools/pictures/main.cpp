// kvartulin_picture_tool store jpeg|bmp:R,G,B WIDTH HEIGHT RENDERED.png OUT
//   turns one rendered picture into its stored kind, refusing one of the wrong size;
// kvartulin_picture_tool sheet 1|2 DIR OUT.png
//   lays out the stored pictures of DIR, those at their own size or those at twice it, on a
//   contact sheet.

#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <cstdio>

#include "tools/pictures/contact_sheet.h"
#include "tools/pictures/stored_picture.h"

namespace {

int Fail(const QString& why) {
  std::fprintf(stderr, "kvartulin_picture_tool: %s\n", qPrintable(why));
  return 1;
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
    error = kvartulin::StoreBitmap(image, qRgb(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt()), out);
  } else {
    return Fail("unknown kind " + kind);
  }
  return error.isEmpty() ? 0 : Fail(out + ": " + error);
}

}  // namespace

int main(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  if (args.size() == 6 && args[0] == "store") return Store(args.mid(1));
  if (args.size() == 4 && args[0] == "sheet" && (args[1] == "1" || args[1] == "2")) {
    // Lettering needs a GUI application; the sheet needs no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString error = kvartulin::MakeContactSheet(args[1].toInt(), args[2], args[3]);
    return error.isEmpty() ? 0 : Fail(error);
  }
  return Fail("usage: store jpeg|bmp:R,G,B WIDTH HEIGHT RENDERED.png OUT | sheet 1|2 DIR OUT.png");
}
