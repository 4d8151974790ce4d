// Typing a character on the layout of the focused window.
#include "output/layoutkeys.h"

#include "platform/vkeys.h"

namespace {

// A key that can type a character: not a modifier, lock, mouse button,
// the program's no-key marker or the Unicode packet key.
bool IsCharacterKey(uint8_t vk) {
  // Starting at Space drops the mouse buttons, Backspace, Tab, Enter and Esc in one comparison,
  // since their codes all lie below it.
  if (vk < kVkSpace || vk == 0xFF || vk == kVkNoKey || vk == kVkPacket) return false;
  if ((vk >= kVkShift && vk <= kVkCapital) || (vk >= kVkLShift && vk <= kVkRMenu)) return false;
  if (vk == kVkNumLock || vk == kVkScroll || vk == kVkLWin || vk == kVkRWin) return false;
  return true;
}

// Modifiers a layout puts on a character: none, Shift, AltGr, Shift+AltGr.
bool IsCharacterShift(uint8_t mods) {
  const uint8_t altgr = mods & kLayoutAltGr;
  // AltGr is two bits that count only together: Ctrl or Alt alone leaves one of them set and is
  // refused, because it would make a shortcut, not a character.
  return (mods & ~(kLayoutShift | kLayoutAltGr)) == 0 && (altgr == 0 || altgr == kLayoutAltGr);
}

bool IsCharacterAnswer(const PlatCharKeys& keys) {
  // Checked before the loop so that the index stays within the two strokes; one bad stroke then
  // rejects the whole answer.
  if (keys.count < 1 || keys.count > 2) return false;
  for (uint8_t i = 0; i < keys.count; ++i)
    if (!IsCharacterKey(keys.keys[i].vk) || !IsCharacterShift(keys.keys[i].mods)) return false;
  return true;
}

}  // namespace

bool IsTypableCharacter(uint32_t ch) {
  if (ch < 0x20 || ch > 0x10FFFF) return false;
  if (ch >= 0x7F && ch <= 0x9F) return false;      // control characters
  if (ch >= 0xD800 && ch <= 0xDFFF) return false;  // surrogates
  // The mask ignores the plane and the lowest bit, so it catches the last two code points of every
  // plane: 0x1FFFF & 0xFFFE is 0xFFFE.
  if ((ch & 0xFFFE) == 0xFFFE) return false;       // U+xFFFE, U+xFFFF
  if (ch >= 0xFDD0 && ch <= 0xFDEF) return false;  // noncharacters
  return true;
}

void PlanCharacter(uint32_t ch, const PlatCharKeys* keys, CharStrokes* out) {
  *out = CharStrokes{kTypeSkip, 0, {{0, 0}, {0, 0}}, ch};
  if (!IsTypableCharacter(ch)) return;
  if (keys && IsCharacterAnswer(*keys)) {
    out->how = kTypeKeys;
    out->count = keys->count;
    out->keys[0] = keys->keys[0];
    if (keys->count == 2) out->keys[1] = keys->keys[1];
    return;
  }
  out->how = kTypeUnicode;
}

void PlanAccent(uint32_t accent, const PlatKeyStroke* deadKey, const PlatCharKeys* keys,
                CharStrokes* out) {
  // Wrapped as a one-stroke answer so that a dead key passes the same checks as ordinary keys. The
  // zero stroke is only a filler, as a null deadKey fails the next test first.
  const PlatCharKeys alone{1, {deadKey ? *deadKey : PlatKeyStroke{0, 0}, {0, 0}}};
  if (deadKey && IsTypableCharacter(accent) && IsCharacterAnswer(alone)) {
    *out = CharStrokes{kTypeKeys, 1, {*deadKey, {0, 0}}, accent};
    return;
  }
  PlanCharacter(accent, keys, out);
}

void PlanCharacterOn(PlatLayoutId layout, uint32_t ch, bool accent, CharStrokes* out) {
  const bool typable = IsTypableCharacter(ch) && layout != 0;
  PlatKeyStroke dead;
  const bool hasDead = accent && typable && PlatLayoutDeadKey(layout, ch, &dead);
  PlatCharKeys keys;
  // Not asked once a dead key is found; if PlanAccent then refuses that key, the accent becomes a
  // Unicode event.
  const bool found = typable && !hasDead && PlatLayoutCharKeys(layout, ch, &keys);
  if (accent)
    PlanAccent(ch, hasDead ? &dead : nullptr, found ? &keys : nullptr, out);
  else
    PlanCharacter(ch, found ? &keys : nullptr, out);
}

PlatLayoutId FocusedOrSystemLayout() {
  const PlatLayoutId layout = PlatFocusedLayout();
  return layout != 0 ? layout : PlatSystemLayout();
}

void PlanCharacterFocused(uint32_t ch, bool accent, CharStrokes* out) {
  PlanCharacterOn(FocusedOrSystemLayout(), ch, accent, out);
}

int32_t CharacterUnits(uint32_t ch, uint16_t units[2]) {
  if (!IsTypableCharacter(ch)) return 0;
  if (ch < 0x10000) {
    units[0] = static_cast<uint16_t>(ch);
    return 1;
  }
  // U+1F600 gives v = 0xF600, whose upper bits 0x3D make 0xD83D and lower ten bits 0x200 make
  // 0xDE00.
  const uint32_t v = ch - 0x10000;
  units[0] = static_cast<uint16_t>(0xD800 + (v >> 10));
  units[1] = static_cast<uint16_t>(0xDC00 + (v & 0x3FF));
  return 2;
}
