// Cost of the chord engine: one tick idle and with keys held, one whole
// chord (press, hold ticks, release, evaluation, all-keys-up code and the
// keystrokes), and one reference through the keystroke output.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "input/input.h"
#include "output/output.h"
#include "platform/platform.h"
#include "platform/sim/sim.h"
#include "shell/shell.h"
#include "tables/tables.h"

namespace {

void StartEngine() {
  SimReset();
  ResetAllState();
  SetTables();
  SetPCkeyboard(PCkeyboard);
  InstallHook();
  ShellTick();  // the start-up 253
  SimSetRecording(false);
}

void Stop() {
  SimSetRecording(true);
  SimReset();
}

void BM_TickIdle(benchmark::State& state) {
  StartEngine();
  for (auto _ : state) ShellTick();
  state.SetItemsProcessed(state.iterations());
  Stop();
}
BENCHMARK(BM_TickIdle);

// Three or five keys held for good: timers saturated, the auto-repeat count
// running. Enter (A+B+D+E+F) never repeats, so no output happens.
void BM_TickKeysDown(benchmark::State& state) {
  StartEngine();
  for (int k : {0, 1, 3, 4, 5}) gKeyPressStep(k);
  for (auto _ : state) ShellTick();
  state.SetItemsProcessed(state.iterations());
  Stop();
}
BENCHMARK(BM_TickKeysDown);

// One chord per stretch: press, `hold` ticks, release, the evaluation tick
// (which also sends 253 and types the chord) and one idle tick.
void BM_ChordSingle(benchmark::State& state) {
  const int hold = static_cast<int>(state.range(0));
  StartEngine();
  for (auto _ : state) {
    gKeyPressStep(1);
    gKeyPressStep(2);
    for (int t = 0; t < hold; ++t) ShellTick();
    gKeyReleaseStep(1);
    gKeyReleaseStep(2);
    ShellTick();
    ShellTick();
  }
  state.SetItemsProcessed(state.iterations());
  Stop();
}
BENCHMARK(BM_ChordSingle)->Arg(2)->Arg(12);

// Two chords rolled into each other with a split-off long key, then all
// keys up: two evaluations and the word sender for the pair.
void BM_ChordOverlapped(benchmark::State& state) {
  StartEngine();
  for (auto _ : state) {
    gKeyPressStep(0);
    for (int t = 0; t < 20; ++t) ShellTick();
    gKeyPressStep(3);
    for (int t = 0; t < 12; ++t) ShellTick();
    gKeyReleaseStep(3);
    ShellTick();
    gKeyReleaseStep(0);
    ShellTick();
    ShellTick();
  }
  state.SetItemsProcessed(state.iterations());
  Stop();
}
BENCHMARK(BM_ChordOverlapped);

// One reference typed, as the interpreter types it (one batch).
void BM_TypeReference(benchmark::State& state) {
  const int32_t ref = static_cast<int32_t>(state.range(0));
  StartEngine();
  for (auto _ : state) {
    OutputBegin();
    gSK(ref);
    OutputEnd();
  }
  state.SetItemsProcessed(state.iterations());
  Stop();
}
// a letter, a Shift symbol, an AltGr symbol (FIN tables off: US in use),
// and a Shift+AltGr form with its double presses
BENCHMARK(BM_TypeReference)->Arg(1)->Arg(33)->Arg(83)->Arg(85);

// The longest Quickword output: hyphen then the fourth Quickword chord in
// English on the US/UK tables, 32 characters, 64 key events in one batch,
// through the interpreter as chord recognition hands the pair on.
void BM_QuickwordLongest(benchmark::State& state) {
  StartEngine();
  Language = 1;
  PCkeyboard = 1;
  SetPCkeyboard(PCkeyboard);
  for (auto _ : state) {
    gSK2(46);
    gSK2(30);
    gCheckInput(253);
  }
  state.SetItemsProcessed(state.iterations());
  Stop();
}
BENCHMARK(BM_QuickwordLongest);

}  // namespace
