// Test fixture for the learning aids: the program as window creation leaves
// it (tables built in a temporary working directory, hook in place), the
// learning aids' index built, and the chords of a lookup answer typed
// through the interpreter as chord recognition hands them on.
#pragma once

#include <string>

#include "learn/learn.h"
#include "learn/options.h"
#include "quickword_fixture.h"

class LearnTest : public QuickwordTest {
 protected:
  void SetUp() override {
    QuickwordTest::SetUp();
    ResetLearnState();
    LearnBuildIndex();
  }

 public:
  static bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

  // The start state of a language and layout. The learning aids start over
  // with the rest of the program; the index and the lessons are built again
  // as they were.
  static void Begin(int32_t language, int32_t pcKeyboard) {
    const int32_t lessonLanguage = LearnLessonLanguage(), lessonKeyboard = LearnLessonPcKeyboard();
    Start(language, pcKeyboard);
    LearnBuildIndex();
    if (lessonLanguage != 0) LearnBuildLessons(lessonLanguage, lessonKeyboard);
    LearnHintsOn = 0;
  }

  // What the application shows on the system layout a PC keyboard setting
  // names: US/UK, FIN/SWE, German; for "follow the layout", the focused
  // window's.
  static std::string TextOn(int32_t pcKeyboard) {
    if (pcKeyboard == kPCkeyboardFollow) return SimTypedText(SimFocusedLayout());
    return SimTypedText(pcKeyboard == 4                      ? SimLayout::DE
                        : pcKeyboard == 2 || pcKeyboard == 3 ? SimLayout::FIN
                                                             : SimLayout::US);
  }

  // Types the chords of a sequence: each chord a stretch of its own, a
  // rolled pair one stretch with both.
  static void Play(const LearnSeq& seq) {
    for (int32_t i = 0; i < seq.n; ++i) {
      const LearnStep& s = seq.step[i];
      if ((s.flags & kStepRolled) && i + 1 < seq.n) {
        Pair(gCharRef[s.chord], gCharRef[seq.step[i + 1].chord]);
        ++i;
      } else {
        One(gCharRef[s.chord]);
      }
    }
  }

  // The chords of a sequence as key letters, a rolled pair joined by ~:
  // "A+C+E~C+F" for then, "A+B+C+D+E+F A A+B+C+D+E+F" for the digit 1.
  static std::string Chords(const LearnSeq& seq) {
    std::string out;
    for (int32_t i = 0; i < seq.n; ++i) {
      char keys[12];
      LearnChordKeys(seq.step[i].chord, keys);
      out += keys;
      if (i + 1 < seq.n) out += (seq.step[i].flags & kStepRolled) ? "~" : " ";
    }
    return out;
  }

  // cp1252 text as UTF-8, as the simulated application shows it.
  static std::string Utf8(const std::string& cp1252) { return SimUtf8(cp1252.c_str()); }
};
