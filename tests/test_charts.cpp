// The pictures the program draws: every chord a chart shows is the chord the
// table gives its label, at any size and with or without the PC keys; the
// dots are round with smooth edges at every size; a picture keeps its
// proportions in any area and stays inside it; texts do not run into each
// other; a chart that names a reference no chord gives is not drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "output/chart.h"
#include "tables/refs.h"
#include "tables/tables.h"

namespace {

constexpr uint32_t kKeyOn = 0x1830A0;
constexpr uint32_t kWhite = 0xFFFFFF;

class Charts : public ::testing::Test {
 protected:
  void SetUp() override {
    SetChordTable();
    SetKeyTables();
  }
  void TearDown() override { SetChordTable(); }
  static ChartList list;
};
ChartList Charts::list;

// The chords drawn, in the order the chart draws them: each is six key
// discs of one radius (the chord's key size at this scale), a filled one a
// key of the chord.
std::vector<int32_t> DrawnChords(const ChartList& l, float keyRadius) {
  std::vector<int32_t> chords;
  int32_t chord = 0, keys = 0;
  for (int32_t i = 0; i < l.shapeCount; ++i) {
    const ChartShape& s = l.shapes[i];
    if (s.kind != kShapeDisc || std::fabs(s.r - keyRadius) > 0.01f) continue;
    if (s.colour != kKeyOn && s.colour != kWhite) continue;
    if (s.colour == kKeyOn) chord |= 1 << keys;
    if (++keys == 6) {
      chords.push_back(chord);
      chord = keys = 0;
    }
  }
  return chords;
}

size_t Keys(int32_t chord, char* out, size_t cap) {
  return static_cast<size_t>(std::snprintf(out, cap, "K%d", static_cast<int>(chord)));
}

int32_t ChordOf(int32_t ref) {
  for (int32_t v = 1; v < 64; ++v)
    if (gCharRef[v] == ref) return v;
  return 0;
}

TEST_F(Charts, LettersAndDigitsShowTheTablesChordsAtEverySize) {
  const float scales[] = {1.0f, 1.5f, 2.25f, 3.0f};
  for (float k : scales)
    for (ChartKeysLabel keys : {static_cast<ChartKeysLabel>(nullptr), &Keys}) {
      SCOPED_TRACE("scale " + std::to_string(k) + (keys ? " with keys" : ""));
      float uw, uh;
      ChartUnits(kPictureLetters, keys != nullptr, &uw, &uh);
      ASSERT_TRUE(ChartLayout(kPictureLetters, static_cast<int32_t>(uw * k),
                              static_cast<int32_t>(uh * k), keys, &list));
      std::vector<int32_t> chords = DrawnChords(list, 3.5f * list.scale);
      ASSERT_GE(chords.size(), 32u);
      // a to z, then . , ? ! ' -
      for (int32_t letter = 0; letter < 26; ++letter)
        EXPECT_EQ(gCharRef[chords[static_cast<size_t>(letter)]], letter + 1)
            << static_cast<char>('a' + letter);
      const int32_t punct[] = {31, 32, 34, 33, 36, 35};
      for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(gCharRef[chords[static_cast<size_t>(26 + i)]], punct[i]);
      // a to f are the single keys A to F
      for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(chords[static_cast<size_t>(i)], 1 << i);

      ChartUnits(kPictureNumbers, keys != nullptr, &uw, &uh);
      ASSERT_TRUE(ChartLayout(kPictureNumbers, static_cast<int32_t>(uw * k),
                              static_cast<int32_t>(uh * k), keys, &list));
      chords = DrawnChords(list, 3.5f * list.scale);
      ASSERT_GE(chords.size(), 10u);
      const char digits[] = "1234567890";
      for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(gCharRef[chords[i]] + 63, AscToVEXA[static_cast<unsigned char>(digits[i])])
            << digits[i];
    }
}

TEST_F(Charts, EachChordHasItsKeysUnderItWhenAsked) {
  for (int32_t picture : {kPictureLetters, kPictureNumbers, kPictureSymbols, kPictureFunctions}) {
    SCOPED_TRACE(picture);
    float uw, uh;
    ChartUnits(picture, true, &uw, &uh);
    ASSERT_TRUE(ChartLayout(picture, static_cast<int32_t>(uw * 2), static_cast<int32_t>(uh * 2),
                            &Keys, &list));
    const float r = (picture == kPictureFunctions ? 4.5f : 3.5f) * list.scale;
    // every chord's first key disc, and the keys texts
    int32_t keysSeen = 0;
    for (int32_t i = 0; i < list.shapeCount; ++i) {
      const ChartShape& s = list.shapes[i];
      if (s.kind != kShapeDisc || std::fabs(s.r - r) > 0.01f) continue;
      if (s.colour != kKeyOn && s.colour != kWhite) continue;
      ++keysSeen;
    }
    const std::vector<int32_t> chords = DrawnChords(list, r);
    ASSERT_EQ(static_cast<int32_t>(chords.size()) * 6, keysSeen);
    // each chord's label: below the chord's lowest dots, across its dots
    size_t found = 0;
    for (int32_t t = 0; t < list.textCount; ++t) {
      const PlatPictureText& text = list.texts[t];
      if (text.text[0] != 'K') continue;
      ++found;
      EXPECT_GT(text.h, 0);
      EXPECT_LE(text.y + text.h, list.height);
    }
    EXPECT_EQ(found, chords.size());
    // without the keys there are none
    ASSERT_TRUE(ChartLayout(picture, static_cast<int32_t>(uw * 2), static_cast<int32_t>(uh * 2),
                            nullptr, &list));
    for (int32_t t = 0; t < list.textCount; ++t) EXPECT_NE(list.texts[t].text[0], 'K');
  }
}

TEST_F(Charts, DotsAreRoundWithSmoothEdges) {
  for (float k : {1.0f, 1.5f, 3.0f, 4.0f}) {
    SCOPED_TRACE(k);
    const int32_t w = static_cast<int32_t>(336 * k), h = static_cast<int32_t>(134 * k);
    ASSERT_TRUE(ChartLayout(kPictureLetters, w, h, nullptr, &list));
    std::vector<uint32_t> px(static_cast<size_t>(w) * static_cast<size_t>(h));
    ChartRaster(list, px.data());
    // the first key of a's chord: a filled dot
    const ChartShape* dot = nullptr;
    for (int32_t i = 0; i < list.shapeCount && !dot; ++i)
      if (list.shapes[i].kind == kShapeDisc && list.shapes[i].colour == kKeyOn)
        dot = &list.shapes[i];
    ASSERT_NE(dot, nullptr);
    const int x0 = static_cast<int>(dot->x - dot->r) - 2,
              x1 = static_cast<int>(dot->x + dot->r) + 2;
    const int y0 = static_cast<int>(dot->y - dot->r) - 2,
              y1 = static_cast<int>(dot->y + dot->r) + 2;
    // the paper beside the dot, in the gap towards the next cell's
    const uint32_t around = px[static_cast<size_t>(dot->y) * w + x0];
    int left = x1, right = x0, top = y1, bottom = y0, edge = 0;
    float covered = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        // the pixels of this dot only: its neighbours are a unit away
        const float dx = static_cast<float>(x) + 0.5f - dot->x,
                    dy = static_cast<float>(y) + 0.5f - dot->y;
        if (std::sqrt(dx * dx + dy * dy) > dot->r + 0.75f) continue;
        const uint32_t p = px[static_cast<size_t>(y) * w + x];
        if (p == around) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        // the share of the dot's blue in the pixel, from its red channel
        const int paperRed = static_cast<int>(around >> 16), red = static_cast<int>(p >> 16);
        covered += static_cast<float>(paperRed - red) / static_cast<float>(paperRed - 0x18);
        if (p != kKeyOn) ++edge;
      }
    // as wide as high, the area of a circle of its radius, and pixels of
    // the edge between the dot's colour and the paper's
    EXPECT_LE(std::abs((right - left) - (bottom - top)), 1);
    const float area = 3.14159f * dot->r * dot->r;
    EXPECT_NEAR(covered, area, area * 0.04f + 1.0f);
    EXPECT_GT(edge, 4);
  }
}

TEST_F(Charts, PicturesKeepTheirProportionsInsideAnyArea) {
  struct Area {
    int32_t w, h;
  };
  const Area areas[] = {{504, 201}, {1008, 402}, {900, 201}, {504, 500}, {100, 40}};
  const int32_t pictures[] = {kPictureDevice,    kPictureLetters, kPictureNumbers, kPictureSymbols,
                              kPictureFunctions, kPictureMouse,   kPictureInfo};
  for (const Area& a : areas)
    for (int32_t picture : pictures) {
      SCOPED_TRACE(std::to_string(picture) + " in " + std::to_string(a.w) + "x" +
                   std::to_string(a.h));
      ASSERT_TRUE(ChartLayout(picture, a.w, a.h, nullptr, &list));
      EXPECT_FALSE(list.full);
      float uw, uh;
      ChartUnits(picture, false, &uw, &uh);
      EXPECT_FLOAT_EQ(list.scale,
                      std::min(static_cast<float>(a.w) / uw, static_cast<float>(a.h) / uh));
      // centred across, at the top
      EXPECT_NEAR(list.left, (static_cast<float>(a.w) - uw * list.scale) / 2, 1.0f);
      for (int32_t i = 0; i < list.shapeCount; ++i) {
        const ChartShape& s = list.shapes[i];
        const bool centred = s.kind == kShapeDisc || s.kind == kShapeRing;
        const float l = centred ? s.x - s.r : std::min(s.x, s.kind == kShapeLine ? s.x2 : s.x);
        const float r =
            centred ? s.x + s.r : (s.kind == kShapeLine ? std::max(s.x, s.x2) : s.x + s.w);
        const float b =
            centred ? s.y + s.r : (s.kind == kShapeLine ? std::max(s.y, s.y2) : s.y + s.h);
        EXPECT_GE(l, list.left - 1.0f) << i;
        EXPECT_LE(r, list.left + uw * list.scale + 1.0f) << i;
        EXPECT_LE(b, uh * list.scale + 1.0f) << i;
      }
      for (int32_t i = 0; i < list.textCount; ++i) {
        const PlatPictureText& t = list.texts[i];
        EXPECT_GE(t.x, static_cast<int32_t>(list.left) - 2) << t.text;
        EXPECT_LE(t.x + t.w, static_cast<int32_t>(list.left + uw * list.scale) + 2) << t.text;
        EXPECT_LE(t.y + t.h, static_cast<int32_t>(uh * list.scale) + 2) << t.text;
      }
      // the area beside or under the picture is its background
      std::vector<uint32_t> px(static_cast<size_t>(a.w) * static_cast<size_t>(a.h));
      ChartRaster(list, px.data());
      if (uh * list.scale < static_cast<float>(a.h - 1)) {
        EXPECT_EQ(px[static_cast<size_t>(a.h - 1) * a.w + a.w / 2], list.background);
      }
      if (list.left >= 1) {
        EXPECT_EQ(px[static_cast<size_t>(a.h / 2) * a.w], list.background);
        EXPECT_EQ(px[static_cast<size_t>(a.h / 2) * a.w + a.w - 1], list.background);
      }
    }
}

TEST_F(Charts, TextsDoNotRunIntoEachOther) {
  for (int32_t picture : {kPictureDevice, kPictureLetters, kPictureNumbers, kPictureSymbols,
                          kPictureFunctions, kPictureMouse, kPictureInfo})
    for (ChartKeysLabel keys : {static_cast<ChartKeysLabel>(nullptr), &Keys}) {
      SCOPED_TRACE(std::to_string(picture) + (keys ? " with keys" : ""));
      float uw, uh;
      ChartUnits(picture, keys != nullptr, &uw, &uh);
      ASSERT_TRUE(ChartLayout(picture, static_cast<int32_t>(uw * 1.5f),
                              static_cast<int32_t>(uh * 1.5f), keys, &list));
      for (int32_t i = 0; i < list.textCount; ++i)
        for (int32_t j = i + 1; j < list.textCount; ++j) {
          const PlatPictureText &a = list.texts[i], &b = list.texts[j];
          const bool apart =
              a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
          EXPECT_TRUE(apart) << '"' << a.text << "\" and \"" << b.text << '"';
        }
    }
}

// Key set 1's names, joined as the learning windows join them: A B C are
// F D S, D E F are J K L.
size_t KeySet1(int32_t chord, char* out, size_t cap) {
  std::string s;
  for (int32_t k = 0; k < 6; ++k)
    if (chord & (1 << k)) s += std::string(s.empty() ? "" : "+") + "FDSJKL"[k];
  return static_cast<size_t>(std::snprintf(out, cap, "%s", s.c_str()));
}

// Keys with long names (a user's choice of keypad keys): "Num1+Num2".
size_t LongNames(int32_t chord, char* out, size_t cap) {
  std::string s;
  for (int32_t k = 0; k < 6; ++k)
    if (chord & (1 << k)) s += (s.empty() ? "Num" : "+Num") + std::to_string(k + 1);
  return static_cast<size_t>(std::snprintf(out, cap, "%s", s.c_str()));
}

constexpr uint32_t kKeysInk = 0x2A5A2A;

// The keys texts of a chart at `k` pixels a unit, in the order drawn.
std::vector<PlatPictureText> KeysTextsOf(int32_t picture, float k, ChartKeysLabel keys,
                                         ChartList& list) {
  float uw, uh;
  ChartUnits(picture, true, &uw, &uh);
  std::vector<PlatPictureText> texts;
  if (!ChartLayout(picture, static_cast<int32_t>(uw * k), static_cast<int32_t>(uh * k), keys,
                   &list))
    return texts;
  for (int32_t t = 0; t < list.textCount; ++t)
    if (list.texts[t].colour == kKeysInk) texts.push_back(list.texts[t]);
  return texts;
}

TEST_F(Charts, KeysUnderTheChordsAreShortEnoughToReadInTheirBoxes) {
  // At 100 % (504 pixels for 336 units) and 200 %: the system's font sets a
  // capital or a plus sign in about 0.6 of its size, a small letter in less
  // than half of it; a label wider than its box is set smaller, and below three
  // quarters of its size it is too small to read (an i, an l or a space
  // take less than a third).
  for (float k : {1.5f, 3.0f})
    for (int32_t picture :
         {kPictureLetters, kPictureNumbers, kPictureSymbols, kPictureFunctions, kPictureMouse}) {
      SCOPED_TRACE("picture " + std::to_string(picture) + " at " + std::to_string(k));
      const std::vector<PlatPictureText> texts = KeysTextsOf(picture, k, &KeySet1, list);
      ASSERT_FALSE(texts.empty());
      for (const PlatPictureText& t : texts) {
        float em = 0;
        for (const char* p = t.text; *p; ++p)
          em += std::string("il ").find(*p) != std::string::npos ? 0.3f
                : (*p >= 'a' && *p <= 'z')                       ? 0.45f
                                                                 : 0.58f;
        EXPECT_LE(em * static_cast<float>(t.size), static_cast<float>(t.w) * 4 / 3)
            << '"' << t.text << "\" in " << t.w << " pixels";
      }
    }
}

TEST_F(Charts, KeysTooLongForTheirBoxAreShortenedTheWayTheReaderTakesThemIn) {
  // the numbers chart at 100 %: its first cells are the digits 1 to 0, then
  // # * + and the arrows; the last row 123 and ABC
  ASSERT_EQ(ChordOf(ref::kNumbers), 63);
  std::vector<PlatPictureText> texts = KeysTextsOf(kPictureNumbers, 1.5f, &KeySet1, list);
  std::vector<std::string> shown;
  for (const PlatPictureText& t : texts) shown.emplace_back(t.text);
  ASSERT_GE(shown.size(), 20u);
  // 1 is F alone, 7 is F+J+K as the learning windows write it
  EXPECT_EQ(shown[0], "F");
  EXPECT_EQ(shown[6], "F+J+K");
  // the chord of all six keys, under 123 and ABC: "all six"
  EXPECT_EQ(shown[shown.size() - 2], "all six");
  EXPECT_EQ(shown.back(), "all six");
  // four keys beside an arrow: the keys run together, in the same order
  bool joined = false;
  for (const std::string& s : shown) joined = joined || s == "FDSJ";
  EXPECT_TRUE(joined);
  // keys of longer names keep their plus signs (set smaller where they must)
  texts = KeysTextsOf(kPictureNumbers, 1.5f, &LongNames, list);
  ASSERT_GE(texts.size(), 20u);
  EXPECT_STREQ(texts[0].text, "Num1");
  EXPECT_STREQ(texts[texts.size() - 1].text, "all six");
  bool plus = false;
  for (const PlatPictureText& t : texts)
    plus = plus || std::string(t.text) == "Num1+Num2+Num3+Num4";
  EXPECT_TRUE(plus);
}

TEST_F(Charts, AChartNamingAReferenceNoChordGivesIsNotDrawn) {
  // the letter a loses its chord
  const int32_t chord = ChordOf(1);
  ASSERT_NE(chord, 0);
  gCharRef[chord] = 0;
  EXPECT_FALSE(ChartLayout(kPictureLetters, 504, 201, nullptr, &list));
  EXPECT_EQ(list.shapeCount, 0);
  EXPECT_EQ(list.textCount, 0);
  // the mouse chart's Move keys are the single keys too
  EXPECT_FALSE(ChartLayout(kPictureMouse, 504, 201, nullptr, &list));
  // the pictures without chords are drawn as ever
  EXPECT_TRUE(ChartLayout(kPictureDevice, 504, 201, nullptr, &list));
  EXPECT_TRUE(ChartLayout(kPictureInfo, 504, 201, nullptr, &list));
  EXPECT_FALSE(ChartLayout(7, 504, 201, nullptr, &list));
}

TEST_F(Charts, TheDevicesDisplayLiesWhereTheDevicePictureDrawsIt) {
  for (int32_t w : {336, 504, 1008}) {
    const int32_t h = w * 134 / 336;
    ASSERT_TRUE(ChartLayout(kPictureDevice, w, h, nullptr, &list));
    const PlatRect d = ChartDisplayPlace(w, h);
    EXPECT_EQ(d.x, list.displayX);
    EXPECT_EQ(d.y, list.displayY);
    // the display's glass: a rectangle of the picture's at that place
    bool found = false;
    for (int32_t i = 0; i < list.shapeCount; ++i) {
      const ChartShape& s = list.shapes[i];
      if (s.kind == kShapeRect && s.x <= static_cast<float>(d.x) &&
          s.y <= static_cast<float>(d.y) && s.x + s.w >= static_cast<float>(d.x + d.w) &&
          s.y + s.h >= static_cast<float>(d.y + d.h) && s.w < static_cast<float>(w) / 2)
        found = true;
    }
    EXPECT_TRUE(found) << w;
  }
}

}  // namespace
