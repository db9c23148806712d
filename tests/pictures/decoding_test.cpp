// The JPEG and BMP readers on fixtures made here: what they hand back, and that a broken
// file comes back as an error to the caller instead of ending the program.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <cstdio>
#include <jpeglib.h>

#include "media/picture_bmp.h"
#include "media/picture_jpeg.h"

namespace kvartulin {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Colour changing across and down, so a picture read upside down or mirrored shows.
RgbImage Gradient(int width, int height) {
  // Rows go in top first, three bytes (R, G, B) a pixel. Width and height must each be at least 2,
  // since each is divided by its size minus one: at width 40, red runs from 0 at x = 0 to 39 * 255
  // / 39 = 255 at x = 39.
  RgbImage image{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.rgb.insert(image.rgb.end(),
                       {std::uint8_t(x * 255 / (width - 1)), std::uint8_t(y * 255 / (height - 1)), 90});
  return image;
}

// Noise, so that most of the file is pixels.
RgbImage Noise(int width, int height) {
  RgbImage image{width, height, {}};
  // Byte i is i * 7919 mod 251, so it stays in 0..250 and jumps between neighbours (i = 1 gives
  // 138, i = 2 gives 25). The encoder then finds little to squeeze.
  for (int i = 0; i < width * height * 3; ++i) image.rgb.push_back(std::uint8_t(i * 7919 % 251));
  return image;
}

Bytes Jpeg(const RgbImage& image) {
  // Quality 90 through the game's own encoder. A failed encode marks the test failed, but the
  // outcome's value is still returned.
  const Outcome<Bytes> jpeg = EncodeJpeg(image, 90);
  EXPECT_TRUE(jpeg) << jpeg.error;
  return jpeg.value;
}

// `samples`, one or three bytes a pixel row after row, compressed by libjpeg with its
// defaults and then `settings`.
template <class Settings>
Bytes Compress(int width, int height, J_COLOR_SPACE space, const std::vector<JSAMPLE>& samples, Settings settings) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr errors{};
  // The error manager has to be attached before jpeg_create_compress.
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // jpeg_mem_dest allocates and grows the buffer itself. Buffer and size hold the whole file only
  // after jpeg_finish_compress, so they are copied out and the buffer freed with std::free at the
  // end.
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = JDIMENSION(width);
  cinfo.image_height = JDIMENSION(height);
  // The component count and colour space must be set before jpeg_set_defaults, which derives its
  // defaults from them. Settings run after it so they can override those defaults.
  cinfo.input_components = space == JCS_GRAYSCALE ? 1 : 3;
  cinfo.in_color_space = space;
  jpeg_set_defaults(&cinfo);
  settings(cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  const std::size_t stride = std::size_t(width) * std::size_t(cinfo.input_components);
  while (cinfo.next_scanline < cinfo.image_height) {
    // libjpeg takes a non-const row but only reads it. Row y starts y * stride bytes in: with 32
    // grey pixels, row 3 starts at byte 96.
    JSAMPROW row = const_cast<JSAMPROW>(samples.data() + cinfo.next_scanline * stride);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  Bytes out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

// A grey-scale progressive JPEG, which the game's own encoder never makes.
Bytes GreyProgressiveJpeg(int width, int height) {
  std::vector<JSAMPLE> grey;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) grey.push_back(JSAMPLE(x * 255 / (width - 1)));
  // Grey runs from 0 at the first column to 255 at the last. jpeg_simple_progression replaces the
  // single baseline scan with a progressive scan script.
  return Compress(width, height, JCS_GRAYSCALE, grey, [](jpeg_compress_struct& c) { jpeg_simple_progression(&c); });
}

// A progressive JPEG of one scan that sends only each block's average colour. Block
// smoothing guesses the missing detail from the neighbouring blocks, so a decode with it
// differs from one without, and the inverse DCTs then round differently.
Bytes AveragesOnlyJpeg(const RgbImage& image) {
  // Three components (indexes 0, 1, 2), Ss = Se = 0 and Ah = Al = 0. The only scan therefore
  // carries each block's DC coefficient at full precision and no AC coefficient. Se below 63 is
  // what makes libjpeg write the file as progressive.
  static const jpeg_scan_info averages{3, {0, 1, 2, 0}, 0, 0, 0, 0};
  return Compress(image.width, image.height, JCS_RGB, image.rgb, [](jpeg_compress_struct& c) {
    c.scan_info = &averages;
    c.num_scans = 1;
  });
}

// libjpeg's own decode to RGB, on its own, with the settings given.
std::vector<std::uint8_t> LibjpegDecode(const Bytes& jpeg, J_DCT_METHOD idct, bool smoothing) {
  jpeg_decompress_struct cinfo{};
  jpeg_error_mgr errors{};
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&cinfo, TRUE);
  // These are set between jpeg_read_header and jpeg_start_decompress, where libjpeg reads them.
  cinfo.dct_method = idct;
  cinfo.do_block_smoothing = smoothing ? TRUE : FALSE;
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  // Three bytes a pixel because the output is forced to RGB, so grey input is expanded too.
  const std::size_t stride = std::size_t{cinfo.output_width} * 3;
  std::vector<std::uint8_t> rgb(stride * cinfo.output_height);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = rgb.data() + cinfo.output_scanline * stride;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return rgb;
}

// As the picture tool stores bitmaps: Qt's writer, 24-bit.
Bytes Bmp(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP"));
  return Bytes(bytes.begin(), bytes.end());
}

int Channel(const RgbImage& image, int x, int y, int c) {
  // Offset of channel c (0 red, 1 green, 2 blue) of pixel (x, y) in a top-first buffer. In a
  // 40-wide image, green at (20, 12) is byte (12 * 40 + 20) * 3 + 1 = 1501.
  return image.rgb[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 3 + std::size_t(c)];
}

TEST(JpegReading, HeaderThenFullDecodeToRgbTheRightWayUp) {
  const RgbImage source = Gradient(40, 24);
  const Bytes jpeg = Jpeg(source);

  const Outcome<JpegHeader> header = ReadJpegHeader(jpeg);
  ASSERT_TRUE(header) << header.error;
  EXPECT_EQ(header.value.width, 40);
  EXPECT_EQ(header.value.height, 24);
  EXPECT_FALSE(header.value.greyscale);
  EXPECT_FALSE(header.value.progressive);

  // Both inverse DCTs must land within 12 of the source at the corners and centre. Opposite
  // corners differ by 255 in red or green, so a flipped or mirrored decode fails.
  for (JpegIdct idct : {JpegIdct::Float, JpegIdct::Integer}) {
    const Outcome<RgbImage> decoded = DecodeJpeg(jpeg, idct);
    ASSERT_TRUE(decoded) << decoded.error;
    ASSERT_EQ(decoded.value.width, 40);
    ASSERT_EQ(decoded.value.height, 24);
    ASSERT_EQ(decoded.value.rgb.size(), source.rgb.size());
    for (auto [x, y] : {std::pair{0, 0}, {39, 0}, {0, 23}, {39, 23}, {20, 12}})
      for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(Channel(decoded.value, x, y, c), Channel(source, x, y, c), 12) << x << "," << y;
  }
}

TEST(JpegReading, GreyProgressiveIsReportedAndStillComesOutAsRgb) {
  const Bytes jpeg = GreyProgressiveJpeg(32, 16);
  const Outcome<JpegHeader> header = ReadJpegHeader(jpeg);
  ASSERT_TRUE(header) << header.error;
  EXPECT_TRUE(header.value.greyscale);
  EXPECT_TRUE(header.value.progressive);

  const Outcome<RgbImage> decoded = DecodeJpeg(jpeg);
  ASSERT_TRUE(decoded) << decoded.error;
  ASSERT_EQ(decoded.value.rgb.size(), std::size_t(32 * 16 * 3));
  // Grey input must come out with equal channels, so red equals blue. Green near 255 at the last
  // column against near 0 at the first gives a gap above 200.
  EXPECT_EQ(Channel(decoded.value, 31, 8, 0), Channel(decoded.value, 31, 8, 2));
  EXPECT_GT(Channel(decoded.value, 31, 8, 1), Channel(decoded.value, 0, 8, 1) + 200);
}

TEST(JpegReading, DecodesAsLibjpegDoesWithFloatIdctAndBlockSmoothing) {
  const Bytes jpeg = AveragesOnlyJpeg(Gradient(48, 40));
  const std::vector<std::uint8_t> wanted = LibjpegDecode(jpeg, JDCT_FLOAT, true);
  // The fixture tells the settings apart.
  ASSERT_NE(wanted, LibjpegDecode(jpeg, JDCT_FLOAT, false));
  ASSERT_NE(wanted, LibjpegDecode(jpeg, JDCT_ISLOW, true));

  // Called with its default settings, DecodeJpeg must match the smoothed float decode byte for
  // byte.
  const Outcome<RgbImage> decoded = DecodeJpeg(jpeg);
  ASSERT_TRUE(decoded) << decoded.error;
  EXPECT_TRUE(decoded.value.rgb == wanted);
}

TEST(JpegReading, BrokenFilesComeBackAsErrors) {
  const Bytes good = Jpeg(Noise(96, 96));
  struct Case {
    const char* what;
    Bytes bytes;
    bool headerReads;
  };
  // The first three break the header. The last two keep a readable header and spoil only the scan
  // data, so only the full decode should fail for them.
  const Case cases[] = {
      {"empty", {}, false},
      {"not a JPEG", Bytes{'B', 'M', 1, 2, 3, 4, 5, 6, 7, 8}, false},
      {"cut inside the header", Bytes(good.begin(), good.begin() + 40), false},
      {"cut inside the pixels", Bytes(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2)), true},
      {"pixels overwritten",
       [&] {
         Bytes b = good;
         // The last 200 bytes, end-of-image marker included, become 0xFF.
         std::fill(b.end() - 200, b.end(), 0xFF);
         return b;
       }(),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome<JpegHeader> header = ReadJpegHeader(c.bytes);
    // The header read and the full decode are checked apart, so the decode must fail even where
    // the header reads.
    EXPECT_EQ(bool(header), c.headerReads) << header.error;
    const Outcome<RgbImage> decoded = DecodeJpeg(c.bytes);
    EXPECT_FALSE(decoded);
    EXPECT_FALSE(decoded.error.empty());
    // A failed decode hands back a message and no pixels.
    EXPECT_TRUE(decoded.value.rgb.empty());
  }
}

TEST(BmpReading, ReadsTheStoredRowsTopFirst) {
  QImage image(3, 2, QImage::Format_RGB32);
  const QRgb colours[2][3] = {{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)},
                              {qRgb(255, 0, 252), qRgb(1, 2, 3), qRgb(250, 251, 252)}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) image.setPixel(x, y, colours[y][x]);

  // Qt's BMP is stored bottom-up, so row 0 here matches image row 0 only if ReadBmp flips the
  // rows.
  const Outcome<RgbImage> read = ReadBmp(Bmp(image));
  ASSERT_TRUE(read) << read.error;
  ASSERT_EQ(read.value.width, 3);
  ASSERT_EQ(read.value.height, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(qRgb(Channel(read.value, x, y, 0), Channel(read.value, x, y, 1), Channel(read.value, x, y, 2)),
                colours[y][x]);
}

TEST(BmpReading, BrokenOrForeignFilesComeBackAsErrors) {
  // At 57 pixels a row is 171 bytes, padded to 172, so the reader must skip padding.
  QImage picture(57, 57, QImage::Format_RGB32);
  picture.fill(qRgb(255, 0, 252));
  const Bytes good = Bmp(picture);
  // The offsets used below are the header fields art_test checks: 10 pixel offset, 18 width, 28
  // bits a pixel, 30 compression. Zeroing byte 18 gives width 0 because 57 fits in its low byte.
  auto with = [&](std::size_t at, std::uint8_t value) {
    Bytes b = good;
    b[at] = value;
    return b;
  };
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"no signature", with(0, 'X')},
      {"last rows missing", Bytes(good.begin(), good.end() - 100)},
      {"8 bits a pixel", with(28, 8)},
      {"run-length compressed", with(30, 1)},
      {"pixels said to start inside the header", with(10, 20)},
      {"zero width", with(18, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome<RgbImage> read = ReadBmp(c.bytes);
    EXPECT_FALSE(read);
    EXPECT_FALSE(read.error.empty());
  }
}

}  // namespace
}  // namespace kvartulin
