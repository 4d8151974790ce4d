// The notification-area icon's pictures and the sounds, as tools/trayicons
// makes them (the committed files are compared with its output by the
// generated.* tests): a picture of its own for each state at every size
// Windows asks for, each standing out on a light and on a dark taskbar with
// a sign that stands out on it, and the sounds rising for on, falling for
// off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "output/chart.h"

#define main trayicons_main
#include "tools/trayicons/trayicons.cpp"
#undef main

namespace {

using trayicons::Image;
using trayicons::Rgba;
using trayicons::State;

constexpr State kStates[] = {State::kOn, State::kOff, State::kMouse, State::kNoInput};
const char* const kStateNames[] = {"on", "off", "mouse", "no input"};

struct Rgb {
  double r, g, b;
};

// The picture laid over a background, as the taskbar shows it.
Rgb Over(const Rgba& p, const Rgb& bg) {
  const double a = p.a / 255.0;
  return {p.r * a + bg.r * (1 - a), p.g * a + bg.g * (1 - a), p.b * a + bg.b * (1 - a)};
}

// Relative luminance and the contrast ratio of two colours (as the web's
// accessibility guidelines define them: 1 the same, 21 black on white).
double Luminance(const Rgb& c) {
  auto lin = [](double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
double Contrast(const Rgb& a, const Rgb& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
Rgb Solid(const Rgba& p) { return {double(p.r), double(p.g), double(p.b)}; }

// The colours of the opaque pixels, most frequent first: the fill, then
// the sign.
std::vector<Rgba> ColoursByCount(const Image& img) {
  std::map<uint32_t, int> count;
  for (const Rgba& p : img.px)
    if (p.a == 255) ++count[uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b];
  std::vector<std::pair<int, uint32_t>> byCount;
  for (const auto& [rgb, n] : count) byCount.emplace_back(n, rgb);
  std::sort(byCount.rbegin(), byCount.rend());
  std::vector<Rgba> out;
  for (const auto& e : byCount)
    out.push_back({uint8_t(e.second >> 16), uint8_t(e.second >> 8), uint8_t(e.second), 255});
  return out;
}

TEST(TrayPictures, EveryStateHasAPictureOfItsOwnAtEverySize) {
  const Rgb grey = {128, 128, 128};
  for (int size : trayicons::kSizes) {
    SCOPED_TRACE(size);
    std::vector<Image> images;
    for (State s : kStates) images.push_back(trayicons::Draw(s, size));
    for (size_t a = 0; a < images.size(); ++a)
      for (size_t b = a + 1; b < images.size(); ++b) {
        SCOPED_TRACE(std::string(kStateNames[a]) + " against " + kStateNames[b]);
        // pixels that differ plainly, seen on the same background
        size_t differ = 0;
        for (size_t k = 0; k < images[a].px.size(); ++k) {
          const Rgb x = Over(images[a].px[k], grey), y = Over(images[b].px[k], grey);
          if (std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b) > 90) ++differ;
        }
        EXPECT_GT(differ * 2, images[a].px.size()) << differ << " pixels differ";
      }
  }
}

TEST(TrayPictures, EachStandsOutOnALightAndADarkTaskbarAndItsSignOnIt) {
  // the taskbars of Windows 10 and 11, light and dark
  const Rgb taskbars[] = {{243, 243, 243}, {238, 238, 238}, {32, 32, 32}, {16, 16, 16}};
  for (size_t s = 0; s < 4; ++s)
    for (int size : trayicons::kSizes) {
      SCOPED_TRACE(std::string(kStateNames[s]) + " at " + std::to_string(size));
      const Image img = trayicons::Draw(kStates[s], size);
      const std::vector<Rgba> colours = ColoursByCount(img);
      ASSERT_GE(colours.size(), 2u);
      // the rim: the pixel at the middle of each edge
      const Rgba& rim = img.px[size_t(size / 2) * size_t(size)];
      ASSERT_EQ(rim.a, 255);
      for (const Rgb& bar : taskbars) {
        // the outline against a light bar, or the body against a dark one
        const double seen = std::max(Contrast(Solid(rim), bar), Contrast(Solid(colours[0]), bar));
        EXPECT_GE(seen, 2.5) << "taskbar " << bar.r;
      }
      // the sign: the lightest of the frequent colours
      Rgb sign = Solid(colours[1]);
      for (size_t k = 1; k < std::min<size_t>(colours.size(), 4); ++k)
        if (Luminance(Solid(colours[k])) > Luminance(sign)) sign = Solid(colours[k]);
      EXPECT_GE(Contrast(sign, Solid(colours[0])), 3.0);
      // corners are left out: the key cap is round
      EXPECT_EQ(img.px[0].a, 0);
    }
}

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
  return uint16_t(b[at] | (b[at + 1] << 8));
}

TEST(TrayPictures, IconFilesHoldEverySizeAs32BitImagesWithAlpha) {
  for (State s : kStates) {
    const std::vector<uint8_t> ico = trayicons::IconFile(s);
    ASSERT_GE(ico.size(), 6u);
    EXPECT_EQ(U16(ico, 2), 1);  // an icon
    const size_t n = U16(ico, 4);
    ASSERT_EQ(n, std::size(trayicons::kSizes));
    for (size_t k = 0; k < n; ++k) {
      const size_t entry = 6 + 16 * k;
      const int size = trayicons::kSizes[k];
      SCOPED_TRACE(size);
      EXPECT_EQ(ico[entry], size);
      EXPECT_EQ(U16(ico, entry + 6), 32);
      const uint32_t bytes = U32(ico, entry + 8), at = U32(ico, entry + 12);
      ASSERT_LE(size_t(at) + bytes, ico.size());
      EXPECT_EQ(U32(ico, at + 4), uint32_t(size));
      EXPECT_EQ(U32(ico, at + 8), uint32_t(size * 2));  // colour and mask
      EXPECT_EQ(U16(ico, at + 14), 32);
      const uint32_t maskRow = (uint32_t(size) + 31) / 32 * 4;
      EXPECT_EQ(bytes, 40 + uint32_t(size * size) * 4 + maskRow * uint32_t(size));
    }
  }
}

// How often a wave crosses zero upwards in its samples [from, to).
int Crossings(const std::vector<int16_t>& pcm, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from + 1; i < to; ++i)
    if (pcm[i - 1] < 0 && pcm[i] >= 0) ++n;
  return n;
}

TEST(TraySounds, OnRisesOffFallsBothShortAndSoft) {
  struct Case {
    const char* name;
    std::vector<int16_t> pcm;
    bool rising;
  };
  const Case cases[] = {{"on", trayicons::Tones(660, 880), true},
                        {"off", trayicons::Tones(880, 660), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t n = c.pcm.size();
    EXPECT_LE(n, size_t(trayicons::kRate / 10));  // at most a tenth of a second
    const int first = Crossings(c.pcm, 0, n / 2), second = Crossings(c.pcm, n / 2, n);
    // 45 ms of 660 Hz is about 30 waves, of 880 Hz about 40
    EXPECT_EQ(first < second, c.rising) << first << " then " << second;
    EXPECT_NEAR(std::min(first, second), 30, 2);
    EXPECT_NEAR(std::max(first, second), 40, 2);
    int peak = 0;
    for (int16_t v : c.pcm) peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 3000);
    EXPECT_LE(peak, trayicons::kVolume);
    // it starts and ends in silence: no click
    EXPECT_LT(std::abs(int(c.pcm.front())), 50);
    EXPECT_LT(std::abs(int(c.pcm.back())), 50);
    const std::vector<uint8_t> wav = trayicons::WaveFile(c.pcm);
    ASSERT_EQ(wav.size(), 44 + 2 * n);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(U16(wav, 20), 1);  // PCM
    EXPECT_EQ(U16(wav, 22), 1);  // mono
    EXPECT_EQ(U32(wav, 24), trayicons::kRate);
    EXPECT_EQ(U16(wav, 34), 16);  // bits
    EXPECT_EQ(U32(wav, 40), 2 * n);
  }
}

// The light of the device in the main window takes the colour of the
// icon's key cap for each state, so the window and the icon agree.
TEST(TrayPictures, TheDevicesLightTakesTheIconsColourOfEachState) {
  const int32_t lights[] = {kTrayChordsOn, kTrayChordsOff, kTrayMouseMode, kTrayNoInput};
  static ChartList list;
  std::vector<uint32_t> seen;
  for (size_t s = 0; s < 4; ++s) {
    SCOPED_TRACE(kStateNames[s]);
    ASSERT_TRUE(ChartLayout(kPictureDevice, 504, 201, nullptr, &list, lights[s]));
    std::vector<uint32_t> px(size_t{504} * 201);
    ChartRaster(list, px.data());
    const uint32_t light =
        px[static_cast<size_t>(list.lightY) * 504u + static_cast<size_t>(list.lightX)];
    const Rgba fill = trayicons::LookOf(kStates[s]).fill;
    EXPECT_EQ(light, uint32_t(fill.r) << 16 | uint32_t(fill.g) << 8 | fill.b);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), light), 0) << "the same as another state";
    seen.push_back(light);
  }
}

}  // namespace
