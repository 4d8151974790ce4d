// Shared between the simulated system and its text model.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/vkeys.h"

// One key event that reached the focused application.
struct SimAppKey {
  uint8_t vk;
  bool up;
  bool caps;  // Caps Lock toggle state once the event was delivered
  // A Unicode character event (vk is VK_PACKET, 0xE7): the character it
  // types whatever the layout; 0 for a key event.
  char32_t unicode = 0;
};

// A Unicode character event reaches the focused application, as an injected
// KEYEVENTF_UNICODE event does once no hook swallowed it: a press types `ch`
// on every layout, a release types nothing. No log line (the injection that
// sends it logs it).
void SimDeliverUnicode(char32_t ch, bool up);

// Puts the system layouts back to their start (layouts.cpp).
void SimResetLayouts();

const std::vector<SimAppKey>& SimAppKeys();

// The clock and the last-input record (sim_clock.cpp).
void SimResetClock();
// The system received an input event: a key (user or injected) when
// keyboard is true, else a mouse event.
void SimNoteInput(bool keyboard);
