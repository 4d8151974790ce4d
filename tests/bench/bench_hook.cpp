// The keyboard hook's cost per key event outside Simple mode: every kind
// of event does a fixed amount of work, whatever the key set.
#include <benchmark/benchmark.h>

#include <string>
#include "engine/engine.h"

#include "input/input.h"
#include "learn/options.h"
#include "learn/programs.h"
#include "output/output.h"
#include "platform/platform.h"
#include "platform/sim/sim.h"
#include "shell/desktop.h"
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

// The off switch and Esc as the program pays for them: with the
// notification-area icon, whose picture and tooltip follow chord input.
void BM_HookOffSwitchWithIcon(benchmark::State& state) {
  StartHook(2);
  DesktopStart();
  for (auto _ : state) {
    benchmark::DoNotOptimize(LowLevelKeyboardProc(0, kWmKeyDown, 'A'));
    benchmark::DoNotOptimize(LowLevelKeyboardProc(0, kWmKeyUp, 'A'));
  }
  state.SetItemsProcessed(state.iterations() * 2);
  SimSetRecording(true);
}
BENCHMARK(BM_HookOffSwitchWithIcon);

void BM_HookEscWithIcon(benchmark::State& state) {
  StartHook(1);
  DesktopStart();
  for (auto _ : state) {
    benchmark::DoNotOptimize(LowLevelKeyboardProc(0, kWmKeyDown, 27));
    benchmark::DoNotOptimize(LowLevelKeyboardProc(0, kWmKeyUp, 27));
  }
  state.SetItemsProcessed(state.iterations() * 2);
  SimSetRecording(true);
}
BENCHMARK(BM_HookEscWithIcon);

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

// The list of programs in which chord input is off: program1.exe to
// programN.exe, read from the options as a start reads them.
void ListPrograms(int64_t n) {
  std::string options;
  for (int64_t i = 1; i <= n; ++i)
    options += "chords-off-" + std::to_string(i) + "=program" + std::to_string(i) + ".exe\n";
  ReadOptionsText(options.data(), options.size());
  char message[kProgramMessageMax * 2];
  ReadProgramRules(message, sizeof message);
}

// A chord key pressed and released in key set 1 with the list of programs
// in which chord input is off empty (0) or holding 50 programs, none of
// them in front: the hook tests one byte either way, the list is asked only
// when the focus changes. Two events per iteration.
void BM_HookChordKeyWithProgramRules(benchmark::State& state) {
  StartHook(1);
  ListPrograms(state.range(0));
  ShellFocusedProgram("vexaw.exe");
  for (auto _ : state) {
    benchmark::DoNotOptimize(LowLevelKeyboardProc(0, kWmKeyDown, 'F'));
    benchmark::DoNotOptimize(LowLevelKeyboardProc(0, kWmKeyUp, 'F'));
  }
  state.SetItemsProcessed(state.iterations() * 2);
  SimSetRecording(true);
}
BENCHMARK(BM_HookChordKeyWithProgramRules)->Arg(0)->Arg(50);

// The same key while a program of the list (50) has the focus: it goes on
// to the program untouched.
void BM_HookKeyInAProgramWithChordsOff(benchmark::State& state) {
  StartHook(1);
  ListPrograms(50);
  ShellFocusedProgram("program50.exe");
  for (auto _ : state) {
    benchmark::DoNotOptimize(LowLevelKeyboardProc(0, kWmKeyDown, 'F'));
    benchmark::DoNotOptimize(LowLevelKeyboardProc(0, kWmKeyUp, 'F'));
  }
  state.SetItemsProcessed(state.iterations() * 2);
  SimSetRecording(true);
}
BENCHMARK(BM_HookKeyInAProgramWithChordsOff);

}  // namespace
