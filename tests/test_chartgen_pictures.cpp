// The pictures of vexaw.exe: the committed files are exactly what chartgen
// draws from the current tables, have the sizes and colour depths the
// window expects, and the letters chart shows each letter's chord on the
// right keys.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#define main chartgen_main
#include "tools/chartgen/chartgen.cpp"
#undef main

namespace {

namespace fs = std::filesystem;

fs::path SourceDir() { return fs::path(__FILE__).parent_path().parent_path(); }

std::vector<uint8_t> ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

struct Bmp {
  int w = 0, h = 0, bits = 0;
  std::vector<uint8_t> data;
};

Bmp LoadBmp(const fs::path& p) {
  Bmp bmp;
  bmp.data = ReadAll(p);
  if (bmp.data.size() < 54 || bmp.data[0] != 'B' || bmp.data[1] != 'M') return bmp;
  bmp.w = static_cast<int>(U32(bmp.data, 18));
  bmp.h = static_cast<int>(U32(bmp.data, 22));
  bmp.bits = U16(bmp.data, 28);
  return bmp;
}

// Colour at x, y (top-down) of a 24-bit picture.
Rgb PixelAt(const Bmp& bmp, int x, int y) {
  const uint32_t offset = U32(bmp.data, 10);
  const uint32_t stride = (static_cast<uint32_t>(bmp.w) * 3 + 3) & ~3u;
  size_t at = offset + static_cast<size_t>(bmp.h - 1 - y) * stride + static_cast<size_t>(x) * 3;
  return Rgb{bmp.data[at + 2], bmp.data[at + 1], bmp.data[at]};
}

const char* const kPictures[] = {"vexa.bmp",         "vexa-letters.bmp", "vexa-functions.bmp",
                                 "vexa-numbers.bmp", "vexa-symbols.bmp", "vexa-info.bmp",
                                 "vexa-mouse.bmp"};

TEST(ChartPictures, CommittedFilesAreWhatTheGeneratorDrawsFromTheTables) {
  fs::path out = fs::temp_directory_path() / ("chartgen-test-" + std::to_string(::getpid()));
  fs::create_directories(out);
  std::string dir = out.string();
  char arg0[] = "chartgen";
  std::vector<char> arg1(dir.begin(), dir.end());
  arg1.push_back(0);
  char* argv[] = {arg0, arg1.data(), nullptr};
  ASSERT_EQ(chartgen_main(2, argv), 0);
  std::vector<std::string> files(std::begin(kPictures), std::end(kPictures));
  files.push_back("toolbar.bmp");
  files.push_back("vexaw.ico");
  for (const std::string& f : files) {
    std::vector<uint8_t> drawn = ReadAll(out / f);
    std::vector<uint8_t> committed = ReadAll(SourceDir() / "resources" / f);
    ASSERT_FALSE(drawn.empty()) << f;
    EXPECT_TRUE(drawn == committed)
        << "resources/" << f << " is not what chartgen draws now: run tools/chartgen/regenerate.sh";
  }
  fs::remove_all(out);
}

TEST(ChartPictures, SizesAndColourDepths) {
  for (const char* f : kPictures) {
    Bmp bmp = LoadBmp(SourceDir() / "resources" / f);
    EXPECT_EQ(bmp.w, 347) << f;
    EXPECT_EQ(bmp.h, 134) << f;
    EXPECT_EQ(bmp.bits, 24) << f;
  }
  Bmp strip = LoadBmp(SourceDir() / "resources" / "toolbar.bmp");
  EXPECT_EQ(strip.w, 440);
  EXPECT_EQ(strip.h, 20);
  EXPECT_EQ(strip.bits, 8);
  // image 0 of the strip is blank: every pixel has the button face colour
  const uint32_t offset = U32(strip.data, 10);
  const uint32_t stride = (440 + 3) & ~3u;
  const uint8_t face = strip.data[offset];
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x)
      ASSERT_EQ(strip.data[offset + y * stride + x], face) << x << "," << y;
  // and images 1 to 10 are not
  for (int image = 1; image <= 10; ++image) {
    bool drawn = false;
    for (int y = 0; y < 20 && !drawn; ++y)
      for (int x = 0; x < 20 && !drawn; ++x)
        drawn = strip.data[offset + y * stride + image * 20 + x] != face;
    EXPECT_TRUE(drawn) << "toolbar image " << image << " is blank";
  }
  std::vector<uint8_t> ico = ReadAll(SourceDir() / "resources" / "vexaw.ico");
  ASSERT_GE(ico.size(), 6u);
  EXPECT_EQ(U16(ico, 2), 1);  // an icon
  ASSERT_EQ(U16(ico, 4), 3);
  EXPECT_EQ(ico[6], 16);
  EXPECT_EQ(ico[6 + 16], 32);
  EXPECT_EQ(ico[6 + 32], 48);
}

// The letters chart, read back from the committed file: cell k of the
// letters a..z is at column k % 11, row k / 11; its chord's six keys sit in
// two columns, A B C on the left from the top, D E F on the right.
bool KeyDrawnDown(const Bmp& chart, int letter, int key) {
  const int x = 3 + 30 * (letter % 11) + 14;
  const int y = 1 + 33 * (letter / 11) + 5;
  const int col = key / 3, row = key % 3;
  // the pixel beside the key's centre: filled for a key of the chord, the
  // white face inside the ring for the others
  return PixelAt(chart, x + 3 + col * 8 + 1, y + 3 + row * 8) == kKeyOn;
}

int32_t ChordDrawn(const Bmp& chart, int letter) {
  int32_t v = 0;
  for (int key = 0; key < 6; ++key)
    if (KeyDrawnDown(chart, letter, key)) v |= 1 << key;
  return v;
}

TEST(ChartPictures, LettersChartShowsEachLettersChordOnTheRightKeys) {
  Bmp chart = LoadBmp(SourceDir() / "resources" / "vexa-letters.bmp");
  ASSERT_EQ(chart.w, 347);
  // a to f are the single keys A to F: left column top to bottom, then the
  // right column
  const struct {
    char letter;
    int32_t keys;  // A = 1 ... F = 32
  } known[] = {{'a', 1},  {'b', 2},      {'c', 4},     {'d', 8},      {'e', 16},
               {'f', 32}, {'g', 8 | 16}, {'o', 1 | 2}, {'w', 8 | 32}, {'z', 4 | 8 | 32}};
  for (const auto& k : known) EXPECT_EQ(ChordDrawn(chart, k.letter - 'a'), k.keys) << k.letter;
  // every letter agrees with the chord table
  SetChordTable();
  for (int letter = 0; letter < 26; ++letter) {
    int32_t v = ChordDrawn(chart, letter);
    ASSERT_GT(v, 0) << static_cast<char>('a' + letter);
    EXPECT_EQ(gCharRef[v], letter + 1) << static_cast<char>('a' + letter);
  }
}

}  // namespace
