// Keyboard layout models of the simulated system: what each virtual key
// types on a layout, and the dead-key compositions. The US and the
// Finnish/Swedish models are the simulator's own; the others are generated
// by tools/xkbgen from the X keyboard database (layouts_xkb.inc). The text
// model (textmodel.cpp) types with them, and the layout services of the
// platform seam (layouts.cpp) look characters up in them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"
#include "platform/sim/sim.h"

// Data of a generated model, one entry per key position.
struct SimModelKey {
  uint8_t vk;
  char32_t ch[4];  // plain, Shift, AltGr, Shift+AltGr; 0 none
  uint8_t dead;    // bit n: level n is a dead key, ch[n] its accent
  uint8_t caps;    // 1: Caps Lock acts on the key as Shift does
};
struct SimModelCompose {
  char32_t accent, base, result;
};
struct SimModelLayout {
  const char* name;
  uint16_t langId;
  char32_t decimal;  // the keypad's decimal key
  const SimModelKey* keys;
  size_t nkeys;
  const SimModelCompose* compose;
  size_t ncompose;
};

// What one key gives on a layout: the plain, Shift, AltGr and Shift+AltGr
// characters (0 for none). `dead` has bit 0 set when the plain character is
// a dead key, bit 1 for the Shift character, bit 2 for the AltGr one, bit 3
// for Shift+AltGr. `caps` marks keys whose plain and Shift characters swap
// while Caps Lock is on.
struct SimKeyChars {
  char32_t normal = 0, shift = 0, altgr = 0, shiftAltgr = 0;
  uint8_t dead = 0;
  bool caps = false;
};

struct SimLayoutModel {
  SimKeyChars keys[256];
  bool altgr = false;  // Ctrl + Alt (or the right Alt key) is AltGr
  // Dead-key compositions (accent, base -> result); a space after a dead
  // key gives the accent itself on every layout.
  const SimModelCompose* compose = nullptr;
  size_t ncompose = 0;
  uint32_t id = 0;  // the layout's id on the seam (language in the low word)
};

const SimLayoutModel& SimModel(SimLayout layout);
// The composed character, or 0 when the two do not compose.
char32_t SimCompose(const SimLayoutModel& model, char32_t accent, char32_t base);
