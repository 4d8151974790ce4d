// Virtual-key codes by name: the system's numbering of the keys, in which
// the keystroke tables, the key sets, the hook's events and the injected
// events all speak. The letters and digits are their upper-case characters
// ('A' is 0x41, '7' is 0x37).
#pragma once

#include <cstdint>

constexpr uint8_t kVkBack = 0x08;
constexpr uint8_t kVkTab = 0x09;
constexpr uint8_t kVkReturn = 0x0D;
// The generic modifier codes: injected, they press the left key of their
// pair (PhysicalKey); AltGr is sent as Ctrl + Alt.
constexpr uint8_t kVkShift = 0x10;
constexpr uint8_t kVkControl = 0x11;
constexpr uint8_t kVkMenu = 0x12;  // Alt
constexpr uint8_t kVkPause = 0x13;
constexpr uint8_t kVkCapital = 0x14;  // Caps Lock
constexpr uint8_t kVkEscape = 0x1B;
constexpr uint8_t kVkSpace = 0x20;
constexpr uint8_t kVkPrior = 0x21;  // Page Up
constexpr uint8_t kVkNext = 0x22;   // Page Down
constexpr uint8_t kVkEnd = 0x23;
constexpr uint8_t kVkHome = 0x24;
constexpr uint8_t kVkLeft = 0x25;
constexpr uint8_t kVkUp = 0x26;
constexpr uint8_t kVkRight = 0x27;
constexpr uint8_t kVkDown = 0x28;
constexpr uint8_t kVkSnapshot = 0x2C;  // Print Screen
constexpr uint8_t kVkInsert = 0x2D;
constexpr uint8_t kVkDelete = 0x2E;
constexpr uint8_t kVkLWin = 0x5B;
constexpr uint8_t kVkRWin = 0x5C;
constexpr uint8_t kVkApps = 0x5D;  // the Menu key
// Keypad: digits 0x60 + n, then * + separator - . /
constexpr uint8_t kVkNumpad0 = 0x60;
constexpr uint8_t kVkMultiply = 0x6A;
constexpr uint8_t kVkAdd = 0x6B;
constexpr uint8_t kVkSeparator = 0x6C;
constexpr uint8_t kVkSubtract = 0x6D;
constexpr uint8_t kVkDecimal = 0x6E;
constexpr uint8_t kVkDivide = 0x6F;
constexpr uint8_t kVkF1 = 0x70;  // F1 to F24 count up from here
constexpr uint8_t kVkNumLock = 0x90;
constexpr uint8_t kVkScroll = 0x91;  // Scroll Lock
constexpr uint8_t kVkLShift = 0xA0;
constexpr uint8_t kVkRShift = 0xA1;
constexpr uint8_t kVkLControl = 0xA2;  // the armed Ctrl
constexpr uint8_t kVkRControl = 0xA3;
constexpr uint8_t kVkLMenu = 0xA4;
constexpr uint8_t kVkRMenu = 0xA5;
// The key of a Unicode character event (KEYEVENTF_UNICODE).
constexpr uint8_t kVkPacket = 0xE7;

// The program's "no key": a code the system leaves unassigned, the
// keystroke tables' entry of a reference that has no key of its own. When
// it is injected no application reads it, and the hook lets it pass.
constexpr uint8_t kVkNoKey = 0x99;

// The keypad digit n (0 to 9).
constexpr uint8_t VkNumpad(int n) { return static_cast<uint8_t>(kVkNumpad0 + n); }

// The physical key a code stands for: the generic Shift, Ctrl and Alt codes
// are the left keys of their pairs, as the system maps injected events;
// every other code is its own key.
constexpr uint8_t PhysicalKey(uint8_t vk) {
  switch (vk) {
    case kVkShift: return kVkLShift;
    case kVkControl: return kVkLControl;
    case kVkMenu: return kVkLMenu;
    default: return vk;
  }
}
