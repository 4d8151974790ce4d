// Split chords in a practice lesson: keys of one chord pressed too far
// apart come out as two characters (the overlap split) or keys let go too
// soon as the keys down just before (the fast hit); the engine tells of
// both, and where the lesson's line wanted the whole chord, the score names
// the place, the keys in the order they went down with the time between
// them, and counts it. Chords the line wants as they came say nothing.
#include <string>

#include "learn_fixture.h"

namespace {

class Splits : public LearnTest {
 protected:
  void SetUp() override {
    LearnTest::SetUp();
    Begin(1, 1);  // English, US/UK, key set 1: F D S / J K L are A B C / D E F
    LearnBuildLessons(1, 1);
  }

 public:
  // PC keys of key set 1 by name, pressed or let go between two ticks.
  static void Keys(uint32_t message, const char* keys) {
    for (const char* k = keys; *k; ++k)
      if (*k != ' ') SimUserKey(message, static_cast<uint32_t>(*k));
  }
  // What the application got since the lesson started goes to the box.
  static void Box(uint32_t ms) { LearnPracticeInput(Text().c_str(), ms); }
  static LearnScore Score() {
    LearnScore s;
    LearnPracticeScore(&s);
    return s;
  }
};

struct Step {
  const char* down;  // keys pressed, then
  const char* up;    // keys let go, then
  int32_t ticks;     // ticks
};

TEST_F(Splits, AChordThatCameApartIsNamedAtItsPlaceWithItsKeysAndGaps) {
  struct Case {
    const char* name;
    const char* line;
    std::vector<Step> steps;
    const char* typed;
    int32_t at;  // the target character; -1: nothing to say
    const char* note;
  };
  // t is B+C+D: D S J; b is B: D; s is B+C: D S
  const Case cases[] = {
      {"three keys 60 ms apart: b then t",
       "tea",
       {{"D", "", 6}, {"S", "", 6}, {"J", "", 10}, {"", "DSJ", 3}},
       "bt",
       0,
       "t came as b then t: D, S, J 60 ms apart; press them together."},
      {"one key 100 ms before the others",
       "at",
       {{"F", "", 12}, {"", "F", 3}, {"D", "", 10}, {"SJ", "", 10}, {"", "DSJ", 3}},
       "abt",
       1,
       "t came as b then t: D 100 ms before S and J; press them together."},
      {"two keys, then the third 80 ms later: s then t",
       "tea",
       {{"DS", "", 8}, {"J", "", 10}, {"", "DSJ", 3}},
       "st",
       0,
       "t came as s then t: D and S 80 ms before J; press them together."},
      {"one at a time, unevenly: c then t",
       "tea",
       {{"S", "", 8}, {"D", "", 2}, {"J", "", 9}, {"", "DSJ", 3}},
       "ct",
       0,
       "t came as c then t: S 80 ms before D 20 ms before J; press them together."},
      {"a quick tap of two of the three keys",
       "tea",
       {{"DS", "", 3}, {"", "DS", 3}},
       "s",
       0,
       "t came as s: keys let go within 80 ms count as the keys down just before, D+S, J not "
       "down; press D+S+J together and hold them a moment longer."},
      {"b then t where the line has b then t",
       "bt",
       {{"D", "", 6}, {"S", "", 6}, {"J", "", 10}, {"", "DSJ", 3}},
       "bt",
       -1,
       ""},
      {"a quick tap the line wants", "s", {{"DS", "", 3}, {"", "DS", 3}}, "s", -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Begin(1, 1);
    ASSERT_EQ(LearnPracticeStartText(0, c.line), 1);
    uint32_t ms = 1000;
    for (const Step& s : c.steps) {
      Keys(kWmKeyDown, s.down);
      Keys(kWmKeyUp, s.up);
      Ticks(s.ticks);
      ms += static_cast<uint32_t>(s.ticks) * 10;
      Box(ms);
    }
    EXPECT_EQ(Text(), c.typed);
    const LearnScore s = Score();
    EXPECT_EQ(s.splitAt, c.at);
    EXPECT_EQ(std::string(s.splitNote), c.note);
    EXPECT_EQ(s.splits, c.at >= 0 ? 1 : 0);
  }
}

TEST_F(Splits, SplitsAreCountedByCharacterUnderTheirOwnHeading) {
  ASSERT_EQ(LearnPracticeStartText(0, "tat"), 1);
  uint32_t ms = 0;
  auto splitT = [&]() {
    Keys(kWmKeyDown, "D");
    Ticks(6);
    Keys(kWmKeyDown, "S");
    Ticks(6);
    Keys(kWmKeyDown, "J");
    Ticks(10);
    Keys(kWmKeyUp, "DSJ");
    Ticks(3);
    Box(ms += 500);
  };
  splitT();
  Keys(kWmKeyDown, "F");
  Ticks(12);
  Keys(kWmKeyUp, "F");
  Ticks(3);
  Box(ms += 500);
  splitT();
  EXPECT_EQ(Text(), "btabt");
  const LearnScore s = Score();
  EXPECT_EQ(s.splits, 2);
  EXPECT_EQ(s.splitAt, 2);
  ASSERT_EQ(s.nSplit, 1);
  EXPECT_EQ(std::string(s.split[0].text), "t");
  EXPECT_EQ(s.split[0].misses, 2);
  ASSERT_EQ(s.split[0].nChords, 1);
  EXPECT_EQ(s.split[0].chord[0].chord, 2 | 4 | 8);
  // each split is also a slip: a character too many before each t
  EXPECT_EQ(s.slips, 2);
  EXPECT_TRUE(s.complete);
  // a new round forgets them
  ASSERT_EQ(LearnPracticeStartText(0, "tat"), 1);
  EXPECT_EQ(Score().splits, 0);
  EXPECT_EQ(Score().splitAt, -1);
}

TEST_F(Splits, WithTheInfraredKeyboardTheKeysAreChordKeys) {
  // the serial keyboard's key states: the same engine, the keys named A to F
  ASSERT_EQ(LearnPracticeStartText(0, "tea"), 1);
  ComMode = 1;
  ChordSplit split{2, 2 | 4 | 8, {0, 22, 16, 10, 0, 0}, 10, 0};
  LearnChordSplit(split);
  LearnPracticeInput("bt", 100);  // what the engine typed for it
  ComMode = 0;
  LearnScore s;
  LearnPracticeScore(&s);
  EXPECT_EQ(std::string(s.splitNote),
            "t came as b then t: B, C, D 60 ms apart; press them together.");
}

TEST_F(Splits, NoLessonNoSplits) {
  ChordSplit split{2, 2 | 4 | 8, {0, 22, 16, 10, 0, 0}, 10, 0};
  LearnChordSplit(split);  // no lesson runs: nothing kept
  ASSERT_EQ(LearnPracticeStartText(0, "tea"), 1);
  LearnPracticeInput("bt", 100);
  EXPECT_EQ(Score().splits, 0);
}

}  // namespace
