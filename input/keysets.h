// The key sets: which PC keys stand in for the six chord keys, and what the
// keyboard hook does with the other keys, by key set number (QwertySet).
// Set 9 takes the user's six keys (gVK_A ... gVK_F) and is not listed.
#pragma once

#include <cstdint>

#include "platform/vkeys.h"

// What a key set does with the keys that are not its chord keys.
enum class KeySetKind : uint8_t {
  // Set 1: only while chord input is on; G and H are the mouse buttons, the
  // other keys switch chord input off (HQ with chord key C held), or pass
  // in the chord-enhanced QWERTY mode.
  kLetters,
  // Sets 2 to 4: the chord keys count while chord input is off too; every
  // other key switches it off (HQ with chord key F held).
  kOffAlways,
  // Sets 5 to 7: only while chord input is on; the keys listed as swallowed
  // never reach the application, all others pass.
  kKeypad,
};

struct KeySet {
  uint8_t vk[6];  // chord keys A to F
  KeySetKind kind;
  uint8_t swallowed[12];  // kKeypad: other keys swallowed (0 ends the list)
};

// Key set n (QwertySet) is kKeySets[n - 1].
inline constexpr KeySet kKeySets[] = {
    // 1: F D S / J K L
    {{'F', 'D', 'S', 'J', 'K', 'L'}, KeySetKind::kLetters, {}},
    // 2: C X Z / arrows
    {{'C', 'X', 'Z', kVkLeft, kVkDown, kVkRight}, KeySetKind::kOffAlways, {}},
    // 3: C X Z / NumPad 1 2 3
    {{'C', 'X', 'Z', VkNumpad(1), VkNumpad(2), VkNumpad(3)}, KeySetKind::kOffAlways, {}},
    // 4: T 5 4 / I 9 0
    {{'T', '5', '4', 'I', '9', '0'}, KeySetKind::kOffAlways, {}},
    // 5: NumPad 789 / 123
    {{VkNumpad(7), VkNumpad(8), VkNumpad(9), VkNumpad(1), VkNumpad(2), VkNumpad(3)},
     KeySetKind::kKeypad,
     {VkNumpad(0), VkNumpad(4), VkNumpad(5), VkNumpad(6)}},
    // 6: the modified keypad: - / . and 7 4 1
    {{kVkSubtract, kVkDivide, kVkDecimal, VkNumpad(7), VkNumpad(4), VkNumpad(1)},
     KeySetKind::kKeypad,
     {VkNumpad(0), VkNumpad(2), VkNumpad(5), VkNumpad(8)}},
    // 7: NumPad 0 1 4 / - 9 /; every other key of the keypad is swallowed
    {{VkNumpad(0), VkNumpad(1), VkNumpad(4), kVkSubtract, VkNumpad(9), kVkDivide},
     KeySetKind::kKeypad,
     {VkNumpad(2), VkNumpad(3), VkNumpad(5), VkNumpad(6), VkNumpad(7), VkNumpad(8), kVkMultiply,
      kVkAdd, kVkSeparator, kVkDecimal}},
};

constexpr int32_t kKeySetCount = static_cast<int32_t>(sizeof kKeySets / sizeof kKeySets[0]);

// The key set of a number, or nullptr for a number no fixed set has.
constexpr const KeySet* FindKeySet(int32_t number) {
  return number >= 1 && number <= kKeySetCount ? &kKeySets[number - 1] : nullptr;
}

// The chord keys of key set 1 (F D S / J K L), which the typing
// demonstration plays.
inline constexpr const uint8_t (&kKeySet1)[6] = kKeySets[0].vk;
