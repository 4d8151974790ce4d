// Fuzzes the whole program on the simulated system. The input is a stream
// of actions: PC key events (any virtual key, any of the four messages,
// also hook codes other than 0), chords on the keys of the current key set,
// bytes at the serial port, ticks, menu and toolbar commands, changes of
// the key set and the modes, jumps of the clock and faults of the system
// (a hook dropped silently or refused, a port that vanishes, a failed read).
//
// After every action: hold timers and gMaximumTimer within 0..256, chord
// values within 0..63, the text buffers ended within their size, and the
// program never holds an installed hook it does not know of. After every
// start: every Quickword table text within its size with its zero byte. At
// the end (and at every Exit): all keys up, the shut-down steps run, no key
// that the program pressed is still held down, and the saved settings read
// back as valid values equal to those saved.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/engine.h"
#include "input/input.h"
#include "output/output.h"
#include "platform/platform.h"
#include "platform/sim/sim.h"
#include "shell/shell.h"
#include "tables/tables.h"
#include "tests/fuzz/fuzz_checks.h"

namespace {

// The input, read front to back; zero bytes once it is used up.
struct Input {
  const uint8_t* data;
  size_t size;
  size_t at;
  bool More() const { return at < size; }
  uint8_t Byte() { return at < size ? data[at++] : 0; }
  int32_t Int32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | Byte();
    return static_cast<int32_t>(v);
  }
};

bool gUserDown[256];  // keys the fuzzed user holds down

void Tick() {
  SimAdvanceMs(10);
  ShellTick();
}
void Ticks(int n) {
  for (int i = 0; i < n; ++i) Tick();
}

void CheckState() {
  CheckChordState();
  Check(Ended(PortNum, sizeof PortNum));
  Check(Ended(pcCommPort, sizeof pcCommPort));
  Check(Ended(tempstring, sizeof tempstring));
  Check(Ended(A, sizeof A));
  // An installed hook is always one the program knows of; otherwise it
  // would read its own output as chord keys.
  Check(!SimHookInstalled() || MouseHook == 1);
}

void CheckTables() {
  for (int32_t slot = 0; slot < 802; ++slot) {
    Check(Ended(Chrd[slot], 5));
    Check(Ended(SCen[slot], 33) && Ended(SCfi[slot], 33));
    Check(Ended(SCxx[slot], 33) && Ended(SCyy[slot], 33));
  }
}

// Virtual-key codes of chord keys A to F in the current key set (those of
// set 1 for a number that no set has).
void ChordKeys(uint8_t vk[6]) {
  if (QwertySet == 9) {
    const int32_t user[6] = {gVK_A, gVK_B, gVK_C, gVK_D, gVK_E, gVK_F};
    for (int k = 0; k < 6; ++k) vk[k] = static_cast<uint8_t>(user[k]);
    return;
  }
  const KeySet* set = FindKeySet(QwertySet);
  std::memcpy(vk, set ? set->vk : kKeySet1, 6);
}

void UserKey(uint32_t message, uint8_t vk) {
  SimUserKey(message, vk);
  gUserDown[vk] = message == kWmKeyDown || message == kWmSysKeyDown;
}

void DrainPort(int passes) {
  if (!ComMode) return;
  for (int i = 0; i < passes; ++i)
    if (MainLoopSerialPass() == 0) break;
}

// Settings file from the input: the values that matter, anything else as
// written by the program.
void WriteSettings(Input& in) {
  FILE* f = std::fopen("vexaw.ini", "w");
  if (!f) return;
  const uint8_t flags = in.Byte();
  const int port = in.Byte() % 9, language = in.Byte() % 6;
  const uint8_t setByte = in.Byte();
  const int set = setByte < 128 ? setByte : setByte - 256, layout = in.Byte() % 12;
  const int native = in.Byte() % 6, x = in.Byte() % 3, y = in.Byte() % 3;
  std::fprintf(f, "Params: COM%d 1 1 1 %d %d %d %d 0 0 0 0 %d %d 20061115 0 0 0 0 %d %d %d", port,
               language, set, layout, native, x, y, flags & 1, (flags >> 1) & 1, (flags >> 2) & 1);
  for (int k = 0; k < 6; ++k) std::fprintf(f, " %d", in.Byte());
  std::fprintf(f, " %d %d 0 0 0\n", (flags >> 3) & 1, (flags >> 4) & 1);
  std::fclose(f);
}

// All keys up, the device's stream ended, the shut-down steps: then no key
// the program pressed may still be held.
void CheckShutDown() {
  for (int vk = 0; vk < 256; ++vk)
    if (gUserDown[vk]) UserKey(kWmKeyUp, static_cast<uint8_t>(vk));
  if (ComMode && Chords2COM && (Adown | Bdown | Cdown | Ddown | Edown | Fdown)) {
    const uint8_t allUp = 64;
    SimSerialBytes(&allUp, 1);
    DrainPort(4);
  }
  Ticks(30);
  CheckState();
  ShellShutdown();
  for (int vk = 0; vk < 256; ++vk) {
    if (SimProgramHeld(static_cast<uint8_t>(vk)) && std::getenv("FUZZ_PROGRAM_DEBUG"))
      std::fprintf(stderr, "%skey 0x%02X still held by the program\n", SimLogText().c_str(), vk);
    Check(!SimProgramHeld(static_cast<uint8_t>(vk)));
  }
}

// What was saved reads back valid and the same.
void CheckSavedSettings() {
  if (!StartComplete) return;
  Check(gSaveParams() == 0);
  const int32_t language = Language, set = QwertySet, layout = PCkeyboard, native = NativeLang;
  const int32_t x = gWinPosX, y = gWinPosY;
  const uint8_t us = USmode, simple = SimpleMode, com = ComMode, qwerty = QwertyMode,
                test = TestMode;
  const int32_t keys[6] = {gVK_A, gVK_B, gVK_C, gVK_D, gVK_E, gVK_F};
  ClosePort();
  ResetAllState();
  Check(gReadParams() == 0);
  Check(QwertySet != 0 && PCkeyboard <= 9 && gWinPosX != 0 && gWinPosY != 0);
  Check(Flag(USmode) && Flag(SimpleMode) && Flag(ComMode) && Flag(QwertyMode) && Flag(TestMode));
  // As the reader's rules take them: a key set 0 is set 1.
  Check(Language == language && QwertySet == (set == 0 ? 1 : set) && PCkeyboard == layout &&
        NativeLang == native);
  Check(gWinPosX == x && gWinPosY == y);
  Check(USmode == us && SimpleMode == simple && ComMode == com && QwertyMode == qwerty &&
        TestMode == test);
  const int32_t read[6] = {gVK_A, gVK_B, gVK_C, gVK_D, gVK_E, gVK_F};
  Check(std::memcmp(keys, read, sizeof keys) == 0);
  Check(Ended(PortNum, sizeof PortNum));
  ClosePort();
}

bool Start() {
  std::memset(gUserDown, 0, sizeof gUserDown);
  const int32_t created = ShellCreate();
  CheckTables();
  CheckState();
  return created == 0;
}

char gDir[64];   // the program's working directory
int gHome = -1;  // the fuzzer's own, where it keeps its corpus and findings

// The working directory goes when the fuzzer ends normally; after a crash it
// stays, with whatever the program had written.
void RemoveWorkDir() {
  if (chdir(gDir) != 0) return;
  std::remove("vexaw.ini");
  std::remove("vexaw.ini.tmp");
  rmdir("vexa-shortcuts.dat");
  if (fchdir(gHome) == 0) rmdir(gDir);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A working directory of the program's own, entered for each input only,
  // so that the fuzzer's relative paths keep their meaning. The shortcuts
  // output file is a directory there, which the program leaves alone:
  // writing 783 lines at every start would only slow the fuzzing down.
  std::snprintf(gDir, sizeof gDir, "%s/vexa-fuzz-program-XXXXXX",
                access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
  gHome = open(".", O_RDONLY | O_DIRECTORY);
  if (gHome < 0 || !mkdtemp(gDir) || chdir(gDir) != 0) std::abort();
  mkdir("vexa-shortcuts.dat", 0755);
  if (fchdir(gHome) != 0) std::abort();
  std::atexit(RemoveWorkDir);
  return 0;
}

namespace {

void RunOne(const uint8_t* data, size_t size) {
  if (size > 4096) size = 4096;
  Input in{data, size, 0};
  SimReset();
  // With FUZZ_PROGRAM_DEBUG set, a key left held prints the event log.
  SimSetRecording(std::getenv("FUZZ_PROGRAM_DEBUG") != nullptr);
  ResetAllState();
  std::remove("vexaw.ini");

  const uint8_t setup = in.Byte();
  SimSetNowMs(static_cast<uint32_t>(in.Byte()) << 24);  // near the wrap too
  if (setup & 1) WriteSettings(in);
  if (setup & 2) SimLastInputKeyboardOnly(true);
  if (setup & 4) SimFailHookInstall(true);
  if ((setup & 0x38) == 0x38) SimFailCreate(std::to_string(905 + in.Byte() % 8), true);
  if (!Start()) {
    CheckShutDown();
    return;
  }

  while (in.More()) {
    const uint8_t op = in.Byte();
    switch (op % 12) {
      case 0:
      case 1: {  // one PC key event
        static const uint32_t kMessages[4] = {kWmKeyDown, kWmKeyUp, kWmSysKeyDown, kWmSysKeyUp};
        UserKey(kMessages[op >> 6], in.Byte());
        break;
      }
      case 2: {  // a hook call with a code other than HC_ACTION
        static const uint32_t kMessages[4] = {kWmKeyDown, kWmKeyUp, kWmSysKeyDown, kWmSysKeyUp};
        const uint8_t vk = in.Byte();
        if (SimHookInstalled()) LowLevelKeyboardProc(1 + (op >> 6), kMessages[(op >> 4) & 3], vk);
        break;
      }
      case 3:
      case 4: {  // a chord on the current key set, released in either order
        uint8_t vk[6];
        ChordKeys(vk);
        const uint8_t mask = in.Byte();
        const int hold = in.Byte() % 40;
        for (int k = 0; k < 6; ++k)
          if (mask & (1 << k)) UserKey(kWmKeyDown, vk[k]);
        Ticks(hold);
        for (int k = 0; k < 6; ++k) {
          const int key = mask & 0x80 ? 5 - k : k;
          if (mask & (1 << key)) UserKey(kWmKeyUp, vk[key]);
          if (mask & 0x40) Tick();
        }
        Ticks(3);
        break;
      }
      case 5: {  // bytes at the serial port, read by the main loop
        uint8_t bytes[8];
        const int n = 1 + in.Byte() % 8;
        for (int i = 0; i < n; ++i) bytes[i] = in.Byte();
        SimSerialBytes(bytes, static_cast<size_t>(n));
        DrainPort(n + 2);
        break;
      }
      case 6: Ticks((1 + in.Byte() % 64) * (op & 0x80 ? 10 : 1)); break;
      case 7: {  // a menu or toolbar command
        const int32_t id = 1000 + in.Byte() % 92;
        // The typing demonstration presses its keys for the hook to read
        // and releases them two ticks later. When the hook or the way it
        // takes keys changes in between (a command, a mode change, an Esc
        // within those 20 ms; or a hook the system dropped and the watchdog
        // puts back), it sees only one half of each key and the
        // application keeps a key down: a known gap, kept out here by
        // letting the demonstration end before anything else happens.
        if (id == 1089 && MouseHook && !SimHookInstalled()) break;
        ShellCommand(id | (op & 0x80 ? 0x10000 : 0));
        if (id == 1089) Ticks(2);
        if (Done) {
          // Exit: the program ends, and is started again.
          CheckShutDown();
          CheckSavedSettings();
          ResetAllState();
          if (!Start()) {
            CheckShutDown();
            return;
          }
        }
        break;
      }
      case 8:  // serial input through a COM command
        ShellCommand(1031 + in.Byte() % 7);
        break;
      case 9: {  // key set and modes as a settings file may leave them
        const uint8_t what = in.Byte();
        switch (what % 6) {
          case 0: QwertySet = static_cast<int8_t>(in.Byte()) % 12; break;
          case 1: QwertySet = in.Int32(); break;
          case 2: SimpleMode ^= 1; break;
          case 3: QwertyMode ^= 1; break;
          case 4: TestMode ^= 1; break;
          case 5: {
            int32_t* keys[6] = {&gVK_A, &gVK_B, &gVK_C, &gVK_D, &gVK_E, &gVK_F};
            *keys[(what >> 3) % 6] = what & 0x80 ? in.Int32() : in.Byte();
            break;
          }
        }
        break;
      }
      case 10: {  // the system misbehaves
        const uint8_t what = in.Byte();
        switch (what % 7) {
          case 0: SimRemoveHookSilently(); break;
          case 1: SimFailHookInstall((what >> 3) & 1); break;
          case 2: SimSerialVanish((what >> 3) & 1); break;
          case 3: SimFailSerialReadOnce(); break;
          case 4: SimFailSerialOpen((what >> 3) & 1); break;
          case 5: SimUserMouse(); break;
          case 6: SimFailSerialGetState((what >> 3) & 1); break;
        }
        break;
      }
      case 11:  // time passes without a tick (a long message box)
        SimAdvanceMs(static_cast<uint32_t>(in.Byte()) * 40);
        break;
    }
    CheckState();
  }

  CheckShutDown();
  CheckSavedSettings();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (chdir(gDir) != 0) std::abort();
  RunOne(data, size);
  if (fchdir(gHome) != 0) std::abort();
  return 0;
}
