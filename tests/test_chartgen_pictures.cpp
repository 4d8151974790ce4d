// The generator: the committed icon is exactly what chartgen draws, and
// its previews of the pictures the program draws come out at their sizes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

// The generator's source is compiled into this test, with its main renamed so that it can't clash
// with the test program's own main and the tests can call it like any function.
#define main chartgen_main
#include "tools/chartgen/chartgen.cpp"
#undef main

namespace {

namespace fs = std::filesystem;

// Two steps up from this source file, tests/ and then the root, so the committed icon is found
// whatever the working directory is.
fs::path SourceDir() { return fs::path(__FILE__).parent_path().parent_path(); }

// A file that can't be opened gives an empty vector, not an error; callers check for that.
std::vector<uint8_t> ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Little-endian, with no bounds check: the caller makes sure of the size first. The top byte is
// widened to unsigned before its shift, as 0x80 << 24 would not fit an int.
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
  // 54 bytes are the 14-byte file header and the 40-byte info header. A missing or foreign file
  // leaves w at 0, which the size checks then catch.
  if (bmp.data.size() < 54 || bmp.data[0] != 'B' || bmp.data[1] != 'M') return bmp;
  bmp.w = static_cast<int>(U32(bmp.data, 18));
  bmp.h = static_cast<int>(U32(bmp.data, 22));
  bmp.bits = U16(bmp.data, 28);
  return bmp;
}

TEST(ChartPictures, CommittedIconIsWhatTheGeneratorDraws) {
  fs::path out = fs::temp_directory_path() / ("chartgen-test-" + std::to_string(::getpid()));
  fs::create_directories(out);
  std::string dir = out.string();
  char arg0[] = "chartgen";
  // argv needs writable, zero-ended text, hence the copy.
  std::vector<char> arg1(dir.begin(), dir.end());
  arg1.push_back(0);
  char* argv[] = {arg0, arg1.data(), nullptr};
  ASSERT_EQ(chartgen_main(2, argv), 0);
  std::vector<uint8_t> drawn = ReadAll(out / "vexaw.ico");
  std::vector<uint8_t> committed = ReadAll(SourceDir() / "resources" / "vexaw.ico");
  ASSERT_FALSE(drawn.empty());
  EXPECT_TRUE(drawn == committed)
      << "resources/vexaw.ico is not what chartgen draws now: run tools/chartgen/regenerate.sh";
  fs::remove_all(out);
  // A 6-byte header and three 16-byte directory entries, 54 bytes in all, must be there before
  // they are indexed.
  ASSERT_GE(committed.size(), 6u + 3 * 16);
  EXPECT_EQ(U16(committed, 2), 1);  // an icon
  ASSERT_EQ(U16(committed, 4), 3);
  // Each entry starts with its width: bytes 6, 22 and 38.
  EXPECT_EQ(committed[6], 16);
  EXPECT_EQ(committed[6 + 16], 32);
  EXPECT_EQ(committed[6 + 32], 48);
}

TEST(ChartPictures, PreviewsOfEveryPictureAreWritten) {
  fs::path out = fs::temp_directory_path() / ("chartgen-preview-" + std::to_string(::getpid()));
  fs::create_directories(out);
  std::string dir = out.string();
  char arg0[] = "chartgen", arg1[] = "--preview";
  std::vector<char> arg2(dir.begin(), dir.end());
  arg2.push_back(0);
  char* argv[] = {arg0, arg1, arg2.data(), nullptr};
  ASSERT_EQ(chartgen_main(3, argv), 0);
  // the letters chart at 100 % and 200 %: 336 x 134 units at 1.5 and 3
  // pixels a unit, 24-bit
  Bmp small = LoadBmp(out / "letters-100.bmp"), large = LoadBmp(out / "letters-200.bmp");
  EXPECT_EQ(small.w, 504);
  EXPECT_EQ(small.h, 201);
  EXPECT_EQ(small.bits, 24);
  EXPECT_EQ(large.w, 1008);
  EXPECT_EQ(large.h, 402);
  for (const char* name : {"device", "functions", "numbers", "symbols", "info", "mouse", "toolbar"})
    EXPECT_GT(LoadBmp(out / (std::string(name) + "-100.bmp")).w, 0) << name;
  fs::remove_all(out);
}

}  // namespace
