// Following the layout: with the PC keyboard setting "follow the layout",
// a reference that means a character is typed as that character on the
// layout of the window that has the focus, whatever layout that is. The
// layout's own keys type it where it has them (with Shift, AltGr or a dead
// key); elsewhere a Unicode character event does. Keys rather than
// characters, and characters typed with Ctrl or Alt (shortcuts such as
// Ctrl+C), go through the keystroke tables as with the other settings.
#include "output/layoutkeys.h"
#include "output/output.h"
#include "platform/platform.h"
#include "platform/vkeys.h"
#include "tables/compose.h"
#include "tables/refchars.h"
#include "tables/tables.h"

namespace {

constexpr int32_t kAltGrFirst = 221;  // the word sender's AltGr forms
constexpr int32_t kAltGrLast = 241;

// Start values: ResetFollowState.
uint32_t layoutBatch;      // the output batch the layout below was asked in
PlatLayoutId batchLayout;  // the focused window's layout in that batch
uint32_t accentWaiting;    // an accent for the next letter, not typed yet

// The layout to type on: asked once per output batch (an output's events
// reach the system together, after it is complete), and at every character
// outside one.
PlatLayoutId Layout() {
  const uint32_t batch = OutputBatch();
  if (batch != 0 && batch == layoutBatch) return batchLayout;
  layoutBatch = batch;
  batchLayout = FocusedOrSystemLayout();
  return batchLayout;
}

// Letter case of the characters the character table has as letters (Basic
// Latin and Latin-1).
bool IsLower(uint32_t ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 0xDF && ch <= 0xFF && ch != 0xF7);
}
bool IsUpper(uint32_t ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7);
}
uint32_t ToUpper(uint32_t ch) {
  if (ch == 0xDF) return ch;  // ß has no one-letter capital
  if (ch == 0xFF) return 0x178;
  return IsLower(ch) ? ch - 0x20 : ch;
}
uint32_t ToLower(uint32_t ch) { return IsUpper(ch) ? ch + 0x20 : ch; }

bool CapsLockOn() {
  uint8_t state[256];
  ReadKeyboardState(state);
  return (state[kVkCapital] & 1) != 0;
}

// What the user sees with SHIFT armed (`shift`) and the system's Caps Lock,
// as keys would give it: a letter's capital when exactly one of them is in
// force. A capital letter of the table counts as one typed with Shift.
uint32_t WithCase(uint32_t ch, bool shift) {
  if (!IsLower(ch) && !IsUpper(ch)) return ch;
  const bool shifted = shift || IsUpper(ch);
  return shifted != CapsLockOn() ? ToUpper(ToLower(ch)) : ToLower(ch);
}

// One key of a layout with its modifiers around it, AltGr as Ctrl + Alt (as
// the keystroke tables send it).
void Stroke(const PlatKeyStroke& k) {
  const bool shift = (k.mods & kLayoutShift) != 0;
  const bool altGr = (k.mods & kLayoutAltGr) == kLayoutAltGr;
  if (shift) pcKeyDown(kVkShift);
  if (altGr) {
    pcKeyDown(kVkControl);
    pcKeyDown(kVkMenu);
  }
  gPressKey(k.vk);
  if (altGr) {
    pcKeyUp(kVkControl);
    pcKeyUp(kVkMenu);
  }
  if (shift) pcKeyUp(kVkShift);
}

void Unicode(uint32_t ch) {
  uint16_t units[2];
  const int32_t n = CharacterUnits(ch, units);
  for (int32_t i = 0; i < n; ++i) {
    InjectUnicode(units[i], false);
    InjectUnicode(units[i], true);
  }
}

// Types `ch` on `layout`; with `shift` (SHIFT armed) the program's Shift is
// held around its last key, as around a key of the keystroke tables, so the
// system's Caps Lock and Shift act on it as on a typed key.
void TypeCharacter(PlatLayoutId layout, uint32_t ch, bool shift) {
  CharStrokes s;
  PlanCharacterOn(layout, ch, false, &s);
  if (s.how == kTypeKeys) {
    for (uint8_t i = 0; i < s.count; ++i) {
      PlatKeyStroke k = s.keys[i];
      if (shift && i + 1 == s.count) k.mods |= kLayoutShift;
      Stroke(k);
    }
  } else if (s.how == kTypeUnicode) {
    Unicode(WithCase(ch, shift));
  }
}

// A waiting accent meets the next character: a space gives the accent
// alone, a letter it makes an accented letter of gives that letter;
// anything else comes after the accent. True when the character was typed.
bool TypeAfterAccent(PlatLayoutId layout, uint32_t ch, bool shift) {
  const uint32_t accent = accentWaiting;
  if (accent == 0) return false;
  accentWaiting = 0;
  if (ch == U' ') {
    TypeCharacter(layout, accent, false);
    return true;
  }
  const uint32_t made = ComposeAccent(accent, WithCase(ch, shift));
  if (made != 0) {
    Unicode(made);
    return true;
  }
  TypeCharacter(layout, accent, false);
  return false;
}

// An accent for the next letter: the layout's dead key of that accent, which
// the layout then puts on the letter typed next; where the layout has none,
// the accent waits for that letter here.
void TypeAccent(PlatLayoutId layout, uint32_t accent) {
  TypeAfterAccent(layout, U'\0', false);
  PlatKeyStroke dead;
  CharStrokes s;
  if (layout != 0 && PlatLayoutDeadKey(layout, accent, &dead)) {
    PlanAccent(accent, &dead, nullptr, &s);
    if (s.how == kTypeKeys) {
      Stroke(s.keys[0]);
      return;
    }
  }
  accentWaiting = IsTypableCharacter(accent) ? accent : 0;
}

// The word sender's AltGr form (221..241) that the FIN/SWE keystroke table
// types with the key of `ref` and AltGr (with Shift too when `shift`), 0
// for none and for the letters, which keep AltGr as a key: AltGr then a
// reference means that form's character.
int32_t AltGrForm(int32_t ref, bool shift) {
  if (ref <= 26 || ref >= 260 || iChar[ref] == 0 || iShifts[ref] != 0) return 0;
  const int32_t code = shift ? 8 : 2;
  for (int32_t form = kAltGrFirst; form <= kAltGrLast; ++form)
    if (iChar[form] == iChar[ref] && iShifts[form] == code) return form;
  return 0;
}

}  // namespace

int32_t PCkeyboardOfLayout(PlatLayoutId layout) {
  const uint16_t device = static_cast<uint16_t>(layout >> 16);
  // 0xFxxx: a variant of a language's layout (Dvorak, US-International, ...)
  if (layout == 0 || (device & 0xF000) == 0xF000) return kPCkeyboardFollow;
  const uint16_t primary = device & 0x3FF;
  if (device == 0x0409 || device == 0x0809) return 1;
  if (primary == 0x0B || primary == 0x1D) return 2;
  if (device == 0x0407) return 4;
  return kPCkeyboardFollow;
}

bool FollowUsesUsTables() {
  const int32_t setting = PCkeyboardOfLayout(Layout());
  return setting != 2 && setting != 4;
}

bool TypeOnLayout(int32_t ref) {
  if (gCtrl == 1 || gAlt == 1) return false;  // a shortcut: the key itself
  // The word sender's AltGr forms are typed as they are: their character
  // has its shift.
  const bool isForm = ref >= kAltGrFirst && ref <= kAltGrLast;
  int32_t form = ref;
  bool shift = gShift == 1 && !isForm;
  if (!isForm && (XShifts == 2 || gAltGr == 1)) {
    // AltGr and a key that the word sender has a form of: that form's
    // character; AltGr and any other key (a letter, say): the key itself
    form = AltGrForm(ref, shift);
    if (form == 0) return false;
    shift = false;  // the form's character has it
  }
  const uint32_t ch = RefCharacter(form);
  // No character: a key, which the keystroke tables type; but an AltGr form
  // that types nothing types nothing.
  if (ch == 0) return isForm;
  const PlatLayoutId layout = Layout();
  if (RefCharacterKind(form) == kRefAccent) {
    TypeAccent(layout, ch);
    return true;
  }
  if (!TypeAfterAccent(layout, ch, shift)) TypeCharacter(layout, ch, shift);
  return true;
}

void TypeWaitingAccent() {
  if (accentWaiting != 0) TypeAfterAccent(Layout(), U'\0', false);
}

void DropWaitingAccent() { accentWaiting = 0; }

void ResetFollowState() {
  layoutBatch = 0;
  batchLayout = 0;
  accentWaiting = 0;
}
