// Every rendered picture as the build leaves it, at its own size and at twice it: its kind,
// its exact size, for bitmaps the key-colour ground in the corners, where the game takes
// the key from, and edges that suit every picture they can lie over.

#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <iterator>

#include "core/game_content.h"
#include "media/picture_bmp.h"
#include "media/picture_jpeg.h"
#include "media/picture_table.h"
#include "tools/pictures/backdrop.h"

namespace kvartulin {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kRendered = KVARTULIN_RENDERED_PICTURES;

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << path;
  return {std::istreambuf_iterator<char>(in), {}};
}

Bytes Read(const std::string& path) {
  const std::string text = ReadText(path);
  return Bytes(text.begin(), text.end());
}

unsigned U16(const Bytes& b, std::size_t at) { return unsigned(b[at]) | unsigned(b[at + 1]) << 8; }
unsigned U32(const Bytes& b, std::size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }
unsigned BigU16(const Bytes& b, std::size_t at) { return unsigned(b[at]) << 8 | unsigned(b[at + 1]); }

void CheckBitmap(const Bytes& bmp, const PictureFile& file) {
  ASSERT_GE(bmp.size(), 54u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(U32(bmp, 10), 54u) << "pixels start";
  EXPECT_EQ(U32(bmp, 14), 40u) << "info header size";
  EXPECT_EQ(U32(bmp, 18), unsigned(file.width));
  EXPECT_EQ(U32(bmp, 22), unsigned(file.height)) << "positive: rows bottom-up";
  EXPECT_EQ(U16(bmp, 28), 24u) << "bits a pixel";
  EXPECT_EQ(U32(bmp, 30), 0u) << "compression";
  const std::size_t stride = (std::size_t(file.width) * 3 + 3) / 4 * 4;
  EXPECT_EQ(bmp.size(), 54 + stride * std::size_t(file.height));

  const Outcome<RgbImage> image = ReadBmp(bmp);
  ASSERT_TRUE(image) << image.error;
  auto at = [&](int x, int y) {
    const std::uint8_t* p = &image.value.rgb[(std::size_t(y) * std::size_t(file.width) + std::size_t(x)) * 3];
    return std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
  };
  const int right = file.width - 1, bottom = file.height - 1;
  for (auto [x, y] : {std::pair{0, bottom}, {0, 0}, {right, 0}, {right, bottom}})
    EXPECT_EQ(at(x, y), file.key) << "corner " << x << "," << y;
  int figure = 0;
  for (int y = 0; y < file.height; ++y)
    for (int x = 0; x < file.width; ++x) figure += at(x, y) != file.key;
  EXPECT_GT(figure, 0) << "nothing but ground";
}

void CheckJpeg(const Bytes& jpeg, const PictureFile& file) {
  ASSERT_GE(jpeg.size(), 20u);
  EXPECT_EQ(BigU16(jpeg, 0), 0xFFD8u) << "start of image";
  EXPECT_EQ(BigU16(jpeg, 2), 0xFFE0u) << "JFIF segment first";
  EXPECT_EQ(std::string(jpeg.begin() + 6, jpeg.begin() + 11), std::string("JFIF\0", 5));

  // The frame header tells the process: only SOF0 is baseline.
  std::size_t at = 2;
  while (at + 4 <= jpeg.size() && !(jpeg[at + 1] >= 0xC0 && jpeg[at + 1] <= 0xCF && jpeg[at + 1] != 0xC4 &&
                                    jpeg[at + 1] != 0xC8 && jpeg[at + 1] != 0xCC))
    at += 2 + BigU16(jpeg, at + 2);
  ASSERT_LT(at + 10, jpeg.size()) << "no frame header";
  EXPECT_EQ(jpeg[at + 1], 0xC0) << "baseline";
  EXPECT_EQ(jpeg[at + 4], 8) << "bits a sample";
  EXPECT_EQ(BigU16(jpeg, at + 5), unsigned(file.height));
  EXPECT_EQ(BigU16(jpeg, at + 7), unsigned(file.width));
  EXPECT_EQ(jpeg[at + 9], 3) << "components";

  const Outcome<JpegHeader> header = ReadJpegHeader(jpeg);
  ASSERT_TRUE(header) << header.error;
  EXPECT_FALSE(header.value.progressive);
  EXPECT_FALSE(header.value.greyscale);
}

TEST(RenderedArt, EveryPictureHasItsKindSizeAndGroundAtBothScales) {
  for (const int scale : {1, kSharpScale})
    for (PictureFile file : kPictureFiles) {
      SCOPED_TRACE(file.name(scale));
      const Bytes bytes = Read(kRendered + "/" + file.name(scale));
      file.width *= scale;
      file.height *= scale;
      if (file.kind == PictureKind::Jpeg) CheckJpeg(bytes, file);
      else CheckBitmap(bytes, file);
    }
}

TEST(RenderedArt, PasswordNoteWritesThePasswordSettingDigitByDigit) {
  const std::string svg = ReadText(kRendered + "/password_note.svg");
  EXPECT_EQ(svg.find("@PASSWORD"), std::string::npos) << "a placeholder left unfilled";

  // The written digits, in the order the note writes them (the glyphs' own ids come first,
  // as "id=", so only the places that use a glyph are read here).
  const std::string use = "href=\"#digit-";
  std::string written;
  for (std::size_t at = svg.find(use); at != std::string::npos; at = svg.find(use, at + 1))
    written += svg[at + use.size()];
  EXPECT_EQ(written, ComputerPassword);
}

// A figure finished against its scene must not carry that scene onto another picture that
// stands beneath it at times: over the guard upstairs, the teacher on the phone's edge pixels
// are either ground or her own colours, never mixed with the classroom's.
TEST(RenderedArt, AnEdgeMixedWithItsSceneTakesNothingFromItOverAFigureBehind) {
  const std::optional<Backdrop> backdrop = BackdropOf(Pic::TeacherOnPhone);
  ASSERT_TRUE(backdrop && !backdrop->behind.empty());
  for (const int scale : {1, kSharpScale}) {
    const QString suffix = scale == 1 ? "" : QString("@%1x").arg(scale);
    const QString dir = QString::fromStdString(kRendered) + "/";
    const QImage rendered = QImage(dir + "teacher_on_phone" + suffix + ".png").convertToFormat(QImage::Format_ARGB32);
    const QImage stored(dir + "teacher_on_phone" + suffix + ".bmp");
    ASSERT_FALSE(rendered.isNull() || stored.isNull());
    const QRgb key = stored.pixel(0, stored.height() - 1);
    for (const Behind& behind : backdrop->behind) {
      const PictureFile& file = kPictureFiles[static_cast<std::size_t>(behind.pic) - 1];
      const QImage other(dir + QString::fromStdString(file.name(scale)));
      ASSERT_FALSE(other.isNull()) << file.name(scale);
      const QRgb otherKey = other.pixel(0, other.height() - 1);
      int over = 0, mixed = 0;
      for (int y = 0; y < behind.height * scale; ++y)
        for (int x = 0; x < behind.width * scale; ++x) {
          const QPoint at = QPoint(x, y) + QPoint(behind.left, behind.top) * scale;
          if (!stored.valid(at) || other.pixel(x, y) == otherKey || stored.pixel(at) == key) continue;
          ++over;
          mixed += stored.pixel(at) != (rendered.pixel(at) | 0xff000000u);
        }
      EXPECT_GT(over, 0) << "the figures never meet at " << scale << "x";
      EXPECT_EQ(mixed, 0) << "of " << over << " pixels over " << file.name(scale);
    }
  }
}

}  // namespace
}  // namespace kvartulin
