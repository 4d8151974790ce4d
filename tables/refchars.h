// The character of each reference: what the reference types as text,
// whatever the PC keyboard layout, for typing it on the layout the focused
// window uses. Made from the keystroke tables by tools/refchars
// (tables/refchars.inc).
#pragma once

#include <cstdint>

// Kinds of a reference's character.
constexpr uint8_t kRefChar = 1;    // types the character
constexpr uint8_t kRefAccent = 2;  // an accent that the FIN/SWE table types
                                   // as a dead key, for the next letter

// The character (a Unicode code point) of reference `ref`, 0 for references
// that are keys rather than characters (Enter, Tab, Backspace, arrows, Page
// Up/Down, function keys, Windows and lock keys, shift states, modes, word
// chords in English) and for references outside 0..259.
uint32_t RefCharacter(int32_t ref);
// kRefChar, kRefAccent, or 0 when the reference has no character.
uint8_t RefCharacterKind(int32_t ref);
