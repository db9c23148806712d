/*
 * Every picture in kPictureFiles is read from the folder and decoded by its kind, then painted
 * onto one grey PNG, with its label above it. Cells are placed left to right and wrap to a new
 * shelf when the next one would pass the sheet's right edge. All cells are placed before painting
 * starts, so the sheet's height is known in advance. The first file that fails to open or decode
 * ends the run with a message, and no sheet is saved.
 */
#include "tools/pictures/contact_sheet.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <vector>

#include "media/picture_bmp.h"
#include "media/picture_jpeg.h"
#include "view/text.h"
#include "media/picture_table.h"

namespace kvartulin {
namespace {

constexpr int kSheetWidth = 1400;  // at scale 1
constexpr int kGap = 16;
constexpr int kLabelHeight = 18;

struct Cell {
  QImage image;
  QString label;
  QPoint at;
};

// A picture that no Picture control uses is labelled with just its name and scaled size; a width
// of 100 at scale 2 reads 200.
QString LabelOf(const PictureFile& file, int scale) {
  QString label = QString("%1  %2x%3 ")
                      .arg(QString::fromStdString(file.name(scale)))
                      .arg(file.width * scale)
                      .arg(file.height * scale);
  for (const ControlSpec& c : kLayout)
    if (c.kind == Kind::Picture && c.style.picture == file.pic) label += ' ' + ToQString(c.name);
  return label;
}

}  // namespace

QString MakeContactSheet(int scale, const QString& dir, const QString& path) {
  QFont font("Liberation Sans");
  font.setPixelSize(12);
  const QFontMetrics metrics(font);
  const int sheetWidth = kSheetWidth * scale;

  std::vector<Cell> cells;
  QPoint next(kGap, kGap);
  int shelf = 0;
  for (const PictureFile& file : kPictureFiles) {
    const QString name = dir + '/' + QString::fromStdString(file.name(scale));
    QFile in(name);
    if (!in.open(QIODevice::ReadOnly)) return "cannot read " + name;
    const QByteArray bytes = in.readAll();
    const std::span data(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    const Outcome<RgbImage> decoded = file.kind == PictureKind::Jpeg ? DecodeJpeg(data) : ReadBmp(data);
    if (!decoded) return name + ": " + QString::fromStdString(decoded.error);
    const RgbImage& rgb = decoded.value;

    // copy() gives the cell its own pixels, since the decoded buffer goes away at the end of this
    // iteration.
    Cell cell{QImage(rgb.rgb.data(), rgb.width, rgb.height, rgb.width * 3, QImage::Format_RGB888).copy(),
              LabelOf(file, scale),
              {}};
    const int width = std::max(cell.image.width(), metrics.horizontalAdvance(cell.label));
    // Take a sheet 1400 wide with a cell at x 1200 that is 300 wide: 1200+300+16 passes 1400, so
    // the cell wraps to x 16. The x > kGap test keeps a cell wider than the sheet alone on its own
    // row instead of wrapping it again.
    if (next.x() + width + kGap > sheetWidth && next.x() > kGap) {
      next = QPoint(kGap, next.y() + shelf + kGap);
      shelf = 0;
    }
    cell.at = next;
    next.rx() += width + kGap;
    shelf = std::max(shelf, kLabelHeight + cell.image.height());
    cells.push_back(std::move(cell));
  }

  QImage sheet(sheetWidth, next.y() + shelf + kGap, QImage::Format_RGB32);
  sheet.fill(QColor(96, 96, 96));
  QPainter p(&sheet);
  p.setFont(font);
  p.setPen(Qt::white);
  for (const Cell& cell : cells) {
    p.drawText(QRect(cell.at, QSize(sheetWidth, kLabelHeight)), Qt::AlignLeft | Qt::AlignVCenter, cell.label);
    p.drawImage(cell.at + QPoint(0, kLabelHeight), cell.image);
  }
  p.end();
  if (!sheet.save(path, "PNG")) return "cannot write " + path;
  return {};
}

}  // namespace kvartulin
