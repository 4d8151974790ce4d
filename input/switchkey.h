// The switch key: one key combination that turns chord input off and on
// from any program, in every key set (the keypad sets too), without
// reaching the focused program. It does what the off switch does (chord
// input off) and what Esc does (on again), nothing more.
//
// Ctrl+Alt+Space unless the options file says otherwise (switch-key=...,
// "off" for none). The main key is swallowed: its press, its repeats and
// its release. The modifiers reach the program as they are, and their
// releases after the switch do not work the off switch.
#pragma once

#include <cstddef>
#include <cstdint>

// The modifiers of a combination.
constexpr uint8_t kModShift = 1;
constexpr uint8_t kModCtrl = 2;
constexpr uint8_t kModAlt = 4;
constexpr uint8_t kModWin = 8;

constexpr uint8_t kDefaultSwitchVk = 0x20;  // Space
constexpr uint8_t kDefaultSwitchMods = kModCtrl | kModAlt;

// The switch key now: its main key (0: there is none) and its modifiers.
// Written only by SetSwitchKey.
extern uint8_t SwitchKeyVk;
extern uint8_t SwitchKeyMods;

// The modifier keys one bit each, by side: left and right Shift, Ctrl, Alt
// and Windows, in that order (the generic Shift, Ctrl and Alt codes stand
// for the left key). The bit of `vk`, 0 for any other key.
uint8_t ModifierKeyBit(uint32_t vk);
// The modifiers (kModShift ...) that the modifier keys of `keys` (bits of
// ModifierKeyBit) make.
uint8_t ModifiersOfKeys(uint8_t keys);

// Whether `vk` pressed with exactly the modifiers `mods` is the switch key
// (never while there is none). Every part of the program that takes a key
// combination from the user asks this: one that would take the switch key
// as its own refuses it.
bool IsSwitchKey(uint32_t vk, uint8_t mods);

// How a text of the options file reads as a switch key.
enum class SwitchKeyText : uint8_t {
  kKey,      // a combination, in *vk and *mods
  kOff,      // "off", "none" or empty: no switch key
  kInvalid,  // not a combination, or one that may not be the switch key
};
// Modifier and key names joined by '+', in any case, blanks allowed:
// "ctrl+alt+space", "Ctrl + Shift + F12", "scrolllock", "win+0x7B". The
// modifiers are Ctrl (Control), Alt, Shift and Win; the keys are letters,
// digits, F1 to F24, Space, Tab, Enter, Backspace, Insert, Delete, Home,
// End, PageUp, PageDown, Up, Down, Left, Right, Pause, ScrollLock,
// NumPad0 to NumPad9, or a virtual-key code as 0xNN. Not allowed: Esc (it
// switches chord input on), a modifier as the key, and a key that types or
// edits text (a letter, a digit, Space, Tab, Enter, Backspace, the keypad)
// without Ctrl, Alt or Win: the user could not type it any more.
SwitchKeyText ReadSwitchKey(const char* text, uint8_t* vk, uint8_t* mods);
// The combination as the menu shows it ("Ctrl+Alt+Space") or as the
// options file holds it ("ctrl+alt+space"); "" for none. Returns the
// length; out is always ended.
size_t FormatSwitchKey(uint8_t vk, uint8_t mods, bool forMenu, char* out, size_t cap);
// Sets the switch key (vk 0: none).
void SetSwitchKey(uint8_t vk, uint8_t mods);

// The hook's part, for each key event of the user's: 1 when the event is
// the switch key's (swallowed), 0 when it is a modifier of a switch just
// made (it goes on, and switches nothing off), -1 for every other event
// (the hook decides as ever). While `active` is false (a window takes
// every key, or the focused program has chord input off) it only keeps
// the modifiers held, and answers -1.
int32_t SwitchKeyEvent(uint32_t message, uint32_t vk, bool active);
// Whether SwitchKeyEvent has anything to do with `vk`: the switch key's own
// key or a modifier key (Shift, Ctrl, Alt, Win, either side). The hook asks
// this of every event first; the other keys cost it one look into a table
// that SetSwitchKey keeps. (A code above 255, which no key has, looks at
// the entry of its low byte: SwitchKeyEvent then has nothing to do.)
extern uint8_t SwitchKeyConcern[256];
inline bool SwitchKeyConcerns(uint32_t vk) { return SwitchKeyConcern[vk & 0xFF] != 0; }
// The hook was placed (anew): it may have missed the releases of the
// modifiers it saw go down before.
void SwitchKeyHookPlaced();
void ResetSwitchKeyState();
