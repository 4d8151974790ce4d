// Shared between the simulated system and its text model.
#pragma once

#include <cstdint>
#include <vector>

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

// The physical key a virtual-key code stands for: the generic modifier codes
// name the left key of their pair (VK_SHIFT, VK_CONTROL and VK_MENU as the
// system maps injected events), every other code itself.
inline uint8_t SimPhysicalKey(uint8_t vk) {
  switch (vk) {
    case 0x10: return 0xA0;
    case 0x11: return 0xA2;
    case 0x12: return 0xA4;
    default: return vk;
  }
}

// The clock and the last-input record (sim_clock.cpp).
void SimResetClock();
// The system received an input event: a key (user or injected) when
// keyboard is true, else a mouse event.
void SimNoteInput(bool keyboard);
