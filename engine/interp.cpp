// The input-code interpreter: plane shift, mouse-packet collection and the
// Quickword sequencer in front of the output.
#include "engine/engine.h"

#include "input/input.h"
#include "output/output.h"
#include "tables/refs.h"
#include "tables/tables.h"

// Start values: ResetInterpState.
int32_t KeyCode;
int32_t MouseData;
int32_t MouseByte[5];
uint8_t MouseIRdata;
int32_t QuickwordData;
int32_t QuickwordByte[4];

namespace {

using ref::kAllKeysUp;
using ref::kMouseEnd;
using ref::kMouseStart;

// Chord-enhanced QWERTY: a single chord key typed alone gives the letter of
// its PC key in key set 1 (F D S / J K L) instead of a to f.
constexpr int32_t kQwertyLetter[7] = {0, 6, 4, 19, 10, 11, 12};

bool SendsOutput(int32_t set) { return (set >= 1 && set <= 7) || set == 9; }

}  // namespace

void gSK1() {
  if (!SimpleMode) return;
  // Simple mode never ends a stretch with 253, so a sequencer that Full mode
  // left waiting at the start of a stretch would hold the next two chords
  // back until a third one came. Nothing is held in that state: start over
  // and let the codes pass straight through, as after a start in Simple mode.
  if (QuickwordData == 2) QuickwordData = 0;
  gRef = KeyUpCode;
  // Simple TEST types the letters, Backspace and Space only.
  if (TestMode && gRef > ref::kLastLetter && gRef != ref::kBackspace && gRef != ref::kSpace) {
    ChordValue = 0;
    return;
  }
  if (!AutoStop) gSK2(gRef);
  ChordValue = 0;
  if (gChordNow() == 0) AutoStop = 0;
}

int32_t gSetRef(int32_t ref) {
  if (g123abc == 1 && gSYMB == 0) {
    if (ref >= 1 && ref <= 30) return ref + 63;
  } else if (gSYMB == 1 && g123abc == 0) {
    if (ref >= 1 && ref <= 41) return ref + 63;
  } else if (gSYMB == 1 && g123abc == 1) {
    if (ref >= 31 && ref <= 41) return ref + 63;
  }
  return ref;
}

void gSK2(int32_t ref) {
  const int32_t r = gSetRef(ref);
  if (r == 0) return;
  if (!SendsOutput(QwertySet)) return;
  KeyCode = r;
  gSetKeyCode(r);
  ChordValue = 0;
  gCheckInput(r);
}

int32_t gCheckInput(int32_t code) {
  // Whatever this code types or moves goes to the system as one batch.
  OutputBegin();
  if (MouseData >= 2 && MouseData <= 5) MouseByte[MouseData - 1] = code;
  if (MouseData >= 6) {
    if (code == kMouseEnd) gSendMouse();
    MouseData = 0;
    MouseIRdata = 0;
  }
  if (code == kMouseStart) MouseData = 1;

  if (MouseData == 0) {
    if (QuickwordData == 2) QuickwordByte[1] = code;
    if (QuickwordData == 3) {
      QuickwordByte[2] = code;
      if (code == kAllKeysUp) {
        // one code in this stretch: type it
        int32_t& held = QuickwordByte[1];
        if (QwertyMode && !gMouseMode && held >= 1 && held <= 6) held = kQwertyLetter[held];
        NoticeTypedRef(held);
        gSK(held);
        QuickwordData = 1;
      }
    }
    if (code == kAllKeysUp && QuickwordData == 0) QuickwordData = 1;
    if (QuickwordData == 4) {
      QuickwordData = 0;
      QuickwordByte[3] = code;
      code = 0;
      if (QuickwordByte[3] == kAllKeysUp) {
        // two codes in this stretch: the word of the pair
        QuickwordData = 1;
        gSendShortcut();
      } else {
        // a third code before all keys are up: the three one after another
        gSendRest();
      }
    }
    if (QuickwordData == 0) {
      // the hints follow each reference the user typed, as it goes out
      NoticeTypedRef(code);
      gSK(code);
    }
    if (QuickwordData != 0) ++QuickwordData;
  }

  if (MouseData != 0) ++MouseData;
  OutputEnd();
  return 0;
}

void gPortMouseStart() {
  gCheckInput(kMouseStart);
  MouseIRdata = 1;
}

void gPortMouseByte(int32_t b) {
  gCheckInput(b);
  if (b == kMouseEnd) {
    MouseIRdata = 0;
    // A 255 among the data bytes ends the packet here while the
    // interpreter still waits for the rest of it. Nothing would ever
    // complete it (the bytes below are dropped while it waits), so every
    // later code would be lost: the packet is abandoned instead.
    MouseData = 0;
  }
}

void gSetMousePacket(int32_t flags, int32_t horizontal, int32_t vertical, int32_t wheel) {
  MouseByte[1] = flags;
  MouseByte[2] = horizontal;
  MouseByte[3] = vertical;
  MouseByte[4] = wheel;
}

void ResetInterpState() {
  KeyCode = 0;
  MouseData = 0;
  for (auto& b : MouseByte) b = 0;
  MouseIRdata = 0;
  QuickwordData = 0;
  for (auto& b : QuickwordByte) b = 0;
}
