#include "media/picture_jpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace kvartulin {
namespace {

// libjpeg's own handler ends the process on an error. This one keeps libjpeg's words and
// jumps back, so a broken picture becomes an error for the caller. Warnings (data cut
// short or damaged, where libjpeg would go on with grey) are kept too and count as failure.
struct Errors {
  jpeg_error_mgr mgr;  // first, so libjpeg's pointer to it is a pointer to the whole
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

Errors& ErrorsOf(j_common_ptr cinfo) { return *reinterpret_cast<Errors*>(cinfo->err); }

void KeepFirstMessage(j_common_ptr cinfo) {
  Errors& errors = ErrorsOf(cinfo);
  if (errors.message[0] == '\0') cinfo->err->format_message(cinfo, errors.message);
}

[[noreturn]] void JumpBack(j_common_ptr cinfo) {
  Errors& errors = ErrorsOf(cinfo);
  cinfo->err->format_message(cinfo, errors.message);
  std::longjmp(errors.jump, 1);
}

jpeg_error_mgr* Install(Errors& errors) {
  jpeg_std_error(&errors.mgr);
  errors.mgr.error_exit = JumpBack;
  errors.mgr.output_message = KeepFirstMessage;
  errors.message[0] = '\0';
  return &errors.mgr;
}

// Runs `steps`, which call libjpeg and hold nothing with a destructor, so a jump out of them
// skips no clean-up. setjmp sits alone in this small frame, where nothing changes after it.
template <class Steps>
bool Guarded(Errors& errors, Steps steps) {
  if (setjmp(errors.jump)) return false;
  steps();
  return errors.mgr.num_warnings == 0;
}

std::string Why(const Errors& errors) {
  return errors.message[0] != '\0' ? std::string(errors.message) : std::string("libjpeg failed");
}

// Both objects are zeroed first, so destroying one that was never created does nothing.
struct Decompressor {
  Decompressor() { cinfo.err = Install(errors); }
  ~Decompressor() { jpeg_destroy_decompress(&cinfo); }
  Errors errors{};
  jpeg_decompress_struct cinfo{};
};

struct Compressor {
  Compressor() { cinfo.err = Install(errors); }
  ~Compressor() {
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
  }
  Errors errors{};
  jpeg_compress_struct cinfo{};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
};

void OpenMemory(jpeg_decompress_struct& cinfo, std::span<const std::uint8_t> jpeg) {
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&cinfo, TRUE);
}

}  // namespace

Outcome<JpegHeader> ReadJpegHeader(std::span<const std::uint8_t> jpeg) {
  Outcome<JpegHeader> out;
  Decompressor d;
  if (!Guarded(d.errors, [&] { OpenMemory(d.cinfo, jpeg); })) {
    out.error = Why(d.errors);
    return out;
  }
  out.value.width = static_cast<int>(d.cinfo.image_width);
  out.value.height = static_cast<int>(d.cinfo.image_height);
  out.value.greyscale = d.cinfo.jpeg_color_space == JCS_GRAYSCALE;
  out.value.progressive = d.cinfo.progressive_mode != 0;
  return out;
}

Outcome<RgbImage> DecodeJpeg(std::span<const std::uint8_t> jpeg, JpegIdct idct) {
  Outcome<RgbImage> out;
  RgbImage& image = out.value;
  Decompressor d;
  const bool ok = Guarded(d.errors, [&] {
    jpeg_decompress_struct& cinfo = d.cinfo;
    OpenMemory(cinfo, jpeg);
    cinfo.scale_num = 1;
    cinfo.scale_denom = 1;
    cinfo.dct_method = idct == JpegIdct::Float ? JDCT_FLOAT : JDCT_ISLOW;
    cinfo.do_block_smoothing = TRUE;
    cinfo.out_color_space = JCS_RGB;
    cinfo.buffered_image = FALSE;
    jpeg_start_decompress(&cinfo);
    image.width = static_cast<int>(cinfo.output_width);
    image.height = static_cast<int>(cinfo.output_height);
    const std::size_t stride = std::size_t{cinfo.output_width} * 3;
    image.rgb.resize(stride * cinfo.output_height);
    JSAMPROW rows[16];
    while (cinfo.output_scanline < cinfo.output_height) {
      const JDIMENSION count = std::min<JDIMENSION>(16, cinfo.output_height - cinfo.output_scanline);
      for (JDIMENSION i = 0; i < count; ++i) rows[i] = image.rgb.data() + (cinfo.output_scanline + i) * stride;
      jpeg_read_scanlines(&cinfo, rows, count);
    }
    jpeg_finish_decompress(&cinfo);
  });
  if (!ok) out = {{}, Why(d.errors)};
  return out;
}

Outcome<std::vector<std::uint8_t>> EncodeJpeg(const RgbImage& image, int quality) {
  Outcome<std::vector<std::uint8_t>> out;
  const std::size_t stride = std::size_t(image.width) * 3;
  if (image.width <= 0 || image.height <= 0 || image.rgb.size() != stride * std::size_t(image.height)) {
    out.error = "the image's pixels do not match its size";
    return out;
  }
  Compressor c;
  const bool ok = Guarded(c.errors, [&] {
    jpeg_compress_struct& cinfo = c.cinfo;
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &c.buffer, &c.size);
    cinfo.image_width = static_cast<JDIMENSION>(image.width);
    cinfo.image_height = static_cast<JDIMENSION>(image.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
      JSAMPROW row = const_cast<JSAMPROW>(image.rgb.data() + cinfo.next_scanline * stride);
      jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
  });
  if (!ok) {
    out.error = Why(c.errors);
    return out;
  }
  out.value.assign(c.buffer, c.buffer + c.size);
  return out;
}

}  // namespace kvartulin
