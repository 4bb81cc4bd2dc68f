// Build-time converter: reads PC Screen Fonts (version 1 or 2, gzip-compressed, with a Unicode
// table) and writes a C++ source holding the glyphs of the 256 code page 437 characters.
//
//   psf2cpp OUT.cpp NAME HEIGHT FONT.psf.gz [FALLBACK.psf.gz ...] [NAME HEIGHT FONT ...]
//
// Each "NAME HEIGHT FONT..." group becomes `const uint8_t gfx::fontdata::NAME[256][HEIGHT]`
// (8 pixels wide, bit 7 the leftmost). A character is looked up by its Unicode code point in
// the first font that has it, then in the fallbacks; a handful of near-equivalent code points
// are tried when the exact one is missing. A fallback font may be taller than HEIGHT: its glyph
// is then squeezed (each output row the OR of the source rows it covers). Characters found
// nowhere are drawn as a hollow box and reported on standard error.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// Code page 437 as Unicode; 0 shows blank, 1..31 and 127 as their pictures.
const uint16_t kCp437[256] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F,
    0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Near-equivalents tried when a font lacks the exact code point.
const std::multimap<uint16_t, uint16_t> kAlternates = {
    {0x25BA, 0x25B6}, {0x25C4, 0x25C0}, {0x00DF, 0x03B2}, {0x00B5, 0x03BC}, {0x03A9, 0x2126},
    {0x03B5, 0x2208}, {0x2219, 0x00B7}, {0x00B7, 0x2219}, {0x00A0, 0x0020}, {0x03C6, 0x0278},
    {0x03A3, 0x2211}, {0x03C0, 0x220F}, {0x2022, 0x25CF}, {0x25AC, 0x2584},
};

struct Font {
  std::string path;
  int height = 0, width = 0;
  std::vector<std::vector<uint8_t>> glyphs;  // height bytes each (8 wide)
  std::map<uint32_t, int> by_code;           // first glyph for each code point
};

bool ReadGz(const std::string& path, std::vector<uint8_t>& out) {
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) return false;
  uint8_t buf[16384];
  for (int pass = 0; pass < 4096; ++pass) {  // fonts are far below 64 MB
    int n = gzread(f, buf, sizeof buf);
    if (n < 0) { gzclose(f); return false; }
    if (n == 0) break;
    out.insert(out.end(), buf, buf + n);
  }
  gzclose(f);
  return true;
}

uint32_t Le32(const std::vector<uint8_t>& d, size_t at) {
  return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | uint32_t(d[at + 3]) << 24;
}

// Decodes one UTF-8 sequence of the PSF2 table; returns false at the end.
bool Utf8(const std::vector<uint8_t>& d, size_t& at, size_t end, uint32_t& cp) {
  if (at >= end) return false;
  uint8_t c = d[at++];
  int more = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
  cp = more == 0 ? c : more == 1 ? c & 0x1F : more == 2 ? c & 0x0F : c & 0x07;
  for (int i = 0; i < more && at < end; ++i) cp = cp << 6 | (d[at++] & 0x3F);
  return true;
}

bool Load(const std::string& path, Font& font) {
  std::vector<uint8_t> d;
  if (!ReadGz(path, d)) return false;
  font.path = path;
  size_t count = 0, bytes_per = 0, offset = 0;
  bool has_table = false, v2 = false;
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
    count = (d[2] & 1) ? 512 : 256;
    has_table = (d[2] & 6) != 0;
    font.height = d[3];
    font.width = 8;
    bytes_per = font.height;
    offset = 4;
  } else if (d.size() >= 32 && Le32(d, 0) == 0x864AB572u) {
    v2 = true;
    offset = Le32(d, 8);
    has_table = (Le32(d, 12) & 1) != 0;
    count = Le32(d, 16);
    bytes_per = Le32(d, 20);
    font.height = int(Le32(d, 24));
    font.width = int(Le32(d, 28));
  } else {
    return false;
  }
  if (font.width != 8 || font.height <= 0 || font.height > 32 || offset + count * bytes_per > d.size())
    return false;
  for (size_t g = 0; g < count; ++g)
    font.glyphs.emplace_back(d.begin() + offset + g * bytes_per, d.begin() + offset + (g + 1) * bytes_per);
  if (!has_table) return false;
  size_t at = offset + count * bytes_per;
  for (size_t g = 0; g < count && at < d.size(); ++g) {
    if (!v2) {
      bool in_seq = false;
      while (at + 1 < d.size()) {
        uint16_t u = d[at] | d[at + 1] << 8;
        at += 2;
        if (u == 0xFFFF) break;
        if (u == 0xFFFE) in_seq = true;
        else if (!in_seq) font.by_code.emplace(u, int(g));
      }
    } else {
      size_t end = at;
      while (end < d.size() && d[end] != 0xFF) ++end;
      bool in_seq = false;
      while (at < end) {
        if (d[at] == 0xFE) { in_seq = true; ++at; continue; }
        uint32_t cp = 0;
        if (!Utf8(d, at, end, cp)) break;
        if (!in_seq) font.by_code.emplace(cp, int(g));
      }
      at = end + 1;
    }
  }
  return true;
}

std::vector<uint8_t> Fit(const std::vector<uint8_t>& g, int from, int height) {
  std::vector<uint8_t> out(height, 0);
  for (int r = 0; r < height; ++r)
    for (int s = r * from / height; s < (r + 1) * from / height && s < from; ++s) out[r] |= g[s];
  return out;
}

bool Find(const std::vector<Font>& fonts, uint16_t cp, int height, std::vector<uint8_t>& glyph) {
  std::vector<uint16_t> codes{cp};
  auto range = kAlternates.equal_range(cp);
  for (auto a = range.first; a != range.second; ++a) codes.push_back(a->second);
  for (uint16_t code : codes)
    for (const Font& f : fonts) {
      auto it = f.by_code.find(code);
      if (it == f.by_code.end()) continue;
      glyph = Fit(f.glyphs[it->second], f.height, height);
      return true;
    }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: psf2cpp OUT.cpp NAME HEIGHT FONT... [NAME HEIGHT FONT...]\n");
    return 2;
  }
  std::string text =
      "// Generated at build time from the system's console fonts. Do not edit.\n"
      "#include <cstdint>\nnamespace gfx::fontdata {\n";
  int i = 2;
  while (i < argc) {
    std::string name = argv[i++];
    if (i >= argc) { std::fprintf(stderr, "psf2cpp: height missing for %s\n", name.c_str()); return 2; }
    int height = std::atoi(argv[i++]);
    std::vector<Font> fonts;
    while (i < argc && std::string(argv[i]).find(".psf") != std::string::npos) {
      Font f;
      if (!Load(argv[i], f)) { std::fprintf(stderr, "psf2cpp: cannot read font %s\n", argv[i]); return 1; }
      if (f.height < height || (fonts.empty() && f.height != height)) {
        std::fprintf(stderr, "psf2cpp: %s does not fit %d pixels high\n", argv[i], height);
        return 1;
      }
      fonts.push_back(std::move(f));
      ++i;
    }
    if (fonts.empty()) { std::fprintf(stderr, "psf2cpp: no font for %s\n", name.c_str()); return 2; }
    text += "extern const uint8_t " + name + "[256][" + std::to_string(height) + "];\n";
    text += "const uint8_t " + name + "[256][" + std::to_string(height) + "] = {\n";
    int missing = 0;
    for (int ch = 0; ch < 256; ++ch) {
      std::vector<uint8_t> glyph;
      if (!Find(fonts, kCp437[ch], height, glyph)) {
        glyph.assign(height, 0x81);
        glyph[0] = glyph[height - 1] = 0xFF;
        std::fprintf(stderr, "psf2cpp: %s: no glyph for character %d (U+%04X)\n", name.c_str(), ch, kCp437[ch]);
        ++missing;
      }
      text += "  {";
      for (int r = 0; r < height; ++r) {
        char b[8];
        std::snprintf(b, sizeof b, "0x%02X,", glyph[r]);
        text += b;
      }
      text += "},\n";
    }
    text += "};\n";
  }
  text += "}  // namespace gfx::fontdata\n";
  FILE* out = std::fopen(argv[1], "wb");
  if (!out) { std::fprintf(stderr, "psf2cpp: cannot write %s\n", argv[1]); return 1; }
  bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  ok = std::fclose(out) == 0 && ok;
  return ok ? 0 : 1;
}
