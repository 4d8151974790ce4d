// Practice: the lessons built from the tables for each language and layout,
// target lines the user can type with chords, the score of what was typed,
// and the thresholds that open the next lesson.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "learn_fixture.h"

namespace {

using Practice = LearnTest;

// Copies the ids in table order. The result describes whatever LearnBuildLessons built last, so
// call it after the build under test.
std::vector<std::string> Ids() {
  std::vector<std::string> out;
  for (int32_t i = 0; i < LearnLessonCount; ++i) out.push_back(LearnLessons[i].id);
  return out;
}

// Looks a lesson up by its id, since positions shift with the language: a national lesson moves
// everything after the letters down by one. Returns -1 when the current table has no such lesson.
int32_t LessonIndex(const char* id) {
  for (int32_t i = 0; i < LearnLessonCount; ++i)
    if (std::strcmp(LearnLessons[i].id, id) == 0) return i;
  return -1;
}

std::string Target(int32_t lesson, int32_t round) {
  // One byte more than the longest target, for the terminating zero.
  char t[kLearnTargetMax + 1];
  LearnLessonTarget(lesson, round, t, sizeof t);
  return t;
}

TEST_F(Practice, LessonsGoFromTheLettersToTheQuickwords) {
  struct Case {
    int32_t language, pcKeyboard;
    std::vector<std::string> ids;
  };
  const std::vector<std::string> letters = {"letters-1", "letters-2", "letters-3", "letters-4",
                                            "letters-5", "letters-6", "letters-7"};
  // Puts the seven letter lessons in front of the given ids. It works on a copy, so the shared
  // list stays unchanged for the next case.
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> all = letters;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const Case cases[] = {
      {1, 1,
       with({"punctuation", "digits", "symbols-1", "symbols-2", "symbols-3", "words-en-1",
             "words-en-2", "words-en-3", "quickwords-en-1", "quickwords-en-2", "quickwords-en-3"})},
      {2, 2,
       with({"national", "punctuation", "digits", "symbols-1", "symbols-2", "symbols-3",
             "words-fi-1", "words-fi-2", "words-fi-3", "quickwords-fi-1", "quickwords-fi-2",
             "quickwords-fi-3"})},
      // German and Swedish have no Quickwords until a user file brings them.
      {4, 4,
       with({"national", "punctuation", "digits", "symbols-1", "symbols-2", "symbols-3",
             "words-de-1", "words-de-2", "words-de-3"})},
      {3, 2,
       with({"national", "punctuation", "digits", "symbols-1", "symbols-2", "symbols-3",
             "words-sv-1", "words-sv-2", "words-sv-3"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("language " + std::to_string(c.language));
    LearnBuildLessons(c.language, c.pcKeyboard);
    // The whole lists are compared, so a missing, extra or reordered lesson fails. The order
    // matters because passing a lesson opens the one after it.
    EXPECT_EQ(Ids(), c.ids);
  }
}

TEST_F(Practice, LetterLessonsTakeTheChartsFamiliesInTurn) {
  LearnBuildLessons(1, 1);
  const char* families[7] = {"abc", "def", "ghij", "klmn", "opqr", "stuv", "wxyz"};
  std::string known;
  for (int32_t g = 0; g < 7; ++g) {
    SCOPED_TRACE(families[g]);
    // Grows with each lesson: by the second one it is "abcdef", so a target may repeat earlier
    // letters but may not use a later family's.
    known += families[g];
    std::string title = "Letters";
    // Builds the expected title letter by letter, for example "Letters a b c" for the first
    // family.
    for (const char* p = families[g]; *p; ++p) title += std::string(" ") + *p;
    EXPECT_EQ(std::string(LearnLessons[g].title), title);
    for (int32_t round = 0; round < 5; ++round) {
      const std::string t = Target(g, round);
      EXPECT_GE(t.size(), 30u);
      EXPECT_EQ(t.find_first_not_of(known + " "), std::string::npos) << t;
      // Known letters alone are not enough: a round must hold at least one letter of the family
      // being taught.
      EXPECT_NE(t.find_first_of(families[g]), std::string::npos) << t;
      if (round > 0) {
        // Only neighbouring rounds are compared, so this does not demand that all five differ from
        // one another.
        EXPECT_NE(t, Target(g, round - 1));
      }
      EXPECT_EQ(t, Target(g, round)) << "a round is the same every time";
    }
  }
}

TEST_F(Practice, NationalLettersWhereOneChordTypesThem) {
  struct Case {
    int32_t language, pcKeyboard;
    const char* title;  // nullptr: no such lesson
  };
  const Case cases[] = {
      {2, 2, "Letters \xE5 \xE4 \xF6"},
      {3, 3, "Letters \xE5 \xE4 \xF6"},
      {4, 4, "Letters \xE4 \xF6 \xFC"},  // the German keys of the same chords
      {1, 2, nullptr},                   // English: those chords are word chords
      {2, 1, nullptr},                   // the US layout has no keys for them
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language * 10 + c.pcKeyboard);
    LearnBuildLessons(c.language, c.pcKeyboard);
    const int32_t i = LessonIndex("national");
    if (!c.title) {
      EXPECT_EQ(i, -1);
      // The index is -1 here, so there is no table entry whose title could be read.
      continue;
    }
    ASSERT_GE(i, 0);
    EXPECT_EQ(std::string(LearnLessons[i].title), c.title);
  }
}

TEST_F(Practice, SymbolLessonsHoldWhatTheLayoutTypes) {
  // Joins the characters taught by the symbol lessons of one setting. Each call rebuilds the
  // global table, so the text is collected into a string of its own; the US result stays usable
  // after the second build.
  auto symbols = [](int32_t language, int32_t pc) {
    LearnBuildLessons(language, pc);
    std::string all;
    for (int32_t i = 0; i < LearnLessonCount; ++i)
      if (LearnLessons[i].kind == kLessonSymbols) all += LearnLessons[i].teach;
    return all;
  };
  const std::string us = symbols(1, 1), fin = symbols(2, 2);
  EXPECT_EQ(us.find('$'), std::string::npos);  // Ctrl + Alt + 4 on US
  EXPECT_NE(fin.find('$'), std::string::npos);
  EXPECT_NE(fin.find('\x80'), std::string::npos);
  for (char c : {'#', '&', '+', '=', '(', ')', ':', ';'}) {
    EXPECT_NE(us.find(c), std::string::npos) << c;
    EXPECT_NE(fin.find(c), std::string::npos) << c;
  }
}

TEST_F(Practice, WordLessonsFollowTheFrequentWordsOfTheLanguage) {
  LearnBuildLessons(1, 1);
  // This refers into the global table. The Finnish build further down replaces the entries, so
  // neither this reference nor the next may be used after it.
  const LearnLesson& words = LearnLessons[LessonIndex("words-en-1")];
  ASSERT_GE(words.nWords, 5);
  // Only the first five words are pinned down here, while the Quickword lesson below must hold
  // exactly its eight words.
  EXPECT_EQ(std::vector<std::string>(words.words, words.words + 5),
            (std::vector<std::string>{"the", "of", "and", "to", "in"}));
  const LearnLesson& quick = LearnLessons[LessonIndex("quickwords-en-1")];
  EXPECT_EQ(std::vector<std::string>(quick.words, quick.words + quick.nWords),
            (std::vector<std::string>{"the", "of", "and", "to", "in", "is", "you", "that"}));

  LearnBuildLessons(2, 2);
  const LearnLesson& fi = LearnLessons[LessonIndex("quickwords-fi-1")];
  EXPECT_EQ(std::string(fi.words[0]), "ja");
  for (int32_t i = 0; i < fi.nWords; ++i) {
    LearnResult r;
    ASSERT_EQ(LearnLookupWord(fi.words[i], 2, 2, &r), 1);
    // Either kind sends the word as a unit. A spelled word would have no place in a Quickword
    // lesson.
    EXPECT_TRUE(r.kind == kLearnQuickword || r.kind == kLearnWordChord) << fi.words[i];
  }
}

// Every target line of every lesson, typed as the lookup says (the letters
// of its words, or their Quickwords), arrives in the application as it is.
TEST_F(Practice, EveryTargetLineTypedWithItsChordsArrivesAsItIs) {
  // Pairs of language and keyboard layout. They include mixed ones, such as language 1 on layout
  // 2, because the lessons depend on both values.
  const int32_t settings[][2] = {{1, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 4}};
  for (const auto& s : settings) {
    LearnBuildLessons(s[0], s[1]);
    for (int32_t lesson = 0; lesson < LearnLessonCount; ++lesson) {
      for (int32_t round = 0; round < 3; ++round) {
        const std::string t = Target(lesson, round);
        SCOPED_TRACE(std::string(LearnLessons[lesson].id) + " round " + std::to_string(round) +
                     ": " + t);
        ASSERT_FALSE(t.empty());
        ASSERT_LE(t.size(), static_cast<size_t>(kLearnTargetMax));
        // Started anew for each target, because the text compared at the end must be this line
        // alone.
        Begin(s[0], s[1]);
        const bool quick = LearnLessons[lesson].kind == kLessonQuickwords;
        size_t i = 0;
        while (i < t.size()) {
          size_t end = t.find(' ', i);
          // The last word may have no space after it, and then it runs to the end of the target.
          if (end == std::string::npos) end = t.size();
          const std::string word = t.substr(i, end - i);
          if (quick) {
            // The word's Quickword or word chord types it and its space.
            LearnResult r;
            ASSERT_EQ(LearnLookupWord(word.c_str(), s[0], s[1], &r), 1) << word;
            EXPECT_NE(r.kind, kLearnSpelled) << word;
            // The sequence brings its own space, so a Quickword target has to end with one. For
            // "then yourself " the word starts are 0 and 5, and the next start, 14, equals the
            // size and ends the loop.
            Play(r.seq);
          } else {
            for (char c : word) {
              LearnResult one;
              // Targets hold one byte per character. Without the cast, a national letter would
              // become a negative number where char is signed.
              ASSERT_EQ(LearnLookupChar(static_cast<uint8_t>(c), s[0], s[1], &one), 1) << c;
              Play(one.seq);
            }
          }
          // Spelled words get their space from this separate chord, but only where the target has
          // one. A Quickword has already typed it.
          if (!quick && end < t.size()) One(50);
          i = end + 1;
        }
        // The target is converted to UTF-8 first, because the typed text is compared in that form.
        EXPECT_EQ(TextOn(s[1]), Utf8(t));
      }
    }
  }
}

// Every chord a lesson's lines need is brought in by it or a lesson before
// it: its own characters, and the keys and modes it shows as new the first
// time they are needed.
TEST_F(Practice, EveryChordALessonNeedsIsShownWhereItFirstAppears) {
  struct Case {
    int32_t language, pcKeyboard;
  };
  for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{4, 4}}) {
    SCOPED_TRACE("language " + std::to_string(c.language));
    LearnBuildLessons(c.language, c.pcKeyboard);
    std::vector<int32_t> shown;  // references of the chords shown so far
    std::vector<std::string> firstNeeds;
    for (int32_t i = 0; i < LearnLessonCount; ++i) {
      const LearnLesson& l = LearnLessons[i];
      SCOPED_TRACE(l.id);
      LearnResult r;
      std::string needs;
      for (int32_t k = 0; k < l.nNeeds; ++k) {
        char name[16];
        LearnRefLabel(l.needs[k].ref, c.language, c.pcKeyboard, name);
        needs += std::string(needs.empty() ? "" : " ") + name;
        EXPECT_EQ(std::count(shown.begin(), shown.end(), l.needs[k].ref), 0)
            << name << " was shown before";
        shown.push_back(l.needs[k].ref);
      }
      firstNeeds.push_back(needs);
      for (const char* t = l.teach; *t; ++t) {
        ASSERT_TRUE(LearnLookupChar(static_cast<uint8_t>(*t), c.language, c.pcKeyboard, &r));
        for (int32_t k = 0; k < r.seq.n; ++k) shown.push_back(r.seq.step[k].ref);
      }
      if (l.kind == kLessonQuickwords) continue;  // their words' chords are shown
      std::string lines = Target(i, 0) + Target(i, 1) + (i == 0 ? "\n" : "");
      for (char ch : lines) {
        ASSERT_TRUE(LearnLookupChar(static_cast<uint8_t>(ch), c.language, c.pcKeyboard, &r));
        for (int32_t k = 0; k < r.seq.n; ++k)
          EXPECT_NE(std::count(shown.begin(), shown.end(), r.seq.step[k].ref), 0)
              << "'" << ch << "' needs chord " << int(r.seq.step[k].chord) << " not shown yet";
      }
    }
    // the first lesson brings in Enter, for the next round; capitals SHIFT,
    // the digits 123, the symbols SYMB
    EXPECT_EQ(firstNeeds[0], "Enter");
    EXPECT_EQ(firstNeeds[LessonIndex("punctuation")], "SHIFT");
    EXPECT_EQ(firstNeeds[LessonIndex("digits")], "123");
    EXPECT_EQ(firstNeeds[LessonIndex("symbols-1")].substr(0, 4), "SYMB");
  }
}

// --------------------------------------------------------------- scoring
struct Typing {
  std::string text;
  // A 32-bit clock value that may wrap. From 0xFFFFFC18 to 0 is 1000 ms, as one of the cases below
  // checks.
  uint32_t ms;
};

std::string Marks(const LearnScore& s) {
  std::string out;
  for (int32_t i = 0; i < s.length; ++i) out += ".=x~-"[s.mark[i]];
  return out;
}

// The line as the window shows it (extra characters among the target's)
// and a mark under each: = right, x wrong, ~ corrected, - missing, + extra,
// . not typed yet.
std::string Shown(const LearnScore& s) {
  std::string out;
  for (int32_t i = 0; i < s.nCells; ++i) out += s.cell[i].ch;
  return out;
}
std::string CellMarks(const LearnScore& s) {
  std::string out;
  for (int32_t i = 0; i < s.nCells; ++i) out += ".=x~-+"[s.cell[i].mark];
  return out;
}

// Types a text into the box a character at a time, one a second.
std::vector<Typing> Typed(const std::string& text) {
  std::vector<Typing> out;
  for (size_t i = 1; i <= text.size(); ++i)
    out.push_back({text.substr(0, i), static_cast<uint32_t>(i * 1000)});
  return out;
}

TEST_F(Practice, TheTypedLineIsAlignedWithTheTargetSoASlipMarksItsPlaceOnly) {
  LearnBuildLessons(1, 1);
  struct Case {
    const char* name;
    std::vector<Typing> typing;
    const char* shown;  // the line with the extra characters among it
    const char* marks;
    int32_t slips, accuracy;
    bool complete;
  };
  const std::string target = "abc abc";
  // clang-format off
  const Case cases[] = {
      {"all right", Typed("abc abc"), "abc abc", "=======", 0, 100, true},
      {"an extra character", Typed("abxc abc"), "abxc abc", "==+=====", 1, 85, true},
      {"a character left out", Typed("ab abc"), "abc abc", "==-====", 1, 85, true},
      {"two swapped", Typed("acb abc"), "abc abc", "=xx====", 1, 85, true},
      {"a wrong one", Typed("axc abc"), "abc abc", "=x=====", 1, 85, true},
      {"extra at the start", Typed("xabc abc"), "xabc abc", "+=======", 1, 85, true},
      {"left out at the start", Typed("bc abc"), "abc abc", "-======", 1, 85, true},
      {"swapped at the start", Typed("bac abc"), "abc abc", "xx=====", 1, 85, true},
      {"extra at the end", Typed("abc abxc"), "abc abxc", "======+=", 1, 85, true},
      {"left out at the end", Typed("abc ac"), "abc abc", "=====-=", 1, 85, true},
      {"swapped at the end", Typed("abc acb"), "abc abc", "=====xx", 1, 85, false},
      {"wrong at the end", Typed("abc abx"), "abc abc", "======x", 1, 85, false},
      {"two slips apart", Typed("xabc acbc"), "xabc acbc", "+=====+==", 2, 71, true},
      {"a slip put right", {{"a", 0}, {"ax", 500}, {"a", 700}, {"ab", 1000}}, "abc abc", "=~.....", 1, 50, false},
      {"half of it", Typed("abc"), "abc abc", "===....", 0, 100, false},
      {"a blank after the end", Typed("abc abc "), "abc abc", "=======", 0, 100, true},
      {"deleted again", {{"a", 0}, {"ab", 1000}, {"a", 1500}, {"", 1600}}, "abc abc", ".......", 0, 100, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(LearnPracticeStartText(0, target.c_str()), 1);
    for (const Typing& t : c.typing) LearnPracticeInput(t.text.c_str(), t.ms);
    LearnScore s;
    LearnPracticeScore(&s);
    EXPECT_EQ(Shown(s), c.shown);
    EXPECT_EQ(CellMarks(s), c.marks);
    EXPECT_EQ(s.slips, c.slips);
    EXPECT_EQ(s.accuracy, c.accuracy);
    EXPECT_EQ(s.complete, c.complete);
  }
}

TEST_F(Practice, SpeedCountsTheRightCharactersFromTheFirstToTheLast) {
  LearnBuildLessons(1, 1);
  struct Case {
    const char* name;
    std::vector<Typing> typing;
    const char* marks;  // of the target's characters
    int32_t accuracy, cpm;
  };
  // clang-format off
  const Case cases[] = {
      {"all right", {{"c", 0}, {"ca", 1000}, {"cab", 2000}}, "===", 100, 60},
      {"a slip put right", {{"c", 0}, {"cx", 500}, {"c", 700}, {"ca", 1000}, {"cab", 2000}}, "=~=", 66, 60},
      {"a slip left", {{"c", 0}, {"cx", 1000}, {"cxb", 2000}}, "=x=", 66, 30},
      {"half of it", {{"c", 0}, {"ca", 500}}, "==.", 100, 120},
      {"a character too many after the end", {{"c", 0}, {"ca", 1000}, {"cab", 2000}, {"cabb", 2100}}, "===", 66, 60},
      {"pasted at once", {{"cab", 5000}}, "===", 100, 0},
      {"across the clock's wrap", {{"c", 0xFFFFFC18u}, {"ca", 0u}, {"cab", 0x000003E8u}}, "===", 100, 60},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(LearnPracticeStartText(0, "cab"), 1);
    for (const Typing& t : c.typing) LearnPracticeInput(t.text.c_str(), t.ms);
    LearnScore s;
    LearnPracticeScore(&s);
    EXPECT_EQ(Marks(s), c.marks);
    EXPECT_EQ(s.accuracy, c.accuracy);
    EXPECT_EQ(s.cpm, c.cpm);
    EXPECT_EQ(s.wpm, c.cpm / 5);
  }
}

// The characters the most missed list blames, with their misses: "b 1".
std::string Missed(const LearnScore& s) {
  std::string out;
  for (int32_t i = 0; i < s.nTrouble; ++i) {
    if (s.trouble[i].misses == 0) continue;
    if (!out.empty()) out += ", ";
    out += std::string(s.trouble[i].text) + " " + std::to_string(s.trouble[i].misses);
  }
  return out;
}

// A character too many is no chord of the line: it is a slip of the line
// (accuracy), but it blames the character after it (a Space typed right)
// no more than any other; a doubled one blames the character it repeats.
// A slip in a character's place blames that character.
TEST_F(Practice, ACharacterTooManyBlamesTheCharacterItRepeatsOrNone) {
  LearnBuildLessons(1, 1);
  struct Case {
    const char* name;
    std::vector<Typing> typing;
    const char* missed;
    int32_t slips;
  };
  // clang-format off
  const Case cases[] = {
      {"another letter before a Space", Typed("cabx ca"), "", 1},
      {"another letter at the start", Typed("xcab ca"), "", 1},
      {"a letter doubled before a Space", Typed("cabb ca"), "b 1", 1},
      {"a doubled first letter", Typed("ccab ca"), "c 1", 1},
      {"a wrong letter, at its place", Typed("cxb ca"), "a 1", 1},
      // taken back while it stood in the Space's place (marked wrong there):
      // it was typed for the Space
      {"a letter for the Space taken back", {{"cab", 1000}, {"cabx", 2000}, {"cab", 3000}, {"cab ca", 4000}}, "  1", 1},
      {"a Space left out", Typed("cabca"), "  1", 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(LearnPracticeStartText(0, "cab ca"), 1);
    for (const Typing& t : c.typing) LearnPracticeInput(t.text.c_str(), t.ms);
    LearnScore s;
    LearnPracticeScore(&s);
    EXPECT_EQ(Missed(s), c.missed);
    EXPECT_EQ(s.slips, c.slips);
  }
}

TEST_F(Practice, TheMostMissedAndSlowestChordsAreNamedWithTheirKeys) {
  LearnBuildLessons(1, 1);
  ASSERT_EQ(LearnPracticeStartText(0, "abcab"), 1);
  // b typed wrong twice at first; c slow.
  const Typing typing[] = {{"a", 0},        {"ax", 300},    {"a", 400},
                           {"ab", 500},     {"abc", 3500},  {"abca", 3800},
                           {"abcax", 4000}, {"abca", 4100}, {"abcab", 4300}};
  for (const Typing& t : typing) LearnPracticeInput(t.text.c_str(), t.ms);
  LearnScore s;
  LearnPracticeScore(&s);
  ASSERT_EQ(s.nTrouble, 3);
  EXPECT_EQ(std::string(s.trouble[0].text), "b");
  EXPECT_EQ(s.trouble[0].misses, 2);
  ASSERT_EQ(s.trouble[0].nChords, 1);
  EXPECT_EQ(s.trouble[0].chord[0].chord, 2);  // B
  EXPECT_EQ(std::string(s.trouble[1].text), "c");
  EXPECT_EQ(s.trouble[1].avgMs, 3000);
  EXPECT_EQ(s.trouble[1].chord[0].chord, 4);  // C
  EXPECT_EQ(std::string(s.trouble[2].text), "a");
  EXPECT_EQ(s.trouble[2].avgMs, 300);

  // A capital and a digit: their chords, the plane chord and SHIFT included.
  ASSERT_EQ(LearnPracticeStartText(0, "A1"), 1);
  LearnPracticeInput("B", 0);
  LearnPracticeInput("", 100);
  LearnPracticeInput("A", 200);
  LearnPracticeInput("A1", 900);
  LearnPracticeScore(&s);
  ASSERT_EQ(s.nTrouble, 2);
  EXPECT_EQ(std::string(s.trouble[0].text), "A");
  ASSERT_EQ(s.trouble[0].nChords, 2);
  EXPECT_EQ(s.trouble[0].chord[0].chord, 18);  // SHIFT
  EXPECT_EQ(s.trouble[0].chord[1].chord, 1);
  EXPECT_EQ(std::string(s.trouble[1].text), "1");
  EXPECT_EQ(s.trouble[1].chord[0].chord, 63);  // 123
  EXPECT_EQ(s.trouble[1].avgMs, 700);
}

TEST_F(Practice, AQuickwordLessonJudgesWordsAndCountsTheQuickwords) {
  LearnBuildLessons(1, 1);
  const int32_t lesson = LessonIndex("quickwords-en-1");
  ASSERT_EQ(LearnPracticeStartText(lesson, "then yourself "), 1);
  // The word sender types each word at once, a character at a time.
  std::string box;
  uint32_t ms = 0;
  for (const char* word : {"then ", "yourself "}) {
    ms += 1500;
    // Reported before the word's characters reach the box, so the scorer knows of the Quickword
    // when it judges the word.
    LearnTypedQuickword(word[0] == 't' ? 690 : 2);
    for (const char* p = word; *p; ++p) {
      box += *p;
      // All characters of a word carry the same time, so the pause before the word is what gets
      // measured: 3000 - 1500 = 1500 ms for "yourself".
      LearnPracticeInput(box.c_str(), ms);
    }
  }
  LearnScore s;
  LearnPracticeScore(&s);
  EXPECT_TRUE(s.complete);
  EXPECT_EQ(s.words, 2);
  EXPECT_EQ(s.quickwords, 2);
  ASSERT_GE(s.nTrouble, 1);
  EXPECT_EQ(std::string(s.trouble[0].text), "yourself");
  EXPECT_EQ(s.trouble[0].avgMs, 1500);
  ASSERT_EQ(s.trouble[0].nChords, 2);
  EXPECT_EQ(s.trouble[0].chord[0].chord, 34);  // full stop (B+F), rolled into b
  // Tested as a bit, so other flags may be set on the same step.
  EXPECT_TRUE(s.trouble[0].chord[0].flags & kStepRolled);
  EXPECT_EQ(s.trouble[0].chord[1].chord, 2);
}

// Types a target evenly: one character every `ms` milliseconds, and with
// slipEvery set, a wrong character first (taken back at once) at the
// positions 3, 3 + slipEvery, ...
void TypeEvenly(const std::string& target, uint32_t ms, size_t slipEvery = 0) {
  std::string box;
  uint32_t now = 1000;
  for (size_t i = 0; i < target.size(); ++i) {
    // Zero switches slips off and also keeps the remainder from dividing by zero. A value must
    // exceed 3 to have any effect: 8 gives slips at 3, 11 and 19 in 26 characters, and 26 gives
    // just one.
    if (slipEvery && i % slipEvery == 3) {
      LearnPracticeInput((box + '#').c_str(), now);
      // Same time as the slip, so a slip costs accuracy but no speed.
      LearnPracticeInput(box.c_str(), now);
    }
    box += target[i];
    LearnPracticeInput(box.c_str(), now);
    now += ms;
  }
}

TEST_F(Practice, ALessonPassedAtItsAccuracyAndSpeedOpensTheNext) {
  LearnBuildLessons(1, 1);
  ASSERT_EQ(LearnLessons[0].minAccuracy, 90);
  ASSERT_EQ(LearnLessons[0].minCpm, 40);
  EXPECT_EQ(LearnLessonOpen(0), 1);
  EXPECT_EQ(LearnLessonOpen(1), 0);
  struct Case {
    const char* name;
    uint32_t msPerChar;
    size_t slipEvery;
    bool passed;
  };
  // The cases share one progress record, so the failing ones come first: lesson 1 must still be
  // closed after each of them.
  const Case cases[] = {
      {"too slow", 2000, 0, false},                       // 30 characters a minute
      {"three slips in 26 are too many", 500, 8, false},  // 88 percent
      {"one slip is not", 1000, 26, true},                // 96 percent, 60 a minute
  };
  const std::string target = "abc cab bac acb bca cba ab";  // 26 characters
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(LearnPracticeStartText(0, target.c_str()), 1);
    TypeEvenly(target, c.msPerChar, c.slipEvery);
    LearnScore s;
    EXPECT_EQ(LearnPracticeFinish(&s), c.passed ? 1 : 0);
    EXPECT_EQ(s.passed, c.passed);
    // Finishing ends the practice, so every case has to start its own.
    EXPECT_EQ(LearnPracticeLesson, -1);
    EXPECT_EQ(LearnLessonOpen(1), c.passed ? 1 : 0);
  }
  const LearnProgress* p = LearnFindProgress("letters-1");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->tries, 3);
  EXPECT_EQ(p->passed, 1);
  // The best values are kept separately and also from failed tries: 120 comes from the try with
  // three slips, at 500 ms a character.
  EXPECT_EQ(p->bestCpm, 120);
  EXPECT_EQ(p->bestAccuracy, 100);  // the slow one
  // After the id come passed, tries, best speed and best accuracy, in that order.
  EXPECT_EQ(ReadFile(kProgressFileName), "vexa-practice 1\r\nletters-1 1 3 120 100\r\nend 1\r\n");
}

TEST_F(Practice, AQuickwordLessonIsPassedOnlyWithQuickwords) {
  LearnBuildLessons(1, 1);
  const int32_t lesson = LessonIndex("quickwords-en-1");
  // Both runs type the same text at the same pace, and only the reported Quickwords differ. The
  // run without them comes first and must fail despite full accuracy and enough speed.
  for (bool quick : {false, true}) {
    SCOPED_TRACE(quick);
    ASSERT_EQ(LearnPracticeStartText(lesson, "then yourself "), 1);
    if (quick) {
      LearnTypedQuickword(690);
      LearnTypedQuickword(2);
    }
    TypeEvenly("then yourself ", 100);
    LearnScore s;
    LearnPracticeScore(&s);
    EXPECT_EQ(s.accuracy, 100);
    EXPECT_GE(s.cpm, 90);
    EXPECT_EQ(s.passed, quick);
  }
}

TEST_F(Practice, NoLessonNoScore) {
  LearnBuildLessons(1, 1);
  EXPECT_EQ(LearnPracticeStart(-1, 0), 0);
  // The count itself is already one past the last valid index.
  EXPECT_EQ(LearnPracticeStart(LearnLessonCount, 0), 0);
  // One character over the limit is refused, not shortened.
  EXPECT_EQ(LearnPracticeStartText(0, std::string(kLearnTargetMax + 1, 'a').c_str()), 0);
  EXPECT_EQ(LearnPracticeStartText(0, ""), 0);
  LearnPracticeInput("abc", 0);  // nothing runs: ignored
  LearnScore s;
  LearnPracticeScore(&s);
  // With nothing running, the score is still filled in, with length 0, so the caller never reads
  // an unset result.
  EXPECT_EQ(s.length, 0);
  EXPECT_EQ(LearnPracticeFinish(&s), 0);
  // A finish without a running practice must not write a progress file.
  EXPECT_FALSE(Exists(kProgressFileName));
}

}  // namespace
