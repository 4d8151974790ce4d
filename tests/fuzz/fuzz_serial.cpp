// Fuzzes the serial receiver: random bytes from the infrared keyboard's
// port, interleaved with 10 ms ticks, in random start modes. After every
// step the key state, the counters and the packet collection must stay in
// range. Afterwards the stream is brought to an end as a device would (the
// open packet finished, all keys up), two chords settle the engine, the
// armed shifts and modes are let go, no modifier may still be held, and the
// next chord must type exactly its letter.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "input/input.h"
#include "output/output.h"
#include "platform/platform.h"
#include "platform/sim/sim.h"
#include "shell/shell.h"
#include "tables/tables.h"
#include "tests/fuzz/fuzz_checks.h"

namespace {

void CheckInvariants() {
  CheckChordState();
  Check(InRange(MouseData, 0, 6));
  Check(MouseIRdata <= 1);
  // A packet is collected exactly while the receiver passes its bytes on.
  Check((MouseIRdata == 1) == (MouseData != 0));
  Check(QuickwordData == 0 || InRange(QuickwordData, 2, 4));
  Check(Chords2COM <= 1);
}

void Byte(int b) {
  uint8_t byte = static_cast<uint8_t>(b);
  SimSerialBytes(&byte, 1);
  while (CheckCom() == 2) {
  }
}

void Ticks(int n) {
  for (int i = 0; i < n; ++i) ShellTick();
}

// Types chord A (the letter a) once, as the keyboard's current mode sends it.
void TypeA() {
  if (Chords2COM) {
    Byte(65);
    Ticks(12);
    Byte(64);
    Ticks(3);
  } else {
    Byte(1);
    Byte(253);
  }
}

bool Held(uint8_t vk) { return SimKeyHeld(vk); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool tablesBuilt = false;
  SimReset();
  ResetAllState();
  if (!tablesBuilt) {
    SetTables();  // read-only afterwards; writes its file only once
    tablesBuilt = true;
  }
  SetPCkeyboard(PCkeyboard);
  SimSetRecording(false);
  ComMode = 1;
  OpenPort();

  // Long inputs add nothing that a shorter stream cannot reach.
  if (size > 4096) size = 4096;
  size_t i = 0;
  if (size > 0) {
    uint8_t modes = data[i++];
    SimpleMode = modes & 1;
    g123abc = (modes >> 1) & 1;
    gSYMB = (modes >> 2) & 1;
    gMouseMode = (modes >> 3) & 1;
    if (modes & 0x10) Chords2COM = 1;
  }
  // The rest: pairs of (what, value). An odd `what` is a byte at the port,
  // an even one runs value % 64 ticks.
  while (i + 1 < size) {
    uint8_t what = data[i++];
    uint8_t value = data[i++];
    if (what & 1)
      Byte(value);
    else
      Ticks(value % 64);
    CheckInvariants();
  }

  // The device ends its stream: the open packet is finished, all keys come up.
  if (MouseIRdata || MouseData) {
    const int packet[6] = {128, 0, 0, 0, 0, 255};
    for (int b : packet) Byte(b);
  }
  Check(MouseData == 0 && MouseIRdata == 0);
  if (Chords2COM && (Adown | Bdown | Cdown | Ddown | Edown | Fdown)) Byte(64);
  Ticks(30);
  if (!Chords2COM) Byte(253);
  CheckInvariants();

  // Two chords settle what a cut-off stream may leave: a code held by the
  // Quickword sequencer without its all-keys-up, or an auto-repeat count
  // that a cancelled release left running (which arms the first chord, whose
  // empty stretch the sequencer then holds until the second completes it).
  TypeA();
  TypeA();
  CheckInvariants();

  // The user lets go of every armed shift and mode; nothing stays held.
  gMouseScrollOFF();
  ClearShifts();
  ResetShiftState();
  ResetSynthState();
  Check(!Held(0x10) && !Held(0x11) && !Held(0x12) && !Held(0xA2) && !Held(0xA3) && !Held(0xA0) &&
        !Held(0xA1) && !Held(0xA4) && !Held(0xA5));
  Check(QuickwordData == 2);

  // The next chord types its letter and nothing else.
  SimSetRecording(true);
  SimClearLog();
  TypeA();
  std::string log = SimLogText();
  std::string keys;
  for (size_t at = 0; (at = log.find("keybd ", at)) != std::string::npos; ++at) {
    size_t end = log.find('\n', at);
    keys += log.substr(at, end - at) + "\n";
  }
  if (keys != "keybd 0x41 0x00 0\nkeybd 0x41 0x00 2\n" && std::getenv("FUZZ_SERIAL_DEBUG"))
    std::fprintf(stderr, "after the stream (Q %d, slots %d %d %d, planes %d %d), chord A gave:\n%s",
                 QuickwordData, QuickwordByte[1], QuickwordByte[2], QuickwordByte[3], g123abc,
                 gSYMB, log.c_str());
  Check(keys == "keybd 0x41 0x00 0\nkeybd 0x41 0x00 2\n");
  Check(SimLogText().find("mouse ") == std::string::npos);
  return 0;
}
