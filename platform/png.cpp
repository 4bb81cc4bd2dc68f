// The visible graphics page as a PNG picture (8-bit palette, index 0 in the background colour).
#include <png.h>

#include <csetjmp>
#include <cstdio>

#include "platform/graphics_device.h"

namespace gfx {
namespace {

// Kept free of objects with destructors: libpng reports errors by longjmp.
bool WritePNG(std::FILE* f, const uint8_t* pixels) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    const uint32_t rgb = ShownRGB(i);
    palette[i].red = png_byte(rgb >> 16);
    palette[i].green = png_byte(rgb >> 8);
    palette[i].blue = png_byte(rgb);
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  for (int y = 0; y < kHeight; ++y) png_write_row(png, const_cast<png_bytep>(pixels + y * kWidth));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WriteVisiblePagePNG(const char* path) {
  if (!path) return false;
  std::FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  bool ok = WritePNG(f, PagePixels(VisualPage()));
  ok = std::fclose(f) == 0 && ok;
  if (!ok) std::remove(path);
  return ok;
}

}  // namespace gfx
