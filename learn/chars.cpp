// Characters and their chords: what each reference types on the PC keyboard
// layouts, and from that, for every character, the chords that type it.
//
// The program types through virtual keys, which the system's keyboard
// layout turns into characters; so the character of a reference is its
// keystroke-table entry (the pair the layout uses) read through a model of
// that layout. The answers follow the keystroke tables wherever they change.
#include <cstdio>
#include <cstring>

#include "learn/learn_internal.h"
#include "platform/vkeys.h"
#include "tables/refchars.h"
#include "tables/refs.h"
#include "tables/tables.h"

namespace {

// ------------------------------------------------------- layout models
// What one virtual key gives: plain, Shift and AltGr characters (cp1252, 0
// for none); bit 0, 1, 2 of `dead` marks the plain, Shift, AltGr one as a
// dead key.
struct KeyChars {
  uint8_t normal, shift, altgr, dead;
};
KeyChars layoutKeys[kLayouts][256];

void Key(int32_t layout, int32_t vk, uint8_t normal, uint8_t shift, uint8_t altgr = 0,
         uint8_t dead = 0) {
  layoutKeys[layout][vk] = KeyChars{normal, shift, altgr, dead};
}

void BuildLayouts() {
  std::memset(layoutKeys, 0, sizeof layoutKeys);
  for (int32_t l = 0; l < kLayouts; ++l) {
    for (int32_t i = 0; i < 26; ++i)
      Key(l, 0x41 + i, static_cast<uint8_t>('a' + i), static_cast<uint8_t>('A' + i));
    Key(l, 0x20, ' ', ' ');
    Key(l, 0xBC, ',', l == 0 ? '<' : ';');
    Key(l, 0xBD, '-', '_');
    Key(l, 0xBE, '.', l == 0 ? '>' : ':');
  }
  // US/UK (the US layout; Ctrl + Alt gives no characters there)
  const char* usShifted = ")!@#$%^&*(";
  for (int32_t i = 0; i < 10; ++i)
    Key(0, 0x30 + i, static_cast<uint8_t>('0' + i), static_cast<uint8_t>(usShifted[i]));
  Key(0, 0xBA, ';', ':');
  Key(0, 0xBB, '=', '+');
  Key(0, 0xBF, '/', '?');
  Key(0, 0xC0, '`', '~');
  Key(0, 0xDB, '[', '{');
  Key(0, 0xDC, '\\', '|');
  Key(0, 0xDD, ']', '}');
  Key(0, 0xDE, '\'', '"');
  Key(0, 0xE2, '\\', '|');

  // FIN/SWE
  const uint8_t finShifted[10] = {'=', '!', '"', '#', 0xA4, '%', '&', '/', '(', ')'};
  const uint8_t finAltGr[10] = {'}', 0, '@', 0xA3, '$', 0x80, 0, '{', '[', ']'};
  for (int32_t i = 0; i < 10; ++i)
    Key(1, 0x30 + i, static_cast<uint8_t>('0' + i), finShifted[i], finAltGr[i]);
  layoutKeys[1][0x45].altgr = 0x80;  // E: euro
  layoutKeys[1][0x4D].altgr = 0xB5;  // M: micro
  Key(1, 0xBA, 0xA8, '^', '~', 7);   // diaeresis, circumflex, tilde: dead keys
  Key(1, 0xBB, '+', '?', '\\');
  Key(1, 0xBF, '\'', '*');
  Key(1, 0xC0, 0xF6, 0xD6);
  Key(1, 0xDB, 0xB4, '`', 0, 3);  // acute and grave: dead keys
  Key(1, 0xDC, 0xA7, 0xBD);
  Key(1, 0xDD, 0xE5, 0xC5);
  Key(1, 0xDE, 0xE4, 0xC4);
  Key(1, 0xE2, '<', '>', '|');

  // German
  const uint8_t gerShifted[10] = {'=', '!', '"', 0xA7, '$', '%', '&', '/', '(', ')'};
  const uint8_t gerAltGr[10] = {'}', 0, 0xB2, 0xB3, 0, 0, 0, '{', '[', ']'};
  for (int32_t i = 0; i < 10; ++i)
    Key(2, 0x30 + i, static_cast<uint8_t>('0' + i), gerShifted[i], gerAltGr[i]);
  layoutKeys[2][0x51].altgr = '@';
  layoutKeys[2][0x45].altgr = 0x80;
  layoutKeys[2][0x4D].altgr = 0xB5;
  Key(2, 0xBA, 0xFC, 0xDC);
  Key(2, 0xBB, '+', '*', '~');
  Key(2, 0xBF, '#', '\'');
  Key(2, 0xC0, 0xF6, 0xD6);
  Key(2, 0xDB, 0xDF, '?', '\\');
  Key(2, 0xDC, '^', 0xB0, 0, 1);  // circumflex: a dead key
  Key(2, 0xDD, 0xB4, '`', 0, 3);  // acute and grave: dead keys
  Key(2, 0xDE, 0xE4, 0xC4);
  Key(2, 0xE2, '<', '>', '|');
}

// ------------------------------------------------- characters of references
constexpr int32_t kMaxRef = 260;
uint8_t refChar[kLayouts][kMaxRef];
uint8_t refDead[kLayouts][kMaxRef];
uint8_t refCapital[kLayouts][kMaxRef];  // with SHIFT armed (letters plane 1..30)
uint8_t refCapitalDead[kLayouts][kMaxRef];
int32_t chordOf[kMaxRef];

// How a character is typed on a layout and language (English or not).
struct CharWay {
  int16_t ref;      // the reference; 0 for none
  uint8_t capital;  // SHIFT first
  uint8_t dead;     // a dead key
  uint8_t accent;   // composed: the dead key's character, then `base`
  uint8_t base;
};
CharWay charWays[kLayouts][2][256];

// Dead-key compositions: accent, then base letter, gives the character.
struct Compose {
  uint8_t accent;
  const char* bases;
  const char* results;  // cp1252 bytes
};
const Compose kCompose[] = {
    {0xA8, "aeiouyAEIOU", "\xE4\xEB\xEF\xF6\xFC\xFF\xC4\xCB\xCF\xD6\xDC"},
    {'^', "aeiouAEIOU", "\xE2\xEA\xEE\xF4\xFB\xC2\xCA\xCE\xD4\xDB"},
    {'~', "aonAON", "\xE3\xF5\xF1\xC3\xD5\xD1"},
    {0xB4, "aeiouyAEIOUY", "\xE1\xE9\xED\xF3\xFA\xFD\xC1\xC9\xCD\xD3\xDA\xDD"},
    {'`', "aeiouAEIOU", "\xE0\xE8\xEC\xF2\xF9\xC0\xC8\xCC\xD2\xD9"},
};

uint8_t KeyChar(int32_t layout, int32_t vk, int32_t shiftCode, bool* dead) {
  *dead = false;
  if (vk <= 0 || vk > 255) return 0;
  const KeyChars& k = layoutKeys[layout][vk];
  switch (shiftCode) {
    case 1: *dead = (k.dead & 2) != 0; return k.shift;
    case 2:
      if (layout == 0) return 0;  // no AltGr characters on the US layout
      *dead = (k.dead & 4) != 0;
      return k.altgr;
    case 8: return 0;  // Shift + AltGr: none on these layouts
    default: *dead = (k.dead & 1) != 0; return k.normal;
  }
}

void Consider(int32_t layout, int32_t eng, uint8_t ch, int32_t ref, bool capital, bool dead) {
  if (ch == 0) return;
  CharWay& w = charWays[layout][eng][ch];
  if (w.ref != 0) return;  // an easier way came first
  w.ref = static_cast<int16_t>(ref);
  w.capital = capital;
  w.dead = dead;
}

}  // namespace

uint8_t LearnRefClasses[2][kLayouts][kLearnRefs];

bool LearnIsWordChordRef(int32_t ref) {
  return ref == 27 || ref == 28 || ref == 29 || ref == 30 || ref == 39 || ref == 41;
}

const char* LearnWordChordText(int32_t ref) {
  switch (ref) {
    case 27: return "th";
    case 28: return "that";
    case 29: return "the";
    case 30: return "of";
    case 39: return "and";
    case 41: return "to";
    default: return "";
  }
}

uint8_t LearnRefChar(int32_t layout, int32_t ref, bool* dead) {
  *dead = false;
  if (layout < 0 || layout >= kLayouts || ref <= 0 || ref >= kMaxRef) return 0;
  *dead = refDead[layout][ref] != 0;
  return refChar[layout][ref];
}

int32_t LearnChordOfRef(int32_t ref) {
  if (ref <= 0 || ref >= kMaxRef) return 0;
  return chordOf[ref];
}

namespace {

// clang-format off
uint8_t RefClass(int32_t english, int32_t layout, int32_t ref) {
  switch (ref) {
    case ref::kBackspace: return kRefBackspace;
    case ref::kEnter:
    case ref::kTab: return kRefEnd;
    case ref::kShiftOn: case ref::kShift: case ref::kSymb: case ref::kNumbers: return kRefNothing;
    case ref::kEsc: return kRefFresh;  // closes a window or a menu, moves nothing
    case ref::kCtrl: case ref::kAlt: case ref::kAltGr:  // a shortcut follows
    // the cursor moves
    case ref::kUp: case ref::kDown: case ref::kPageUp: case ref::kPageDown: case ref::kLeft:
    case ref::kWordLeft: case ref::kHome: case ref::kRight: case ref::kWordRight: case ref::kEnd:
    case ref::kDelete: case ref::kInsert:
      return kRefBreak;
    default: break;
  }
  // clang-format on
  if (english && LearnIsWordChordRef(ref)) return ref == 27 ? kRefTh : kRefWordChord;
  const uint8_t ch = refChar[layout][ref];
  if (ch == 0) return kRefNothing;
  if (refDead[layout][ref]) return kRefBreak;  // an accent on the next letter
  const uint8_t key = LearnKeyChar(ch);
  if (LearnIsKeyLetter(key)) return key;
  if (key == '\'') return kRefApostrophe;
  if (std::strchr(" .,!?;:\"()[]{}<>", key)) return kRefEnd;
  return kRefBreak;
}

// The cp1252 byte of a character, 0 for one the code page lacks.
uint8_t Cp1252(uint32_t ch) {
  if ((ch >= 0x20 && ch < 0x7F) || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<uint8_t>(ch);
  // clang-format off
  static const uint16_t kHigh[32] = {
      0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  // clang-format on
  for (int32_t i = 0; i < 32; ++i)
    if (kHigh[i] != 0 && kHigh[i] == ch) return static_cast<uint8_t>(0x80 + i);
  return 0;
}

// "Follow the layout": each reference types its own character on any
// layout; an accent is put on the next letter, as a dead key does.
void BuildFollowChars() {
  const int32_t l = kLearnFollow;
  for (int32_t r = 0; r < kMaxRef; ++r) {
    refChar[l][r] = Cp1252(RefCharacter(r));
    refDead[l][r] = RefCharacterKind(r) == kRefAccent;
    refCapital[l][r] = 0;
    refCapitalDead[l][r] = 0;
    if (r <= 30 && refChar[l][r] != 0 && !refDead[l][r])
      refCapital[l][r] = LearnUpper(refChar[l][r]);
  }
}

void BuildRefClasses() {
  for (int32_t english = 0; english < 2; ++english)
    for (int32_t l = 0; l < kLayouts; ++l)
      for (int32_t r = 0; r < kLearnRefs; ++r)
        LearnRefClasses[english][l][r] = RefClass(english, l, r);
}

}  // namespace

void LearnBuildCharTables() {
  BuildLayouts();
  std::memset(chordOf, 0, sizeof chordOf);
  for (int32_t c = 1; c < 64; ++c) {
    int32_t r = gCharRef[c];
    if (r > 0 && r < kMaxRef && chordOf[r] == 0) chordOf[r] = c;
  }
  for (int32_t r = 64; r <= 104; ++r) chordOf[r] = chordOf[r - 63];

  BuildFollowChars();
  for (int32_t l = 0; l < kLayouts; ++l) {
    if (l == kLearnFollow) continue;
    const int32_t* keys = LearnUsTables(l) ? iCharUS : iChar;
    const int32_t* shifts = LearnUsTables(l) ? iShiftsUS : iShifts;
    for (int32_t r = 0; r < kMaxRef; ++r) {
      bool dead = false, capDead = false;
      refChar[l][r] = 0;
      refDead[l][r] = 0;
      refCapital[l][r] = 0;
      refCapitalDead[l][r] = 0;
      int32_t vk = keys[r];
      if (vk == 0 || vk == kVkNoKey) continue;
      refChar[l][r] = KeyChar(l, vk, shifts[r], &dead);
      refDead[l][r] = dead;
      if (r <= 30 && (shifts[r] == 0 || shifts[r] == 9)) {
        refCapital[l][r] = KeyChar(l, vk, 1, &capDead);
        refCapitalDead[l][r] = capDead;
      }
    }
  }

  BuildRefClasses();
  std::memset(charWays, 0, sizeof charWays);
  for (int32_t l = 0; l < kLayouts; ++l) {
    for (int32_t eng = 0; eng < 2; ++eng) {
      // Easiest first: one chord of the letters plane, then SHIFT and a
      // letter, then a chord of the numbers or symbols plane.
      for (int32_t r = 1; r <= 63; ++r) {
        if (eng && LearnIsWordChordRef(r)) continue;
        if (chordOf[r] == 0) continue;
        Consider(l, eng, refChar[l][r], r, false, refDead[l][r]);
      }
      for (int32_t r = 1; r <= 30; ++r) {
        if (eng && LearnIsWordChordRef(r)) continue;
        if (chordOf[r] == 0) continue;
        Consider(l, eng, refCapital[l][r], r, true, refCapitalDead[l][r]);
      }
      for (int32_t r = 64; r <= 104; ++r)
        if (chordOf[r] != 0) Consider(l, eng, refChar[l][r], r, false, refDead[l][r]);
      // Characters a dead key composes with a letter.
      for (const Compose& c : kCompose) {
        const CharWay& accent = charWays[l][eng][c.accent];
        if (accent.ref == 0 || !accent.dead) continue;
        for (int32_t i = 0; c.bases[i]; ++i) {
          uint8_t result = static_cast<uint8_t>(c.results[i]);
          CharWay& w = charWays[l][eng][result];
          if (w.ref != 0 || w.accent != 0) continue;
          if (charWays[l][eng][static_cast<uint8_t>(c.bases[i])].ref == 0) continue;
          w.accent = c.accent;
          w.base = static_cast<uint8_t>(c.bases[i]);
        }
      }
    }
  }
}

// ----------------------------------------------------------------- sequences
bool LearnSeqAdd(LearnSeq* seq, int32_t chord, int32_t ref, uint8_t flags) {
  if (seq->n >= kLearnMaxSteps) return false;
  LearnStep& s = seq->step[seq->n++];
  s.chord = static_cast<uint8_t>(chord);
  s.flags = flags;
  s.ref = static_cast<int16_t>(ref);
  return true;
}

bool LearnSeqEnd(LearnSeq* seq, bool* numbers) {
  if (!*numbers) return true;
  *numbers = false;
  return LearnSeqAdd(seq, kChord123, ref::kNumbers, 0);
}

namespace {

// The chords of a character typed one way, without the Space after a dead key.
bool AddWay(LearnSeq* seq, const CharWay& w, bool* numbers) {
  const int32_t ref = w.ref;
  const int32_t chord = chordOf[ref];
  if (ref <= 63) {
    // Letters plane: leave the numbers plane, whose chords of 1..30 are others.
    if (*numbers && ref <= 30 && !LearnSeqEnd(seq, numbers)) return false;
    if (w.capital && !LearnSeqAdd(seq, kChordShift, ref::kShift, 0)) return false;
    return LearnSeqAdd(seq, chord, ref, 0);
  }
  if (ref <= 93) {
    if (*numbers) return LearnSeqAdd(seq, chord, ref, 0);
    if (ref <= 73) {  // digits: the numbers plane, which stays on for the next
      *numbers = true;
      return LearnSeqAdd(seq, kChord123, ref::kNumbers, 0) && LearnSeqAdd(seq, chord, ref, 0);
    }
  }
  // SYMB: the next chord from the symbols plane (also with the numbers plane
  // on, for the chords of references 31 to 41).
  return LearnSeqAdd(seq, kChordSymb, ref::kSymb, 0) && LearnSeqAdd(seq, chord, ref, 0);
}

}  // namespace

bool LearnSeqAddChar(LearnSeq* seq, uint8_t ch, int32_t language, int32_t layout, bool* numbers) {
  const int32_t saved = seq->n;
  const bool savedNumbers = *numbers;
  bool ok = false;
  if (ch == ' ') {
    ok = LearnSeqAdd(seq, kChordSpace, ref::kSpace, 0);
  } else if (ch == '\n' || ch == '\r') {
    ok = LearnSeqAdd(seq, 59, ref::kEnter, 0);
  } else if (ch == '\t') {
    ok = LearnSeqAdd(seq, 61, ref::kTab, 0);
  } else if (ch == 8) {
    ok = LearnSeqAdd(seq, 7, ref::kBackspace, 0);
  } else {
    const CharWay(&ways)[256] = charWays[layout][LearnEnglish(language) ? 1 : 0];
    const CharWay& w = ways[ch];
    if (w.ref != 0) {
      ok = AddWay(seq, w, numbers);
    } else if (w.accent != 0) {
      ok = AddWay(seq, ways[w.accent], numbers) && AddWay(seq, ways[w.base], numbers);
    }
  }
  if (!ok) {
    seq->n = saved;
    *numbers = savedNumbers;
  }
  return ok;
}

int32_t LearnLookupChar(uint8_t ch, int32_t language, int32_t pcKeyboard, LearnResult* out) {
  if (!LearnIndexBuilt) LearnBuildIndex();
  const int32_t layout = LearnLayoutOf(pcKeyboard);
  std::memset(out, 0, sizeof *out);
  out->kind = kLearnCharacter;
  bool numbers = false;
  if (!LearnSeqAddChar(&out->seq, ch, language, layout, &numbers)) return 0;
  const CharWay& w = charWays[layout][LearnEnglish(language) ? 1 : 0][ch];
  if (w.dead) {
    out->dead = 1;
    LearnSeqAdd(&out->seq, kChordSpace, ref::kSpace, 0);  // the mark alone
  }
  LearnSeqEnd(&out->seq, &numbers);
  const int32_t ref = w.ref;
  if (ref >= 64 && ref <= 73) {
    out->plane = kPlaneNumbers;
    out->altPlane = kPlaneSymbols;
  } else if (ref >= 74 && ref <= 93) {
    out->plane = kPlaneSymbols;
    out->altPlane = kPlaneNumbers;
  } else if (ref >= 94) {
    out->plane = kPlaneSymbols;
  }
  switch (ch) {
    case ' ': std::strcpy(out->text, "Space"); break;
    case '\n':
    case '\r': std::strcpy(out->text, "Enter"); break;
    case '\t': std::strcpy(out->text, "Tab"); break;
    case 8: std::strcpy(out->text, "Backspace"); break;
    default:
      out->text[0] = static_cast<char>(ch);
      out->text[1] = '\0';
      break;
  }
  return 1;
}

// ---------------------------------------------------------------- labels
void LearnChordKeys(int32_t chord, char* out) {
  size_t n = 0;
  for (int32_t k = 0; k < 6; ++k) {
    if (!(chord & (1 << k))) continue;
    if (n) out[n++] = '+';
    out[n++] = static_cast<char>('A' + k);
  }
  out[n] = '\0';
}

void LearnRefLabel(int32_t ref, int32_t language, int32_t pcKeyboard, char* out) {
  out[0] = '\0';
  const char* name = nullptr;
  switch (ref) {
    case ref::kUp: name = "Up"; break;
    case ref::kDown: name = "Down"; break;
    case ref::kPageUp: name = "Page Up"; break;
    case ref::kPageDown: name = "Page Down"; break;
    case ref::kBackspace: name = "Backspace"; break;
    case ref::kLeft: name = "Left"; break;
    case ref::kWordLeft: name = "Word left"; break;
    case ref::kHome: name = "Home"; break;
    case ref::kSpace: name = "Space"; break;
    case ref::kRight: name = "Right"; break;
    case ref::kWordRight: name = "Word right"; break;
    case ref::kEnd: name = "End"; break;
    case ref::kEnter: name = "Enter"; break;
    case ref::kTab: name = "Tab"; break;
    case ref::kEsc: name = "Esc"; break;
    case ref::kDelete: name = "Delete"; break;
    case ref::kInsert: name = "Insert"; break;
    case ref::kShiftOn:
    case ref::kShift: name = "SHIFT"; break;
    case ref::kSymb: name = "SYMB"; break;
    case ref::kNumbers: name = "123"; break;
    case ref::kCtrl: name = "Ctrl"; break;
    case ref::kAlt: name = "Alt"; break;
    default: break;
  }
  if (!name && LearnEnglish(language) && LearnIsWordChordRef(ref)) name = LearnWordChordText(ref);
  if (name) {
    std::strcpy(out, name);
    return;
  }
  if (ref >= ref::kF1 && ref <= ref::kF12) {  // the function keys of the F1-F12 mode
    std::snprintf(out, 16, "F%d", static_cast<int>(ref - ref::kF1 + 1));
    return;
  }
  if (!LearnIndexBuilt) LearnBuildIndex();
  bool dead = false;
  uint8_t ch = LearnRefChar(LearnLayoutOf(pcKeyboard), ref, &dead);
  if (ch) {
    out[0] = static_cast<char>(ch);
    out[1] = '\0';
  }
}

void LearnChordName(int32_t ref, int32_t language, char* out) {
  if (LearnEnglish(language) && LearnIsWordChordRef(ref)) {
    std::strcpy(out, LearnWordChordText(ref));
    return;
  }
  static const char kChart[] = "\0abcdefghijklmnopqrstuvwxyz\xFC\xE5\xE4\xF6.,!?-'\\/\xA8~^";
  static_assert(sizeof kChart == 43, "the letters plane's references 1 to 41");
  if (ref >= 1 && ref <= 41) {
    out[0] = kChart[ref];
    out[1] = '\0';
    return;
  }
  LearnRefLabel(ref, 2, 2, out);  // the keys and modes have one name
}

// -------------------------------------------------------------- key letters
uint8_t LearnLower(uint8_t ch) {
  if (ch >= 'A' && ch <= 'Z') return static_cast<uint8_t>(ch + 32);
  if (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) return static_cast<uint8_t>(ch + 32);
  return ch;
}

uint8_t LearnUpper(uint8_t ch) {
  if (ch >= 'a' && ch <= 'z') return static_cast<uint8_t>(ch - 32);
  if (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7) return static_cast<uint8_t>(ch - 32);
  return ch;
}

bool LearnIsLetter(uint8_t ch) {
  ch = LearnLower(ch);
  return (ch >= 'a' && ch <= 'z') || (ch >= 0xDF && ch != 0xF7);
}

uint8_t LearnKeyChar(uint8_t ch) {
  ch = LearnLower(ch);
  switch (ch) {
    case 0xE5:  // a-ring
    case '|': return '{';
    case 0xE4: return '}';  // a-umlaut
    case 0xF6: return '~';  // o-umlaut
    case 0xFC: return '`';  // u-umlaut
    default: return ch;
  }
}

uint8_t LearnShownChar(uint8_t key) {
  switch (key) {
    case '{': return 0xE5;
    case '}': return 0xE4;
    case '~': return 0xF6;
    case '`': return 0xFC;
    default: return key;
  }
}

void LearnShownWord(const char* key, bool capital, char* out) {
  size_t n = 0;
  for (; key[n] && n < 33; ++n) {
    uint8_t c = LearnShownChar(static_cast<uint8_t>(key[n]));
    if (n == 0 && capital) c = LearnUpper(c);
    out[n] = static_cast<char>(c);
  }
  out[n] = '\0';
}

const char* LanguageName(int32_t language) {
  switch (language) {
    case 2: return "Finnish";
    case 3: return "Swedish";
    case 4: return "German";
    default: return "English";
  }
}
