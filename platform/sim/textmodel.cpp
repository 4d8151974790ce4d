// Text model: what the focused application shows for the key events it
// received. A keyboard layout (layouts.h) turns key presses into characters,
// with Shift, Caps Lock, AltGr (Ctrl + Alt) and its dead keys; Unicode
// character events type their character; an edit box applies the editing
// keys to its text. Keys that an edit box does not turn into text become
// tokens such as <Up> or <C-c>, written into the text at the cursor.
// docs/simulator.md lists every rule and token.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/sim/layouts.h"
#include "platform/sim/sim.h"
#include "platform/sim/sim_internal.h"
#include "platform/vkeys.h"

namespace {

// Names of keys in tokens; keys without one are written <vk 0xNN>.
const char* KeyName(uint8_t vk) {
  switch (vk) {
    case 0x03: return "Cancel";
    case 0x08: return "BS";
    case 0x09: return "Tab";
    case 0x0C: return "Clear";
    case 0x0D: return "Enter";
    case 0x13: return "Pause";
    case 0x1B: return "Esc";
    case 0x20: return "Space";
    case 0x21: return "PgUp";
    case 0x22: return "PgDn";
    case 0x23: return "End";
    case 0x24: return "Home";
    case 0x25: return "Left";
    case 0x26: return "Up";
    case 0x27: return "Right";
    case 0x28: return "Down";
    case 0x29: return "Select";
    case 0x2A: return "Print";
    case 0x2B: return "Execute";
    case 0x2C: return "PrtSc";
    case 0x2D: return "Ins";
    case 0x2E: return "Del";
    case 0x2F: return "Help";
    case 0x5B: return "Win";
    case 0x5C: return "RWin";
    case 0x5D: return "Apps";
    case 0x5F: return "Sleep";
    case 0x6C: return "Separator";
    case 0xA6: return "BrowserBack";
    case 0xA7: return "BrowserForward";
    case 0xA8: return "BrowserRefresh";
    case 0xA9: return "BrowserStop";
    case 0xAA: return "BrowserSearch";
    case 0xAB: return "BrowserFavorites";
    case 0xAC: return "BrowserHome";
    case 0xAD: return "Mute";
    case 0xAE: return "VolDown";
    case 0xAF: return "VolUp";
    case 0xB0: return "NextTrack";
    case 0xB1: return "PrevTrack";
    case 0xB2: return "Stop";
    case 0xB3: return "PlayPause";
    case 0xB4: return "Mail";
    case 0xB5: return "MediaSelect";
    case 0xB6: return "App1";
    case 0xB7: return "App2";
    default: return nullptr;
  }
}

std::string TokenKeyName(uint8_t vk, const SimKeyChars& kc) {
  if (vk >= 0x70 && vk <= 0x87) return "F" + std::to_string(vk - 0x6F);
  if (vk >= 0x60 && vk <= 0x69) return "NumPad" + std::to_string(vk - 0x60);
  switch (vk) {
    case 0x6A: return "Multiply";
    case 0x6B: return "Add";
    case 0x6D: return "Subtract";
    case 0x6E: return "Decimal";
    case 0x6F: return "Divide";
    default: break;
  }
  if (const char* name = KeyName(vk)) return name;
  if (kc.normal) {
    std::string s;
    SimAppendUtf8(s, kc.normal);
    return s;
  }
  char buf[16];
  std::snprintf(buf, sizeof buf, "vk 0x%02X", vk);
  return buf;
}

bool IsModifier(uint8_t vk) {
  return (vk >= kVkShift && vk <= kVkMenu) || (vk >= kVkLShift && vk <= kVkRMenu);
}
bool IsLock(uint8_t vk) { return vk == kVkCapital || vk == kVkNumLock || vk == kVkScroll; }

// Editing keys an edit box handles itself; Shift does not change them (a
// Shift-selection just moves the cursor).
bool IsEditKey(uint8_t vk) {
  return vk == 0x08 || vk == 0x0D || vk == 0x2E || (vk >= 0x21 && vk <= 0x28);
}

// Keys that end a pending dead key: everything that gives a character in a
// Windows application (the character keys, Enter, Tab, Backspace and Esc,
// also with modifiers). Navigation, function, lock and other keys leave the
// dead key pending.
bool EndsDeadKey(uint8_t vk, const SimKeyChars& kc) {
  return kc.normal != 0 || vk == 0x0D || vk == 0x09 || vk == 0x08 || vk == 0x1B;
}

struct Editor {
  std::vector<std::string> text;  // one UTF-8 character per element
  size_t cursor = 0;

  void Insert(char32_t c) {
    std::string s;
    SimAppendUtf8(s, c);
    text.insert(text.begin() + static_cast<long>(cursor), s);
    ++cursor;
  }
  // Inserts a UTF-8 string as its characters.
  void InsertUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
      const size_t n = SimUtf8Length(static_cast<unsigned char>(s[i]));
      text.insert(text.begin() + static_cast<long>(cursor), s.substr(i, n));
      ++cursor;
      i += n;
    }
  }
  bool IsNewline(size_t i) const { return text[i] == "\n"; }
  bool IsBlank(size_t i) const { return text[i] == " " || text[i] == "\t"; }
  bool IsWord(size_t i) const { return !IsNewline(i) && !IsBlank(i); }

  void Backspace() {
    if (cursor == 0) return;
    --cursor;
    text.erase(text.begin() + static_cast<long>(cursor));
  }
  void Delete() {
    if (cursor < text.size()) text.erase(text.begin() + static_cast<long>(cursor));
  }
  void Left() {
    if (cursor > 0) --cursor;
  }
  void Right() {
    if (cursor < text.size()) ++cursor;
  }
  void Home() {
    while (cursor > 0 && !IsNewline(cursor - 1)) --cursor;
  }
  void End() {
    while (cursor < text.size() && !IsNewline(cursor)) ++cursor;
  }
  // Ctrl+Right: over a line end and stop; otherwise over the rest of the
  // word and then over the blanks after it, to the start of the next word.
  void WordRight() {
    if (cursor >= text.size()) return;
    if (IsNewline(cursor)) {
      ++cursor;
      return;
    }
    while (cursor < text.size() && IsWord(cursor)) ++cursor;
    while (cursor < text.size() && IsBlank(cursor)) ++cursor;
  }
  // Ctrl+Left: back over a line end and stop; otherwise back over blanks and
  // then over the word before them, to its start.
  void WordLeft() {
    if (cursor == 0) return;
    if (IsNewline(cursor - 1)) {
      --cursor;
      return;
    }
    while (cursor > 0 && IsBlank(cursor - 1)) --cursor;
    while (cursor > 0 && IsWord(cursor - 1)) --cursor;
  }
  std::string Text() const {
    std::string out;
    for (const auto& c : text) out += c;
    return out;
  }
};

}  // namespace

std::string SimTypedText(SimLayout which) { return SimEditText("", SimAppKeys(), which); }

std::string SimEditText(const std::string& start, const std::vector<SimAppKey>& keys,
                        SimLayout which) {
  const SimLayoutModel& layout = SimModel(which);
  bool held[256] = {};
  char32_t dead = 0;  // pending dead key accent
  Editor ed;
  ed.InsertUtf8(start);

  for (const SimAppKey& ev : keys) {
    if (ev.unicode) {
      // A Unicode character event: its character, after a pending accent.
      if (ev.up || ev.unicode < 0x20) continue;
      if (dead) ed.Insert(dead);
      dead = 0;
      ed.Insert(ev.unicode);
      continue;
    }
    uint8_t vk = ev.vk;
    held[PhysicalKey(vk)] = !ev.up;
    if (ev.up || vk == 0 || vk == kVkNoKey || IsModifier(vk) || IsLock(vk)) continue;

    bool shift = held[kVkLShift] || held[kVkRShift];
    bool ctrl = held[kVkLControl] || held[kVkRControl];
    bool alt = held[kVkLMenu] || held[kVkRMenu];
    // On a layout with AltGr the right Alt key is AltGr.
    bool altgr = layout.altgr && ((ctrl && alt) || held[kVkRMenu]);
    if (altgr) ctrl = alt = true;
    const SimKeyChars& kc = layout.keys[vk];

    // A character of the layout (plain, Shift, Caps Lock, AltGr or
    // Shift+AltGr).
    char32_t ch = 0;
    bool isDead = false;
    if (kc.normal && altgr && !shift) {
      ch = kc.altgr;
      isDead = (kc.dead & 4) != 0;
    } else if (kc.normal && altgr && shift) {
      ch = kc.shiftAltgr;
      isDead = (kc.dead & 8) != 0;
    } else if (kc.normal && !ctrl && !alt) {
      bool upper = shift != (kc.caps && ev.caps);
      ch = upper ? kc.shift : kc.normal;
      isDead = (kc.dead & (upper ? 2 : 1)) != 0;
    }

    if (ch) {
      if (isDead) {
        if (dead) {
          ed.Insert(dead);  // two dead keys: both accents, nothing pending
          ed.Insert(ch);
          dead = 0;
        } else {
          dead = ch;
        }
        continue;
      }
      if (dead) {
        char32_t c = SimCompose(layout, dead, ch);
        if (c) {
          ed.Insert(c);
        } else {
          ed.Insert(dead);
          ed.Insert(ch);
        }
        dead = 0;
        continue;
      }
      ed.Insert(ch);
      continue;
    }

    if (dead && EndsDeadKey(vk, kc)) {
      ed.Insert(dead);
      dead = 0;
    }

    // Editing keys of the edit box.
    if (!alt && IsEditKey(vk)) {
      bool done = true;
      if (!ctrl) {
        switch (vk) {
          case 0x08: ed.Backspace(); break;
          case 0x0D: ed.Insert(U'\n'); break;
          case 0x2E: ed.Delete(); break;
          case 0x25: ed.Left(); break;
          case 0x27: ed.Right(); break;
          case 0x24: ed.Home(); break;
          case 0x23: ed.End(); break;
          default: done = false; break;
        }
      } else {
        switch (vk) {
          case 0x25: ed.WordLeft(); break;
          case 0x27: ed.WordRight(); break;
          case 0x24: ed.cursor = 0; break;
          case 0x23: ed.cursor = ed.text.size(); break;
          default: done = false; break;
        }
      }
      if (done) continue;
    }

    // Everything else is a token.
    std::string token = "<";
    if (ctrl) token += "C-";
    if (alt) token += "A-";
    if (shift && !(IsEditKey(vk) && !ctrl && !alt)) token += "S-";
    token += TokenKeyName(vk, kc);
    token += ">";
    ed.InsertUtf8(token);
  }
  return ed.Text();
}
