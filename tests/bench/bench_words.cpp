// Start-up cost of the Quickword tables: the built-in words, reading a user
// file, writing the output file, and the whole step as SetTables runs it;
// and the cost of typing one Quickword pair.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/engine.h"
#include "input/input.h"
#include "output/output.h"
#include "platform/sim/sim.h"
#include "shell/shell.h"
#include "tables/tables.h"

namespace {

// Runs the benchmark in a temporary working directory of its own.
struct TempDir {
  std::filesystem::path old, dir;
  TempDir() {
    old = std::filesystem::current_path();
    char tmpl[] = "/tmp/vexa-bench-words-XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    dir = tmpl;
    std::filesystem::current_path(dir);
  }
  ~TempDir() {
    std::filesystem::current_path(old);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

std::string DatText() {
  SetBuiltinWords();
  SetWordPlaceholders();
  WriteShortcutsFile("bench.dat");
  std::ifstream in("bench.dat", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void BM_SetBuiltinWords(benchmark::State& state) {
  for (auto _ : state) {
    SetBuiltinWords();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SetBuiltinWords);

// Parsing the 781 lines of a complete shortcuts text held in memory.
void BM_ReadShortcutsText(benchmark::State& state) {
  TempDir tmp;
  const std::string text = DatText();
  for (auto _ : state) benchmark::DoNotOptimize(ReadShortcutsText(text.data(), text.size()));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadShortcutsText);

void BM_WriteShortcutsFile(benchmark::State& state) {
  TempDir tmp;
  SetBuiltinWords();
  SetWordPlaceholders();
  for (auto _ : state) benchmark::DoNotOptimize(WriteShortcutsFile("vexa-shortcuts.dat"));
}
BENCHMARK(BM_WriteShortcutsFile);

// The whole start-up step: built-in words, user file (arg 1) or none
// (arg 0), placeholders, output file.
void BM_SetWordTables(benchmark::State& state) {
  TempDir tmp;
  SimReset();
  SimSetRecording(false);
  if (state.range(0)) {
    const std::string text = DatText();
    std::ofstream("vexa-shortcuts.usr", std::ios::binary) << text;
  }
  for (auto _ : state) SetWordTables();
  SimSetRecording(true);
}
BENCHMARK(BM_SetWordTables)->Arg(0)->Arg(1);

// One rolled pair typing a nine-character word through the interpreter
// (period then b: "yourself "), the simulated system not recording.
void BM_QuickwordPair(benchmark::State& state) {
  TempDir tmp;
  SimReset();
  ResetAllState();
  SetTables();
  SetPCkeyboard(PCkeyboard);
  InstallHook();
  gCheckInput(253);
  SimSetRecording(false);
  for (auto _ : state) {
    gSK2(31);
    gSK2(2);
    gCheckInput(253);
  }
  SimSetRecording(true);
}
BENCHMARK(BM_QuickwordPair);

}  // namespace
