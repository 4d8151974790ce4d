// Hints while typing: a word typed letter by letter that has a Quickword or
// word chord in the current language gets its hint at its end; a word
// typed the quick way, or hinted three times, rests for fifty words.
#include <string>
#include <vector>

#include "learn_fixture.h"

namespace {

class Hints : public LearnTest {
 protected:
  void SetUp() override {
    LearnTest::SetUp();
    Language = 1;
    PCkeyboard = 2;
    LearnHintsOn = 1;
  }

  // Feeds the references of a text as the output path does: letters, the
  // word chords' references as "<the>", Backspace as "\b", space, and
  // punctuation. Returns the hint lines made on the way.
  static std::vector<std::string> Type(const std::string& text) {
    std::vector<std::string> hints;
    for (size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      int32_t ref = 0;
      // clang-format off
      if (c >= 'a' && c <= 'z') ref = c - 'a' + 1;
      else if (c == ' ') ref = 50;
      else if (c == '\b') ref = 46;
      else if (c == '.') ref = 31;
      else if (c == ',') ref = 32;
      else if (c == '\'') ref = 36;
      else if (c == '\n') ref = 54;
      else if (c == '^') ref = 188;  // SHIFT
      else if (c == '@') ref = 62;   // Ctrl
      else if (c == '<') ref = 47;   // Left
      else if (c == '\x1B') ref = 56;  // Esc
      else if (c == '1') ref = 64;   // the digit, from the numbers plane
      else if (c == '\xE4') ref = 29;
      // clang-format on
      else if (c == '{') {
        const size_t end = text.find('}', i);
        const std::string word = text.substr(i + 1, end - i - 1);
        i = end;
        for (int32_t r : {27, 28, 29, 30, 39, 41})
          if (word == (r == 27   ? "th"
                       : r == 28 ? "that"
                       : r == 29 ? "the"
                       : r == 30 ? "of"
                       : r == 39 ? "and"
                                 : "to"))
            ref = r;
      }
      EXPECT_NE(ref, 0) << "no reference for " << c;
      if (LearnTypedRef(ref)) {
        char line[128];
        LearnFormatHint(LearnHintShown, line, sizeof line);
        hints.push_back(line);
      }
    }
    return hints;
  }
  static std::vector<std::string> None() { return {}; }
};

TEST_F(Hints, AWordWithAQuickwordGetsItsHintWhenItEnds) {
  struct Case {
    int32_t language;
    const char* typed;
    std::vector<std::string> hints;
  };
  const Case cases[] = {
      {1, "then ", {"Quickword \"then\": the (A+C+E), then Down (C+F)"}},
      {1, "then.", {"Quickword \"then\": the (A+C+E), then Down (C+F)"}},
      {1, "then\n", {"Quickword \"then\": the (A+C+E), then Down (C+F)"}},
      {1, "^then ", {"Quickword \"then\": the (A+C+E), then Down (C+F)"}},  // a capital
      {1, "the ", {"Word chord \"the\": A+C+E"}},
      {1, "yourself ", {"Quickword \"yourself\": . (B+F), then b (B)"}},
      {1, "don't ", {"Quickword \"don't\": Up (A+D), then d (D)"}},
      {1, "hello green ", {}},
      {1, "a ", {}},  // one letter: nothing to gain
      {1, "xthen ", {}},
      {1,
       "{th}en ",
       {"Quickword \"then\": the (A+C+E), then Down (C+F)"}},  // th as a word chord runs on
      {1, "thne\b\ben ", {"Quickword \"then\": the (A+C+E), then Down (C+F)"}},
      {1, "then\b\b\bhe ", {"Word chord \"the\": A+C+E"}},
      {2, "mutta ", {"Quickword \"mutta\": ' (B+D), then m (B+E+F)"}},
      {2, "hyv\xE4 ", {"Quickword \"hyv\xE4\": h (A+D+E), then ' (B+D)"}},
      {2, "then ", {}},  // not a Finnish word
      {1,
       "then then ",
       {"Quickword \"then\": the (A+C+E), then Down (C+F)",
        "Quickword \"then\": the (A+C+E), then Down (C+F)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ResetLearnState();
    LearnHintsOn = 1;
    Language = c.language;
    EXPECT_EQ(Type(c.typed), c.hints);
  }
}

TEST_F(Hints, LettersAfterAShortcutOrACursorMoveAreNoWord) {
  struct Case {
    const char* typed;
    size_t hints;
  };
  const Case cases[] = {
      {"@then ", 0},       // Ctrl and a letter: a shortcut
      {"<then ", 0},       // typed somewhere inside a text
      {"<then then ", 1},  // the next word is a word again
      {"\bthen ", 0},      // Backspace into the word before
      {"1then ", 0},       // a token with a digit is no word
      {"then1 then ", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ResetLearnState();
    LearnHintsOn = 1;
    EXPECT_EQ(Type(c.typed).size(), c.hints);
  }
}

TEST_F(Hints, EscEndsNoWordAndSpoilsTheNextNone) {
  struct Case {
    const char* typed;
    size_t hints;
  };
  const Case cases[] = {
      {"\x1Bthen ", 1},       // right after Esc, as after a blank
      {"\x1B\x1Bthen ", 1},   // Esc twice
      {"then\x1B then ", 1},  // the letters before Esc are not hinted
      {"the\x1Bn ", 0},       // nor joined to those after it
      {"<\x1Bthen ", 1},      // after a cursor move, Esc starts the word afresh
      {"then \x1Bthen ", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ResetLearnState();
    LearnHintsOn = 1;
    EXPECT_EQ(Type(c.typed).size(), c.hints);
  }
}

TEST_F(Hints, KeysOfTheStatesThatMakeThemNoLettersAreNoWord) {
  struct Case {
    const char* name;
    uint8_t* state;
  };
  const Case cases[] = {
      {"Ctrl", &gCtrl}, {"Alt", &gAlt}, {"AltGr", &gAltGr}, {"F1-F12 mode", &gFUNC}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetLearnState();
    LearnHintsOn = 1;
    *c.state = 1;
    Type("t");  // a shortcut or a function key
    *c.state = 0;
    EXPECT_TRUE(Type("hen ").empty());
    EXPECT_EQ(Type("then ").size(), 1u);
  }
  // In the mouse mode chords move the pointer.
  gMouseMode = 1;
  EXPECT_TRUE(Type("then ").empty());
  gMouseMode = 0;
  EXPECT_EQ(Type("then ").size(), 1u);
}

TEST_F(Hints, AWordTypedAsAQuickwordRestsForFiftyWords) {
  LearnResult then;
  ASSERT_EQ(LearnLookupWord("then", 1, 2, &then), 1);
  struct Case {
    int32_t between;  // other words typed between the Quickword and the word
    size_t hints;
  };
  for (const Case& c : {Case{0, 0}, Case{10, 0}, Case{49, 0}, Case{50, 1}, Case{80, 1}}) {
    SCOPED_TRACE(c.between);
    ResetLearnState();
    LearnHintsOn = 1;
    LearnTypedQuickword(then.slot);
    for (int32_t i = 0; i < c.between; ++i) Type("dog ");
    EXPECT_EQ(Type("then ").size(), c.hints);
  }
  // A word chord used for its word: the same rest.
  ResetLearnState();
  LearnHintsOn = 1;
  Type("{the}");
  EXPECT_TRUE(Type("the ").empty());
}

TEST_F(Hints, AWordHintedThreeTimesRestsForFiftyWords) {
  EXPECT_EQ(Type("then then then then ").size(), 3u);
  for (int32_t i = 0; i < 48; ++i) Type("dog ");
  EXPECT_TRUE(Type("then ").empty());  // the fiftieth word after the third hint
  EXPECT_EQ(Type("then ").size(), 1u);
  // Another word is hinted all the while.
  EXPECT_EQ(Type("then then yourself ").size(), 3u);
}

TEST_F(Hints, ThreeHintsWithOtherWordsBetweenRestTheWordToo) {
  EXPECT_EQ(Type("then dog then dog cat then ").size(), 3u);
  EXPECT_TRUE(Type("then ").empty());
}

TEST_F(Hints, OtherLanguagesQuickwordsDoNotRestThisOnes) {
  // Slot 218 is "took" in English and "mutta" in Finnish.
  Language = 2;
  LearnTypedQuickword(218);
  EXPECT_TRUE(Type("mutta ").empty());
  Language = 1;
  EXPECT_EQ(Type("took ").size(), 1u);
}

TEST_F(Hints, NothingWhileTheOptionIsOff) {
  LearnHintsOn = 0;
  EXPECT_TRUE(Type("then the yourself ").empty());
  EXPECT_EQ(LearnHintShown.serial, 0u);
  LearnHintsOn = 1;
  EXPECT_EQ(Type("then ").size(), 1u);
  EXPECT_EQ(LearnHintShown.serial, 1u);
  EXPECT_EQ(std::string(LearnHintShown.word.text), "then");
  EXPECT_EQ(LearnHintShown.word.slot, 690);
}

TEST_F(Hints, AWordLongerThanAnyOfTheTablesIsNoWord) {
  EXPECT_TRUE(Type(std::string(200, 'a') + " then ").size() == 1u);
}

TEST_F(Hints, TheHintLineFitsTheCallersBuffer) {
  Type("yourself ");
  char small[12];
  const int32_t n = LearnFormatHint(LearnHintShown, small, sizeof small);
  EXPECT_EQ(n, 11);
  EXPECT_EQ(std::string(small), "Quickword \"");
}

}  // namespace
