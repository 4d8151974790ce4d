// chartgen: draws the program's icon, and previews of the pictures that
// the program draws at run time (output/chart.h: the device, the chord
// charts, the information panel, the toolbar's images), with the same
// renderer as the program. In the previews the texts are set in a built-in
// pixel font; the program sets them in a font of the system.
//
//   chartgen OUTDIR              writes OUTDIR/vexaw.ico
//   chartgen --preview OUTDIR    writes OUTDIR/NAME-100.bmp and NAME-200.bmp
//                                for every picture, at 100 % and 200 %
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "output/chart.h"
#include "tables/tables.h"
#include "tools/chartgen/font.h"

namespace {

// ------------------------------------------------------------------ canvas

struct Rgb {
  uint8_t r, g, b;
};

struct Canvas {
  int w = 0, h = 0;
  std::vector<Rgb> px;
  std::vector<uint8_t> alpha;  // icons only: 0 transparent, 255 opaque
};

Canvas MakeCanvas(int w, int h, Rgb bg) {
  Canvas c;
  c.w = w;
  c.h = h;
  c.px.assign(static_cast<size_t>(w) * h, bg);
  c.alpha.assign(static_cast<size_t>(w) * h, 255);
  return c;
}

void Put(Canvas& c, int x, int y, Rgb col) {
  if (x < 0 || y < 0 || x >= c.w || y >= c.h) return;
  c.px[static_cast<size_t>(y) * c.w + x] = col;
  c.alpha[static_cast<size_t>(y) * c.w + x] = 255;
}

bool InRound(int i, int j, int x, int y, int w, int h, int r) {
  int cx = i < x + r ? x + r : (i > x + w - 1 - r ? x + w - 1 - r : i);
  int cy = j < y + r ? y + r : (j > y + h - 1 - r ? y + h - 1 - r : j);
  int dx = i - cx, dy = j - cy;
  return dx * dx + dy * dy <= r * r;
}

void FillRound(Canvas& c, int x, int y, int w, int h, int r, Rgb col) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (InRound(i, j, x, y, w, h, r)) Put(c, i, j, col);
}

// ------------------------------------------------------------------ icon

// A small six-key chord keyboard: a rounded body with two columns of three
// keys, two of them held down.
Canvas IconImage(int size) {
  Canvas c = MakeCanvas(size, size, {0, 0, 0});
  std::fill(c.alpha.begin(), c.alpha.end(), 0);
  const Rgb body = {44, 52, 70};
  const Rgb keyUp = {220, 226, 236};
  const Rgb keyDown = {40, 110, 230};
  int m = size / 16;
  FillRound(c, m + size / 8, m, size - 2 * m - size / 4, size - 2 * m, size / 6, body);
  int kw = size * 5 / 32, kh = size * 6 / 32;
  int gx = size * 9 / 32, gy = size * 4 / 32;
  int x0 = size / 2 - kw - gx / 2, y0 = size * 4 / 32;
  for (int col = 0; col < 2; ++col)
    for (int row = 0; row < 3; ++row) {
      bool held = (col == 0 && row == 0) || (col == 1 && row == 1);
      int x = x0 + col * (kw + gx), y = y0 + row * (kh + gy);
      FillRound(c, x, y, kw + 1, kh + 1, size >= 32 ? 2 : 1, held ? keyDown : keyUp);
    }
  return c;
}

// ----------------------------------------------------------------- files

void Le16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Le32(std::vector<uint8_t>& out, uint32_t v) {
  Le16(out, v & 0xFFFF);
  Le16(out, v >> 16);
}

void InfoHeader(std::vector<uint8_t>& out, int w, int h, int bits, uint32_t imageSize,
                uint32_t colours) {
  Le32(out, 40);
  Le32(out, static_cast<uint32_t>(w));
  Le32(out, static_cast<uint32_t>(h));
  Le16(out, 1);
  Le16(out, static_cast<uint32_t>(bits));
  Le32(out, 0);  // BI_RGB
  Le32(out, imageSize);
  Le32(out, 2835);  // 72 dpi
  Le32(out, 2835);
  Le32(out, colours);
  Le32(out, 0);
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& data) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  ok = (std::fclose(f) == 0) && ok;
  return ok;
}

bool WriteBmp24(const std::string& path, const Canvas& c) {
  const uint32_t stride = (static_cast<uint32_t>(c.w) * 3 + 3) & ~3u;
  const uint32_t image = stride * static_cast<uint32_t>(c.h);
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  Le32(out, 14 + 40 + image);
  Le32(out, 0);
  Le32(out, 14 + 40);
  InfoHeader(out, c.w, c.h, 24, image, 0);
  for (int y = c.h - 1; y >= 0; --y) {
    size_t start = out.size();
    for (int x = 0; x < c.w; ++x) {
      Rgb p = c.px[static_cast<size_t>(y) * c.w + x];
      out.push_back(p.b);
      out.push_back(p.g);
      out.push_back(p.r);
    }
    while (out.size() - start < stride) out.push_back(0);
  }
  return WriteFile(path, out);
}

// An icon file with one 32-bit image per size (colour with alpha, and the
// AND mask older systems read).
bool WriteIco(const std::string& path, const std::vector<Canvas>& images) {
  std::vector<std::vector<uint8_t>> blobs;
  for (const Canvas& c : images) {
    std::vector<uint8_t> b;
    const uint32_t maskStride = ((static_cast<uint32_t>(c.w) + 31) / 32) * 4;
    InfoHeader(b, c.w, c.h * 2, 32, static_cast<uint32_t>(c.w * c.h * 4) + maskStride * c.h, 0);
    for (int y = c.h - 1; y >= 0; --y)
      for (int x = 0; x < c.w; ++x) {
        size_t k = static_cast<size_t>(y) * c.w + x;
        b.push_back(c.px[k].b);
        b.push_back(c.px[k].g);
        b.push_back(c.px[k].r);
        b.push_back(c.alpha[k]);
      }
    for (int y = c.h - 1; y >= 0; --y) {
      std::vector<uint8_t> row(maskStride, 0);
      for (int x = 0; x < c.w; ++x)
        if (c.alpha[static_cast<size_t>(y) * c.w + x] == 0)
          row[x / 8] = static_cast<uint8_t>(row[x / 8] | (0x80 >> (x % 8)));
      b.insert(b.end(), row.begin(), row.end());
    }
    blobs.push_back(b);
  }
  std::vector<uint8_t> out;
  Le16(out, 0);
  Le16(out, 1);  // icon
  Le16(out, static_cast<uint32_t>(images.size()));
  uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
  for (size_t k = 0; k < images.size(); ++k) {
    out.push_back(static_cast<uint8_t>(images[k].w >= 256 ? 0 : images[k].w));
    out.push_back(static_cast<uint8_t>(images[k].h >= 256 ? 0 : images[k].h));
    out.push_back(0);
    out.push_back(0);
    Le16(out, 1);
    Le16(out, 32);
    Le32(out, static_cast<uint32_t>(blobs[k].size()));
    Le32(out, offset);
    offset += static_cast<uint32_t>(blobs[k].size());
  }
  for (const auto& b : blobs) out.insert(out.end(), b.begin(), b.end());
  return WriteFile(path, out);
}

// ---------------------------------------------------------------- previews

// A text of the list in the pixel font: the largest whole multiple of its
// 7-pixel capitals that the text's size allows, centred up and down.
void PixelText(std::vector<uint32_t>& px, int w, int h, const PlatPictureText& t) {
  int scale = static_cast<int>(std::lround(static_cast<float>(t.size) * 0.7f / 7.0f));
  if (scale < 1) scale = 1;
  const int n = static_cast<int>(std::strlen(t.text));
  while (scale > 1 && n * 6 * scale - scale > t.w) --scale;
  const int tw = n * 6 * scale - scale;
  int x = t.centred ? t.x + (t.w - tw) / 2 : t.x;
  const int y = t.y + (t.h - 7 * scale) / 2;
  for (int k = 0; k < n; ++k, x += 6 * scale) {
    uint8_t cols[5];
    chartfont::Columns(static_cast<unsigned char>(t.text[k]), cols);
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 8; ++j)
        if (cols[i] & (1 << j))
          for (int v = 0; v < scale; ++v)
            for (int u = 0; u < scale; ++u) {
              const int px0 = x + i * scale + u, py0 = y + j * scale + v;
              if (px0 >= 0 && py0 >= 0 && px0 < w && py0 < h)
                px[static_cast<size_t>(py0) * w + px0] = t.colour;
            }
  }
}

bool WritePreview(const std::string& path, int32_t picture, float zoom, bool keys) {
  static ChartList list;
  float uw, uh;
  ChartUnits(picture, keys, &uw, &uh);
  const int w = static_cast<int>(std::lround(uw * zoom)),
            h = static_cast<int>(std::lround(uh * zoom));
  auto label = [](int32_t chord, char* out, size_t cap) -> size_t {
    // the keys of key set 1 (F D S for A B C, J K L for D E F)
    const char names[] = "FDSJKL";
    size_t n = 0;
    for (int k = 0; k < 6; ++k)
      if (chord & (1 << k)) {
        if (n > 0 && n + 1 < cap) out[n++] = '+';
        if (n + 1 < cap) out[n++] = names[k];
      }
    out[n] = '\0';
    return n;
  };
  if (!ChartLayout(picture, w, h, keys ? +label : nullptr, &list)) return false;
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  ChartRaster(list, px.data());
  for (int32_t i = 0; i < list.textCount; ++i) PixelText(px, w, h, list.texts[i]);
  Canvas c = MakeCanvas(w, h, {0, 0, 0});
  for (size_t i = 0; i < px.size(); ++i)
    c.px[i] = Rgb{static_cast<uint8_t>(px[i] >> 16), static_cast<uint8_t>(px[i] >> 8),
                  static_cast<uint8_t>(px[i])};
  return WriteBmp24(path, c);
}

}  // namespace

int main(int argc, char** argv) {
  const bool preview = argc == 3 && std::strcmp(argv[1], "--preview") == 0;
  if (argc != 2 && !preview) {
    std::fprintf(stderr, "usage: chartgen OUTDIR | chartgen --preview OUTDIR\n");
    return 2;
  }
  const std::string dir = argv[argc - 1];
  bool ok = true;
  if (preview) {
    // the chord and keystroke tables only: the word tables would read and
    // write the shortcuts files of the working directory
    SetChordTable();
    SetKeyTables();
    const struct {
      int32_t picture;
      const char* name;
    } pictures[] = {{kPictureDevice, "device"},       {kPictureLetters, "letters"},
                    {kPictureFunctions, "functions"}, {kPictureNumbers, "numbers"},
                    {kPictureSymbols, "symbols"},     {kPictureInfo, "info"},
                    {kPictureMouse, "mouse"},         {kPictureToolbar, "toolbar"}};
    for (const auto& p : pictures) {
      ok = WritePreview(dir + "/" + p.name + "-100.bmp", p.picture, kChartPixelsPerUnit, false) &&
           ok;
      ok = WritePreview(dir + "/" + p.name + "-200.bmp", p.picture, 2 * kChartPixelsPerUnit,
                        false) &&
           ok;
      ok = WritePreview(dir + "/" + p.name + "-keys.bmp", p.picture, 2 * kChartPixelsPerUnit,
                        true) &&
           ok;
    }
  } else {
    ok = WriteIco(dir + "/vexaw.ico", {IconImage(16), IconImage(32), IconImage(48)});
  }
  if (!ok) {
    std::fprintf(stderr, "chartgen: could not write the pictures to %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
