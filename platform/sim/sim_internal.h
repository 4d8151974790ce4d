// Shared between the simulated system and its text model.
#pragma once

#include <cstdint>
#include <vector>

// One key event that reached the focused application.
struct SimAppKey {
  uint8_t vk;
  bool up;
  bool caps;  // Caps Lock toggle state once the event was delivered
};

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
