// Typing a character on the layout of the focused window: which keys, with
// which modifiers, type it there; or a Unicode character event where the
// layout has no key for it; or nothing where neither can type it.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// How a character is typed.
constexpr uint8_t kTypeSkip = 0;     // nothing can type it: type nothing
constexpr uint8_t kTypeKeys = 1;     // keys[0..count-1], each with its modifiers
constexpr uint8_t kTypeUnicode = 2;  // a Unicode character event of `ch`

struct CharStrokes {
  uint8_t how;
  uint8_t count;          // kTypeKeys: 1, or 2 (a dead key, then its base or Space)
  PlatKeyStroke keys[2];  // modifiers: kLayoutShift, kLayoutAltGr (Ctrl + Alt)
  uint32_t ch;            // the character
};

// Whether a Unicode character event can carry `ch`: a code point from U+0020
// to U+10FFFF that is no control character, surrogate or noncharacter.
bool IsTypableCharacter(uint32_t ch);

// The strokes for `ch` from a layout's answer (`keys`, or nullptr when the
// layout has no key for it). A character the layout has only as a dead key
// is typed as the dead key and Space. An answer that is no way to type a
// character (no key, modifier or lock keys, Ctrl or Alt without the other)
// counts as none.
void PlanCharacter(uint32_t ch, const PlatCharKeys* keys, CharStrokes* out);
// An accent for the next letter (as the FIN/SWE table types its dead keys):
// the layout's dead key of that accent alone (`deadKey`), so that it
// composes with the letter typed next; where the layout has none, the
// accent as a character.
void PlanAccent(uint32_t accent, const PlatKeyStroke* deadKey, const PlatCharKeys* keys,
                CharStrokes* out);

// The same on `layout` (0: no layout, so every typable character is a
// Unicode character event): PlanAccent when `accent` is set, else
// PlanCharacter.
void PlanCharacterOn(PlatLayoutId layout, uint32_t ch, bool accent, CharStrokes* out);
// The layout of the focused window, or the system's layout when no window
// has the focus; 0 when neither is known.
PlatLayoutId FocusedOrSystemLayout();

// The same, asking the layout of the focused window (the system's layout
// when no window has the focus): PlanAccent when `accent` is set, else
// PlanCharacter. The layout is asked again for every character, so a change
// of layout or of focus takes effect at the next one.
void PlanCharacterFocused(uint32_t ch, bool accent, CharStrokes* out);

// The UTF-16 units of a Unicode character event: 1, or 2 (a surrogate pair)
// for a character above U+FFFF; 0 for one that is not typable.
int32_t CharacterUnits(uint32_t ch, uint16_t units[2]);
