// Cost of the learning aids: the lookup box's queries over the words of all
// four languages, building the index and the lessons, the practice box's
// scoring per character, and the hint tracking per chord, beside the chord
// engine's own per-chord figure (bench_engine.cpp's BM_ChordSingle).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "engine/engine.h"
#include "input/input.h"
#include "learn/learn.h"
#include "output/output.h"
#include "platform/program.h"
#include "platform/sim/sim.h"
#include "shell/learnwin.h"
#include "shell/shell.h"
#include "tables/tables.h"

namespace {

// The program as window creation leaves it, with words in all four tables
// (the Swedish and German ones as a user file would bring them), so that a
// query runs over four languages of words.
void StartFourLanguages() {
  SimReset();
  ResetAllState();
  ResetLearnState();
  SetChordTable();
  SetKeyTables();
  SetBuiltinWords();
  std::memcpy(SCxx, SCen, sizeof SCxx);
  std::memcpy(SCyy, SCfi, sizeof SCyy);
  Language = 1;
  PCkeyboard = 2;
  SetPCkeyboard(PCkeyboard);
  LearnBuildIndex();
  SimSetRecording(false);
}

void Stop() {
  SimSetRecording(true);
  ResetLearnState();
  SimReset();
}

const char* const kPrefixes[] = {"th", "s", "a", "\xE4", "yourself"};

// The words that begin with a prefix, into a buffer of 32 results: "th"
// (30 words), "s" (over 200), "a", a-umlaut (Finnish words), a whole word.
void BM_LookupPrefix(benchmark::State& state) {
  StartFourLanguages();
  const char* prefix = kPrefixes[state.range(0)];
  static LearnResult results[32];
  int32_t total = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LearnPrefixWords(prefix, 1, results, 32, &total));
    benchmark::ClobberMemory();
  }
  state.counters["matches"] = total;
  Stop();
}
BENCHMARK(BM_LookupPrefix)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// Everything the lookup box shows for its text: character, command, word,
// commands and words by prefix.
void BM_LookupQuery(benchmark::State& state) {
  StartFourLanguages();
  const char* const texts[] = {"th", "then", "Ctrl+C", "e"};
  const char* text = texts[state.range(0)];
  static LearnResult results[32];
  for (auto _ : state) {
    benchmark::DoNotOptimize(LearnQuery(text, 1, 2, results, 32, nullptr));
    benchmark::ClobberMemory();
  }
  Stop();
}
BENCHMARK(BM_LookupQuery)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_LookupChar(benchmark::State& state) {
  StartFourLanguages();
  static LearnResult r;
  uint8_t c = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LearnLookupChar(c++, 2, 2, &r));
  }
  Stop();
}
BENCHMARK(BM_LookupChar);

// Once per start: the index of all four tables.
void BM_BuildIndex(benchmark::State& state) {
  StartFourLanguages();
  for (auto _ : state) LearnBuildIndex();
  Stop();
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMicrosecond);

// When the practice window opens: the lessons of a language.
void BM_BuildLessons(benchmark::State& state) {
  StartFourLanguages();
  for (auto _ : state) LearnBuildLessons(static_cast<int32_t>(state.range(0)), 2);
  Stop();
}
BENCHMARK(BM_BuildLessons)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The practice box: one character typed, and the score shown after it.
void BM_PracticeCharacter(benchmark::State& state) {
  StartFourLanguages();
  LearnBuildLessons(1, 2);
  int32_t lesson = 0;
  while (lesson < LearnLessonCount && LearnLessons[lesson].kind != kLessonWords) ++lesson;
  static LearnScore score;
  char typed[kLearnTargetMax + 1];
  uint32_t now = 0;
  for (auto _ : state) {
    state.PauseTiming();
    LearnPracticeStart(lesson, 0);
    const size_t n = std::strlen(LearnPracticeTarget);
    state.ResumeTiming();
    for (size_t i = 0; i < n; ++i) {
      std::memcpy(typed, LearnPracticeTarget, i + 1);
      typed[i + 1] = '\0';
      LearnPracticeInput(typed, now += 250);
      LearnPracticeScore(&score);
    }
    state.SetItemsProcessed(state.items_processed() + static_cast<int64_t>(n));
  }
  Stop();
}
BENCHMARK(BM_PracticeCharacter)->Unit(benchmark::kMicrosecond);

// The hint tracking alone, per reference of a typed text: mostly letters,
// a word end (one look-up) every few references, hints now and then.
void BM_HintPerReference(benchmark::State& state) {
  StartFourLanguages();
  LearnHintsOn = static_cast<uint8_t>(state.range(0));
  std::string text = "the quick brown fox then jumps over yourself and some other words ";
  int32_t refs[128];
  int32_t n = 0;
  for (char c : text) refs[n++] = c == ' ' ? 50 : c - 'a' + 1;
  int32_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LearnTypedRef(refs[i]));
    if (++i == n) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  Stop();
}
BENCHMARK(BM_HintPerReference)->Arg(0)->Arg(1);

// The chord engine's single chord (BM_ChordSingle: press, 12 ticks,
// release, the evaluation, the keystrokes) over the letters and spaces of a
// text, as the program runs it: the output path reports each chord's
// reference to the hint tracking, and the tick shows a new hint in the hint
// line. Hints off (0) and on (1).
void BM_ChordWithHints(benchmark::State& state) {
  SimReset();
  ResetAllState();
  ResetLearnState();
  SetTables();
  Language = 1;
  SetPCkeyboard(PCkeyboard);
  LearnBuildIndex();
  InstallHook();
  ShellTick();
  SimSetRecording(false);
  LearnHintsOn = static_cast<uint8_t>(state.range(0));
  // The chord of every letter and of space.
  int32_t chordOf[64] = {};
  for (int32_t c = 1; c < 64; ++c)
    if (gCharRef[c] >= 1 && gCharRef[c] <= 26 && !chordOf[gCharRef[c]]) chordOf[gCharRef[c]] = c;
  const std::string text = "then the yourself and some other words ";
  int32_t i = 0;
  for (auto _ : state) {
    const char ch = text[static_cast<size_t>(i)];
    const int32_t ref = ch == ' ' ? 50 : ch - 'a' + 1;
    const int32_t chord = ch == ' ' ? 56 : chordOf[ref];
    for (int32_t k = 0; k < 6; ++k)
      if (chord & (1 << k)) gKeyPressStep(k);
    for (int t = 0; t < 12; ++t) ShellTick();
    for (int32_t k = 0; k < 6; ++k)
      if (chord & (1 << k)) gKeyReleaseStep(k);
    ShellTick();
    ShellTick();
    if (++i == static_cast<int32_t>(text.size())) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  SimSetRecording(true);
  ResetLearnState();
  SimReset();
}
BENCHMARK(BM_ChordWithHints)->Arg(0)->Arg(1);

// The lookup window's answer to a change of its edit box: the query over
// the words of all four languages, and the panel of up to 40 answers with
// their chords handed to the window ("th": 30 answers; "t": 40 of 81; a
// command; a word without a Quickword).
void BM_LookupWindowText(benchmark::State& state) {
  StartFourLanguages();
  const char* const texts[] = {"th", "t", "Ctrl+C", "cat"};
  const char* text = texts[state.range(0)];
  OpenLookup();
  for (auto _ : state) ShellLearnText(kLookupWindow, text);
  CloseLookup();
  Stop();
}
BENCHMARK(BM_LookupWindowText)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
