// Cost of finding the keys of one typed reference: through the keystroke
// tables (the FIN/SWE and US/UK choices), and through the character table and
// the focused window's layout ("follow the layout"), for a sentence of
// letters, digits, punctuation and symbols and for accented letters that
// need dead keys or Unicode events. The look-up tables of the simulated
// layouts are built before timing starts, as the real program keeps its
// answers per layout after the first use.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/engine.h"
#include "input/input.h"
#include "output/layoutkeys.h"
#include "output/output.h"
#include "platform/platform.h"
#include "platform/sim/sim.h"
#include "shell/shell.h"
#include "tables/refchars.h"
#include "tables/tables.h"

namespace {

// The references that type a text (lower case; the first reference of each
// character).
std::vector<int32_t> RefsOf(const char32_t* text) {
  std::vector<int32_t> refs;
  for (const char32_t* p = text; *p; ++p)
    for (int32_t r = 1; r < 260; ++r)
      if (RefCharacter(r) == static_cast<uint32_t>(*p)) {
        refs.push_back(r);
        break;
      }
  return refs;
}

const char32_t kSentence[] = U"hello, world! 1+2=3? (a/b) \"q\" 50% #1 @home";
const char32_t kAccented[] = U"äöåéèç€µ§~^`´¨";

void BM_KeysOfReferenceFromTable(benchmark::State& state) {
  SetTables();
  const std::vector<int32_t> refs = RefsOf(kSentence);
  USmode = static_cast<uint8_t>(state.range(0));
  size_t i = 0;
  for (auto _ : state) {
    const int32_t ref = refs[i];
    i = i + 1 == refs.size() ? 0 : i + 1;
    const int32_t vk = USmode ? iCharUS[ref] : iChar[ref];
    const int32_t shift = USmode ? iShiftsUS[ref] : iShifts[ref];
    benchmark::DoNotOptimize(vk);
    benchmark::DoNotOptimize(shift);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeysOfReferenceFromTable)->Arg(0)->Arg(1);

void KeysOnLayout(benchmark::State& state, SimLayout layout, const char32_t* text) {
  SimReset();
  SimSetFocusedLayout(layout);
  const std::vector<int32_t> refs = RefsOf(text);
  CharStrokes s;
  for (int32_t ref : refs)
    PlanCharacterFocused(RefCharacter(ref), false, &s);  // first use of the layout
  size_t i = 0;
  for (auto _ : state) {
    const int32_t ref = refs[i];
    i = i + 1 == refs.size() ? 0 : i + 1;
    PlanCharacterFocused(RefCharacter(ref), RefCharacterKind(ref) == kRefAccent, &s);
    benchmark::DoNotOptimize(s);
  }
  state.SetItemsProcessed(state.iterations());
  SimReset();
}

void BM_KeysOfReferenceOnLayout_Sentence_US(benchmark::State& state) {
  KeysOnLayout(state, SimLayout::US, kSentence);
}
void BM_KeysOfReferenceOnLayout_Sentence_German(benchmark::State& state) {
  KeysOnLayout(state, SimLayout::DE, kSentence);
}
void BM_KeysOfReferenceOnLayout_Sentence_French(benchmark::State& state) {
  KeysOnLayout(state, SimLayout::FR, kSentence);
}
void BM_KeysOfReferenceOnLayout_Accented_US(benchmark::State& state) {
  KeysOnLayout(state, SimLayout::US, kAccented);
}
void BM_KeysOfReferenceOnLayout_Accented_French(benchmark::State& state) {
  KeysOnLayout(state, SimLayout::FR, kAccented);
}
BENCHMARK(BM_KeysOfReferenceOnLayout_Sentence_US);
BENCHMARK(BM_KeysOfReferenceOnLayout_Sentence_German);
BENCHMARK(BM_KeysOfReferenceOnLayout_Sentence_French);
BENCHMARK(BM_KeysOfReferenceOnLayout_Accented_US);
BENCHMARK(BM_KeysOfReferenceOnLayout_Accented_French);

// One character typed through the keystroke output as the interpreter
// types it, one output batch each: with the keystroke tables of a setting
// (1 US/UK, 2 FIN/SWE) and with "follow the layout" (5) on the focused
// window's layout. The counters are what the real program pays per
// character: focused-layout questions (five Windows calls each) and
// SendInput calls with their events.
// The program in a language and PC keyboard setting, the focused window on
// the layout, the sim's log off (it is the sim's own work, not the program's).
void StartTyping(int32_t language, int32_t pcKeyboard, SimLayout layout) {
  SimReset();
  ResetAllState();
  SetTables();
  Language = language;
  PCkeyboard = pcKeyboard;
  SetPCkeyboard(pcKeyboard);
  SimSetFocusedLayout(layout);
  SimSetRecording(false);
}

// The counters of the Windows calls since `before`, per iteration; the sim
// as it was.
void EndTyping(benchmark::State& state, const SimCallCounts& before) {
  const SimCallCounts after = SimCounts();
  const double n = static_cast<double>(state.iterations());
  state.counters["layout_asks"] =
      static_cast<double>(after.focusedLayoutQueries - before.focusedLayoutQueries) / n;
  state.counters["sendinput"] = static_cast<double>(after.injections - before.injections) / n;
  state.counters["events"] = static_cast<double>(after.injectedEvents - before.injectedEvents) / n;
  state.SetItemsProcessed(state.iterations());
  SimSetRecording(true);
  SimReset();
}

void TypeCharacters(benchmark::State& state, int32_t pcKeyboard, SimLayout layout,
                    const char32_t* text) {
  StartTyping(2, pcKeyboard, layout);
  const std::vector<int32_t> refs = RefsOf(text);
  for (int32_t ref : refs) gSK(ref);  // first use of the layout
  const SimCallCounts before = SimCounts();
  size_t i = 0;
  for (auto _ : state) {
    OutputBegin();
    gSK(refs[i]);
    OutputEnd();
    i = i + 1 == refs.size() ? 0 : i + 1;
  }
  EndTyping(state, before);
}

void BM_TypeCharacter_Table_USUK_on_US(benchmark::State& state) {
  TypeCharacters(state, 1, SimLayout::US, kSentence);
}
void BM_TypeCharacter_Table_FINSWE_on_FIN(benchmark::State& state) {
  TypeCharacters(state, 2, SimLayout::FIN, kSentence);
}
void BM_TypeCharacter_Follow_on_US(benchmark::State& state) {
  TypeCharacters(state, 5, SimLayout::US, kSentence);
}
void BM_TypeCharacter_Follow_on_FIN(benchmark::State& state) {
  TypeCharacters(state, 5, SimLayout::FIN, kSentence);
}
void BM_TypeCharacter_Follow_on_German(benchmark::State& state) {
  TypeCharacters(state, 5, SimLayout::DE, kSentence);
}
void BM_TypeCharacter_Follow_on_French(benchmark::State& state) {
  TypeCharacters(state, 5, SimLayout::FR, kSentence);
}
void BM_TypeCharacter_Table_FINSWE_Accented_on_FIN(benchmark::State& state) {
  TypeCharacters(state, 2, SimLayout::FIN, kAccented);
}
void BM_TypeCharacter_Follow_Accented_on_US(benchmark::State& state) {
  TypeCharacters(state, 5, SimLayout::US, kAccented);
}
void BM_TypeCharacter_Follow_Accented_on_French(benchmark::State& state) {
  TypeCharacters(state, 5, SimLayout::FR, kAccented);
}
BENCHMARK(BM_TypeCharacter_Table_USUK_on_US);
BENCHMARK(BM_TypeCharacter_Table_FINSWE_on_FIN);
BENCHMARK(BM_TypeCharacter_Follow_on_US);
BENCHMARK(BM_TypeCharacter_Follow_on_FIN);
BENCHMARK(BM_TypeCharacter_Follow_on_German);
BENCHMARK(BM_TypeCharacter_Follow_on_French);
BENCHMARK(BM_TypeCharacter_Table_FINSWE_Accented_on_FIN);
BENCHMARK(BM_TypeCharacter_Follow_Accented_on_US);
BENCHMARK(BM_TypeCharacter_Follow_Accented_on_French);

// A Quickword of 32 characters (hyphen then the fourth Quickword chord, in
// English), one batch: the layout is asked once for the whole word.
void TypeQuickword(benchmark::State& state, int32_t pcKeyboard, SimLayout layout) {
  StartTyping(1, pcKeyboard, layout);
  InstallHook();
  ShellTick();  // the start-up 253
  const SimCallCounts before = SimCounts();
  for (auto _ : state) {
    gSK2(46);
    gSK2(30);
    gCheckInput(253);
  }
  EndTyping(state, before);
}
void BM_QuickwordLongest_Table_USUK(benchmark::State& state) {
  TypeQuickword(state, 1, SimLayout::US);
}
void BM_QuickwordLongest_Follow_on_US(benchmark::State& state) {
  TypeQuickword(state, 5, SimLayout::US);
}
void BM_QuickwordLongest_Follow_on_French(benchmark::State& state) {
  TypeQuickword(state, 5, SimLayout::FR);
}
BENCHMARK(BM_QuickwordLongest_Table_USUK);
BENCHMARK(BM_QuickwordLongest_Follow_on_US);
BENCHMARK(BM_QuickwordLongest_Follow_on_French);

}  // namespace
