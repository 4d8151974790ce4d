// The speed test: a minute of the language's frequent words in lines, the
// result in characters and words a minute and accuracy, what a slip costs,
// the best test of each language in the progress file (in lines an older
// program reads and writes back as they are), and a test ended early that
// leaves no result.
#include <cstdio>
#include <cstring>
#include <string>

#include "learn_fixture.h"

namespace {

using SpeedTest = LearnTest;

// The user types into the speed test's box, a character every `ms` from
// `*now` on, as the test's lines say, until the clock passes `until`; the
// box starts again from what the test leaves in it after each line.
// `slip`: a character typed after the third one of every line, not taken
// back. Returns the characters typed.
int32_t TypeLines(uint32_t* now, uint32_t ms, uint32_t until, char slip = 0) {
  std::string box;
  int32_t typed = 0;
  LearnSpeed s;
  LearnSpeedState(&s, *now);
  std::string line = s.line;
  size_t at = 0;
  while (*now < until) {
    if (slip && at == 3 && box.size() == 3) box += slip;
    box += line[at++];
    ++typed;
    char rest[256];
    if (LearnSpeedInput(box.c_str(), *now, rest, sizeof rest)) {
      box = rest;
      LearnSpeedState(&s, *now);
      line = s.line;
      at = 0;
    }
    LearnSpeedTick(*now);
    *now += ms;
  }
  LearnSpeedTick(*now);
  return typed;
}

TEST_F(SpeedTest, LinesOfTheLanguagesFrequentWordsEachEndingWithItsBlank) {
  for (int32_t language : {1, 2}) {
    SCOPED_TRACE(language);
    ASSERT_EQ(LearnSpeedStart(language, language), 1);
    LearnSpeed s;
    LearnSpeedState(&s, 0);
    EXPECT_TRUE(s.running);
    EXPECT_FALSE(s.started);
    EXPECT_EQ(s.msLeft, 60000);
    for (const char* line : {s.line, s.next}) {
      const std::string l = line;
      EXPECT_GE(l.size(), 10u) << l;
      EXPECT_LE(l.size(), 40u) << l;
      EXPECT_EQ(l.back(), ' ');
      EXPECT_EQ(l.find("  "), std::string::npos);
      // each word is one the lookup types letter by letter (or as its
      // Quickword)
      size_t start = 0;
      while (start < l.size()) {
        const size_t end = l.find(' ', start);
        LearnResult r;
        EXPECT_TRUE(LearnLookupWord(l.substr(start, end - start).c_str(), language, language, &r))
            << l.substr(start, end - start);
        start = end + 1;
      }
    }
    EXPECT_NE(std::string(s.line), std::string(s.next));
  }
}

TEST_F(SpeedTest, AMinuteTypedRightGivesItsSpeedAndIsKept) {
  ASSERT_EQ(LearnSpeedStart(1, 1), 1);
  uint32_t now = 5000;
  // 200 ms a character: 300 characters in the minute (the first at 5000,
  // the last before 65000), 60 words of five
  const int32_t typed = TypeLines(&now, 200, 5000 + 61000);
  EXPECT_GT(typed, 300);
  LearnSpeed s;
  LearnSpeedState(&s, now);
  EXPECT_TRUE(s.finished);
  EXPECT_EQ(s.msLeft, 0);
  EXPECT_EQ(s.chars, 300);
  EXPECT_EQ(s.cpm, 300);
  EXPECT_EQ(s.wpm, 60);
  EXPECT_EQ(s.accuracy, 100);
  EXPECT_GE(s.lineNo, 7);
  EXPECT_GT(s.words, 40);
  EXPECT_TRUE(s.best);
  EXPECT_EQ(ReadFile(kProgressFileName), "vexa-practice 1\r\nspeed-en 0 1 300 100\r\nend 1\r\n");
  // typing on after the minute changes nothing
  char rest[64];
  EXPECT_EQ(LearnSpeedInput("the ", now + 100, rest, sizeof rest), 0);
  LearnSpeedState(&s, now + 100);
  EXPECT_EQ(s.chars, 300);
}

TEST_F(SpeedTest, ASlipCostsItsWordAndTheAccuracyNotTheLine) {
  // the same test (the same lines: no test taken before either) typed right,
  // and with one letter too many in every line
  LearnSpeed clean, slipped;
  for (char slip : {'\0', 'q'}) {
    std::remove(kProgressFileName);
    LearnReadProgress();
    ASSERT_EQ(LearnSpeedStart(1, 1), 1);
    uint32_t now = 0;
    TypeLines(&now, 200, 61000, slip);
    LearnSpeedState(slip ? &slipped : &clean, now);
  }
  ASSERT_TRUE(slipped.finished);
  EXPECT_EQ(slipped.lineNo, clean.lineNo);
  // the extra q costs the accuracy and the word it stands in, no more: the
  // characters after it are right
  const int32_t lines = slipped.lineNo + 1;  // the last one begun too
  EXPECT_EQ(clean.slips, 0);
  EXPECT_EQ(slipped.slips, lines);
  EXPECT_EQ(slipped.accuracy, (slipped.tried - lines) * 100 / slipped.tried);
  EXPECT_GE(slipped.accuracy, 95);
  EXPECT_EQ(slipped.chars, clean.chars);
  EXPECT_EQ(slipped.words, clean.words - lines);
}

TEST_F(SpeedTest, TheBestTestOfEachLanguageIsKeptWithItsAccuracy) {
  struct Taken {
    int32_t language;
    uint32_t ms;
    char slip;
    bool best;
  };
  const Taken tests[] = {
      {1, 300, 0, true},    // 200 a minute, the first English test
      {1, 200, 'q', true},  // faster with slips: the most characters count
      {1, 400, 0, false},   // slower
      {2, 400, 0, true},    // Finnish has its own
  };
  for (const Taken& t : tests) {
    ASSERT_EQ(LearnSpeedStart(t.language, t.language), 1);
    uint32_t now = 0;
    TypeLines(&now, t.ms, 61000, t.slip);
    LearnSpeed s;
    LearnSpeedState(&s, now);
    EXPECT_EQ(s.best, t.best);
  }
  const LearnProgress* en = LearnSpeedBest(1);
  ASSERT_NE(en, nullptr);
  EXPECT_EQ(en->tries, 3);
  EXPECT_GT(en->bestCpm, 280);
  EXPECT_LT(en->bestAccuracy, 100);
  const LearnProgress* fi = LearnSpeedBest(2);
  ASSERT_NE(fi, nullptr);
  EXPECT_EQ(fi->tries, 1);
  EXPECT_EQ(fi->bestCpm, 150);
  EXPECT_EQ(fi->bestAccuracy, 100);
  EXPECT_EQ(LearnSpeedBest(4), nullptr);
  // the file as an older program reads it: every line a lesson line it
  // keeps and writes back (it knows no such lesson)
  LearnReadProgress();
  EXPECT_EQ(LearnProgressCount, 2);
  EXPECT_EQ(std::string(LearnProgressList[0].id), "speed-en");
  EXPECT_EQ(LearnLessonOpen(1), 0);
}

TEST_F(SpeedTest, EndedBeforeTheMinuteThereIsNoResult) {
  ASSERT_EQ(LearnSpeedStart(1, 1), 1);
  uint32_t now = 0;
  TypeLines(&now, 200, 20000);
  LearnSpeedStop();
  EXPECT_EQ(LearnSpeedTick(70000), 0);
  LearnSpeed s;
  LearnSpeedState(&s, 70000);
  EXPECT_FALSE(s.running);
  EXPECT_FALSE(Exists(kProgressFileName));
  EXPECT_EQ(LearnSpeedBest(1), nullptr);
  char rest[16];
  EXPECT_EQ(LearnSpeedInput("abc", 70000, rest, sizeof rest), 0);
}

TEST_F(SpeedTest, TheClockStartsAtTheFirstCharacter) {
  ASSERT_EQ(LearnSpeedStart(1, 1), 1);
  EXPECT_EQ(LearnSpeedTick(100000), 0);  // nothing typed: no minute runs
  LearnSpeed s;
  LearnSpeedState(&s, 100000);
  std::string first(1, s.line[0]);
  char rest[16];
  LearnSpeedInput(first.c_str(), 100000, rest, sizeof rest);
  LearnSpeedState(&s, 130000);
  EXPECT_TRUE(s.started);
  EXPECT_EQ(s.msLeft, 30000);
  EXPECT_EQ(s.cpm, 2);  // one character in 30 seconds
  EXPECT_EQ(LearnSpeedTick(159999), 0);
  EXPECT_EQ(LearnSpeedTick(160000), 1);
  LearnSpeedState(&s, 160000);
  EXPECT_TRUE(s.finished);
  EXPECT_EQ(s.cpm, 1);
}

TEST_F(SpeedTest, AQuickwordTypesItsWordAndBlankAtOnce) {
  ASSERT_EQ(LearnSpeedStart(1, 1), 1);
  LearnSpeed s;
  LearnSpeedState(&s, 0);
  const std::string line = s.line, next = s.next;
  // the whole line and the next one's first word arrive in one change
  const std::string more = next.substr(0, next.find(' ') + 1);
  char rest[64];
  EXPECT_EQ(LearnSpeedInput((line + more).c_str(), 1000, rest, sizeof rest), 1);
  EXPECT_EQ(std::string(rest), more);
  LearnSpeedState(&s, 1000);
  EXPECT_EQ(std::string(s.line), next);
  EXPECT_EQ(s.lineNo, 1);
  EXPECT_EQ(s.chars, static_cast<int32_t>(line.size() + more.size()));
}

}  // namespace
