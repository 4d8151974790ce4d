// The keyboard hook's cost per key event outside Simple mode: every kind
// of event does a fixed amount of work, whatever the key set.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "input/input.h"
#include "output/output.h"
#include "platform/platform.h"
#include "platform/sim/sim.h"
#include "shell/shell.h"
#include "tables/tables.h"

namespace {

void StartHook(int32_t set) {
  SimReset();
  ResetAllState();
  SetTables();
  SetPCkeyboard(PCkeyboard);
  InstallHook();
  SimSetRecording(false);
  QwertySet = set;
}

// A chord key pressed and released: press and release steps (Full mode,
// so the release types nothing in the hook). Two events per iteration.
void BM_HookChordKeyPressRelease(benchmark::State& state) {
  const int32_t set = static_cast<int32_t>(state.range(0));
  StartHook(set);
  // chord key A of the set (set 9: the user's key A)
  const uint32_t vk = set == 9 ? static_cast<uint32_t>(gVK_A) : FindKeySet(set)->vk[0];
  for (auto _ : state) {
    benchmark::DoNotOptimize(LowLevelKeyboardProc(0, kWmKeyDown, vk));
    benchmark::DoNotOptimize(LowLevelKeyboardProc(0, kWmKeyUp, vk));
  }
  state.SetItemsProcessed(state.iterations() * 2);
  SimSetRecording(true);
}
BENCHMARK(BM_HookChordKeyPressRelease)->Arg(1)->Arg(5)->Arg(7)->Arg(9);

// A key that is not a chord key and passes (key set 5), or is swallowed
// (key set 7's other keypad keys), or passes because chord input is off
// (key set 1).
void BM_HookOtherKey(benchmark::State& state) {
  const int64_t which = state.range(0);
  StartHook(which == 0 ? 5 : which == 1 ? 7 : 1);
  if (which == 2) VexaON = 0;
  const uint32_t vk = which == 1 ? 106 : 'A';
  for (auto _ : state) {
    benchmark::DoNotOptimize(LowLevelKeyboardProc(0, kWmKeyDown, vk));
    benchmark::DoNotOptimize(LowLevelKeyboardProc(0, kWmKeyUp, vk));
  }
  state.SetItemsProcessed(state.iterations() * 2);
  SimSetRecording(true);
}
BENCHMARK(BM_HookOtherKey)->Arg(0)->Arg(1)->Arg(2);

// The off switch run by every other key (key sets 2 to 4 repeat it while
// off): state reset and the two status texts.
void BM_HookOffSwitch(benchmark::State& state) {
  StartHook(2);
  for (auto _ : state) {
    benchmark::DoNotOptimize(LowLevelKeyboardProc(0, kWmKeyDown, 'A'));
    benchmark::DoNotOptimize(LowLevelKeyboardProc(0, kWmKeyUp, 'A'));
  }
  state.SetItemsProcessed(state.iterations() * 2);
  SimSetRecording(true);
}
BENCHMARK(BM_HookOffSwitch);

// Esc: chord input back on, both permanent status texts rewritten.
void BM_HookEsc(benchmark::State& state) {
  StartHook(1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(LowLevelKeyboardProc(0, kWmKeyDown, 27));
    benchmark::DoNotOptimize(LowLevelKeyboardProc(0, kWmKeyUp, 27));
  }
  state.SetItemsProcessed(state.iterations() * 2);
  SimSetRecording(true);
}
BENCHMARK(BM_HookEsc);

// G as the left mouse button: one press per hold, so the system's key
// repeats cost only a flag test.
void BM_HookMouseButtonRepeat(benchmark::State& state) {
  StartHook(1);
  LowLevelKeyboardProc(0, kWmKeyDown, 'G');
  for (auto _ : state) benchmark::DoNotOptimize(LowLevelKeyboardProc(0, kWmKeyDown, 'G'));
  state.SetItemsProcessed(state.iterations());
  SimSetRecording(true);
}
BENCHMARK(BM_HookMouseButtonRepeat);

}  // namespace
