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
