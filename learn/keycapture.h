// The user-defined key set set up by pressing the keys: chord keys A to F
// in turn, each a key pressed on the PC keyboard, shown by name; a key that
// cannot be a chord key is refused with the reason, and nothing is kept
// until all six are there. The keys become vexaw.ini's lines 24 to 29
// (gVK_A ... gVK_F) as they always were.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int32_t kCaptureKeys = 6;

// Why a virtual key, pressed with the modifiers `mods` held (kModShift ...
// of input/switchkey.h), cannot be a chord key of the user's set, or
// nullptr when it can. `taken` are the keys chosen so far (n of them). The
// one list of refusals: a modifier (Shift, Ctrl, Alt, AltGr, the Windows
// keys), Esc (it switches chord input back on), the switch key
// (IsSwitchKey), the program's no-key marker, a key already chosen.
const char* ChordKeyRefusal(uint32_t vk, uint8_t mods, const uint32_t* taken, int32_t n);
// The name of a PC key for the user ("S", "Num 7", "Left", "Space", "; (OEM 0xBA)").
// out needs 32 bytes.
void KeyName(uint32_t vk, char* out, size_t cap);
// "A" to "F" and where the finger rests: "A (left index finger)".
const char* ChordKeyPlace(int32_t key);

struct KeyCaptureState {
  int32_t count;              // keys chosen, 0..6
  uint32_t vk[kCaptureKeys];  // chord keys A.. in order
  uint32_t held;              // the key down now (its repeats are not presses), 0 none
  uint8_t modKeys;            // modifier keys down, as bits of ModifierKeyBit (input/switchkey.h)
  char message[160];          // the last refusal, or "" after a key taken
};
extern KeyCaptureState KeyCapture;

void KeyCaptureStart();
// A key went down or up. Returns 1 when the key was taken as the next chord
// key, 0 when it was refused (KeyCapture.message says why), -1 when it is no
// new press (a release, a repeat, all six already chosen).
int32_t KeyCaptureKey(uint32_t vk, bool down);
bool KeyCaptureDone();
void ResetKeyCaptureState();
