// The learning aids allocate nothing once the index is built: neither the
// hint tracking on the output path nor the lookup, the lessons or the
// practice scoring. Global operator new is counted while they run.
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "alloc_count.h"
#include "learn_fixture.h"

namespace {

using LearnAllocation = LearnTest;

TEST_F(LearnAllocation, CounterSeesAllocations) {
  countAllocations = true;
  std::string* s = new std::string(100, 'x');
  countAllocations = false;
  delete s;
  EXPECT_GT(allocations, 0u);
  allocations = 0;
}

TEST_F(LearnAllocation, HintsLookupLessonsAndScoringAllocateNothing) {
  static LearnResult results[32];
  static LearnScore score;
  char line[128];
  LearnHintsOn = 1;
  Language = 1;
  allocations = 0;
  countAllocations = true;

  // Hint tracking: every reference, and words that end in hints.
  for (int32_t round = 0; round < 50; ++round) {
    for (int32_t ref = 0; ref < 256; ++ref) LearnTypedRef(ref);
    for (const char* w : {"then", "yourself", "the", "hello"}) {
      for (const char* p = w; *p; ++p) LearnTypedRef(*p - 'a' + 1);
      if (LearnTypedRef(50)) LearnFormatHint(LearnHintShown, line, sizeof line);
    }
    LearnTypedQuickword(690);
    LearnTypedRef(29);
  }
  // Lookups of every kind, in every language.
  for (int32_t language = 1; language <= 4; ++language) {
    for (const char* q :
         {"th", "t", "then", "Enter", "Ctrl+Alt+Delete", "F5", "hello", "\xE4", "", "pg"}) {
      LearnQuery(q, language, 2, results, 32, nullptr);
      LearnLookupWord(q, language, 1, results);
      LearnLookupCommand(q, language, 1, results);
    }
    for (int c = 0; c < 256; ++c) LearnLookupChar(static_cast<uint8_t>(c), language, 4, results);
  }
  // Lessons and a practice round of each.
  for (int32_t language = 1; language <= 2; ++language) {
    LearnBuildLessons(language, 2);
    for (int32_t lesson = 0; lesson < LearnLessonCount; ++lesson) {
      LearnPracticeStart(lesson, 1);
      for (int32_t i = 0; LearnPracticeTarget[i]; ++i) {
        char typed[kLearnTargetMax + 1];
        std::memcpy(typed, LearnPracticeTarget, static_cast<size_t>(i) + 1);
        typed[i + 1] = '\0';
        LearnPracticeInput(typed, static_cast<uint32_t>(i) * 300u);
      }
      LearnPracticeScore(&score);
    }
  }

  countAllocations = false;
  EXPECT_EQ(allocations, 0u);
}

}  // namespace
