// The lookup: the word index of the four Quickword tables and the English
// word chords, the commands, and the queries of the lookup box.
//
// The index holds one entry per word and language: its key in the tables'
// own writing (small letters, { } ~ ` for a-ring, a-umlaut, o-umlaut and
// u-umlaut), the slots that type it and the word chord that types it. The
// entries are sorted by key once, so that a word is found by binary search
// and the words of a prefix are one run of the array, in alphabetical
// order (a-ring, a-umlaut, o-umlaut after z, as in the Nordic alphabets).
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "learn/learn_internal.h"
#include "output/output.h"
#include "tables/refs.h"
#include "tables/tables.h"

uint8_t LearnIndexBuilt;  // start value: ResetLearnState

namespace {

constexpr int32_t kLanguageSlots = 781;
// Room: every slot of every language, a second entry for the words whose
// a/a-umlaut ending follows the vowel harmony, and the word chords.
constexpr int32_t kMaxEntries = kLearnMaxEntries;
constexpr int32_t kEntrySlots = 4;

// Entries of one key with other flags type different things and stay apart;
// in this order they follow one another.
constexpr uint8_t kFlagRunsOn = 1;   // typed without a space after it (the word chord th)
constexpr uint8_t kFlagEnding = 2;   // attaches to the word before (starts with Backspace)
constexpr uint8_t kFlagCapital = 4;  // typed with a capital first letter

struct WordEntry {
  char key[33];
  uint8_t language;
  uint8_t wordChord;
  uint8_t flags;
  uint8_t nSlots;  // slots held in `slot`
  int16_t count;   // slots of the language that type the word
  int16_t slot[kEntrySlots];
};

WordEntry wordEntries[kMaxEntries];
int32_t entryCount = 0;
// The entries of each (language, slot); a vowel-harmony word has two.
int16_t slotEntry[5][802][2];
// The first entry of each (key, language), by hash: entry + 1, 0 for none.
constexpr uint32_t kHashSize = 16384;  // a power of two, above twice the entries
int16_t wordHash[kHashSize];

uint32_t HashOf(const char* key, int32_t language) {
  uint32_t h = 2166136261u ^ static_cast<uint32_t>(language);
  for (; *key; ++key) h = (h ^ static_cast<uint8_t>(*key)) * 16777619u;
  return h ^ (h >> 15);
}

const char (*TableOf(int32_t language))[33] {
  switch (language) {
    case 2: return SCfi;
    case 3: return SCxx;
    case 4: return SCyy;
    default: return SCen;
  }
}

int32_t NormalLanguage(int32_t language) { return language >= 1 && language <= 4 ? language : 1; }

// Texts that stand in for words that are not there.
bool IsPlaceholder(const char* key) {
  static const char* const kPlaceholders[] = {"-fin-", "- fin -", "+swe+", "+ger+", ".fin"};
  for (const char* p : kPlaceholders)
    if (std::strcmp(key, p) == 0) return true;
  for (const char* p = key; *p; ++p)
    if (LearnIsKeyLetter(static_cast<uint8_t>(*p))) return false;
  return true;
}

// The key of a stored text, and its flags. False when the text is no word:
// a placeholder, a command, or a piece that starts with a space.
bool KeyOf(const char* text, char (&key)[33], uint8_t* flags) {
  *flags = 0;
  const char* p = text;
  if (*p == '_') *flags |= kFlagEnding;
  while (*p == '_') ++p;
  if (*p == ' ') return false;
  size_t n = 0;
  bool seenLetter = false;
  for (; *p && n < 32; ++p) {
    uint8_t c = static_cast<uint8_t>(*p);
    if (c == '#') {
      if (!seenLetter) *flags |= kFlagCapital;
      continue;
    }
    if (c == '|') c = '{';
    // Characters that do something other than type themselves.
    if (std::strchr("%+/&=()<>:;*[_", c) || c < 0x20 || c >= 0x7F) return false;
    if (LearnIsKeyLetter(c)) seenLetter = true;
    key[n++] = static_cast<char>(c);
  }
  while (n > 0 && key[n - 1] == ' ') --n;
  key[n] = '\0';
  return n > 0 && !IsPlaceholder(key);
}

void AddEntry(const char* key, int32_t language, int32_t slot, int32_t wordChord, uint8_t flags) {
  if (entryCount >= kMaxEntries) return;
  WordEntry& e = wordEntries[entryCount++];
  std::memset(&e, 0, sizeof e);
  size_t n = std::strlen(key);
  if (n > 32) n = 32;
  std::memcpy(e.key, key, n);  // the rest of the entry is zero already
  e.language = static_cast<uint8_t>(language);
  e.wordChord = static_cast<uint8_t>(wordChord);
  e.flags = flags;
  if (slot > 0) {
    e.nSlots = 1;
    e.count = 1;
    e.slot[0] = static_cast<int16_t>(slot);
  }
}

bool EntryLess(const WordEntry& a, const WordEntry& b) {
  int c = std::strcmp(a.key, b.key);
  if (c != 0) return c < 0;
  if (a.language != b.language) return a.language < b.language;
  if (a.flags != b.flags) return a.flags < b.flags;  // the plain word before an ending
  int32_t sa = a.nSlots ? a.slot[0] : 0, sb = b.nSlots ? b.slot[0] : 0;
  return sa < sb;
}

// Merges the entries of one key and language into the first of them.
void MergeEntries() {
  int32_t out = 0;
  for (int32_t i = 0; i < entryCount; ++i) {
    WordEntry& e = wordEntries[i];
    if (out > 0) {
      WordEntry& last = wordEntries[out - 1];
      // An ending, or a word the table types with a capital, stays an entry
      // of its own: it types something else.
      if (last.language == e.language && last.flags == e.flags &&
          std::strcmp(last.key, e.key) == 0) {
        if (e.wordChord) last.wordChord = e.wordChord;
        for (int32_t s = 0; s < e.nSlots; ++s) {
          if (last.nSlots < kEntrySlots) last.slot[last.nSlots++] = e.slot[s];
          ++last.count;
        }
        continue;
      }
    }
    if (out != i) wordEntries[out] = e;
    ++out;
  }
  entryCount = out;
}

// The first entry whose key is not less than key.
int32_t LowerBound(const char* key) {
  int32_t lo = 0, hi = entryCount;
  while (lo < hi) {
    int32_t mid = (lo + hi) / 2;
    if (std::strcmp(wordEntries[mid].key, key) < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo;
}

bool StartsWith(const char* key, const char* prefix, size_t n) {
  return std::strncmp(key, prefix, n) == 0;
}

// A text of the user's in key form: blanks at either end dropped. False when
// it is empty or too long for a word.
bool UserKey(const char* text, char (&key)[33]) {
  if (!text) return false;
  while (*text == ' ' || *text == '\t') ++text;
  size_t n = 0;
  for (; text[n]; ++n) {
    if (n >= 32) return false;
    const uint8_t c = static_cast<uint8_t>(text[n]);
    // The characters the tables write letters with stand for themselves in
    // the user's text, so they match no word.
    key[n] = std::strchr("{}~`|", c) ? '\x01' : static_cast<char>(LearnKeyChar(c));
  }
  while (n > 0 && (key[n - 1] == ' ' || key[n - 1] == '\t')) --n;
  key[n] = '\0';
  return n > 0;
}

// ----------------------------------------------------------------- commands
// A command: its names (the first is the one shown; a query is compared
// with spaces, hyphens and case left out), and its chords; bit i of
// `rolled` rolls chord i into chord i + 1.
struct Command {
  const char* names;
  uint8_t chords[4];
  uint8_t rolled;
};

// clang-format off
const Command kCommands[] = {
    {"Enter|Return", {59}, 0},
    {"Backspace|BS", {7}, 0},
    {"Tab", {61}, 0},
    {"Esc|Escape", {31}, 0},
    {"Delete|Del", {62}, 0},
    {"Insert|Ins", {43}, 0},
    {"Space|Spacebar", {56}, 0},
    {"Home", {39}, 0},
    {"End", {60}, 0},
    {"Page Up|PgUp|Prior", {27}, 0},
    {"Page Down|PgDn|Next", {54}, 0},
    {"Up|Up arrow|Arrow up", {9}, 0},
    {"Down|Down arrow|Arrow down", {36}, 0},
    {"Left|Left arrow|Arrow left", {15}, 0},
    {"Right|Right arrow|Arrow right", {57}, 0},
    {"Word left|Ctrl+Left", {23}, 0},
    {"Word right|Ctrl+Right", {58}, 0},
    {"Shift", {kChordShift}, 0},
    {"Caps Lock|Caps", {kChordShift, kChordShift}, 0},
    {"Ctrl|Control", {kChordCtrl}, 0},
    {"Alt", {kChordAlt}, 0},
    {"AltGr", {24, 27}, 1},  // g rolled into Page Up
    {"SYMB|Symbols", {kChordSymb}, 0},
    {"123|Numbers", {kChord123}, 0},
    {"Mouse mode|Mouse", {kChordShift, kChord123}, 0},
    {"Language switch|Language|Switch language", {kChordAlt, kChord123}, 0},
    {"F1-F12 mode|Function keys", {kChordUp, kChordSymb}, 1},
    {"Print Screen|PrtSc|Print", {11, 27}, 1},  // p rolled into Page Up
    {"Pause|Break", {2, 27}, 1},                // b
    {"Help key|Help", {25, 27}, 1},             // h
    {"Bold", {3, 27}, 1},                       // o
    {"Italics|Italic", {26, 27}, 1},            // i
    {"Underline", {22, 54}, 1},                 // u rolled into Page Down
    {"Windows key|Win|Windows|Start", {6, 54}, 1},  // s
    {"Right Windows key|RWin", {48, 54}, 1},        // k
    {"Menu key|Apps|Application key", {50, 54}, 1}, // m
    {"Num Lock|NumLock", {52, 54}, 1},              // n
    {"Delete word|Delete word left", {kChordShift, 7}, 1},  // SHIFT rolled into Backspace
    {"Caps until space", {kChordShift, 58}, 1},             // SHIFT rolled into Word right
};
// clang-format on
constexpr int32_t kCommandCount = sizeof kCommands / sizeof kCommands[0];

// The letters whose chords type F1 to F12 in the F1-F12 mode.
constexpr uint8_t kFunctionLetterChords[12] = {1, 2, 4, 8, 16, 32, 25, 26, 28, 24, 49, 50};

// Lower case without blanks, hyphens and underscores; false when too long.
bool CommandKey(const char* text, char (&out)[48]) {
  size_t n = 0;
  for (; *text; ++text) {
    char c = *text;
    if (c == ' ' || c == '-' || c == '_' || c == '\t') continue;
    if (n >= sizeof out - 1) return false;
    out[n++] = static_cast<char>(LearnLower(static_cast<uint8_t>(c)));
  }
  out[n] = '\0';
  return true;
}

// The shown name of a command: its first name.
void FirstName(const char* names, char* out, size_t cap) {
  size_t n = 0;
  while (names[n] && names[n] != '|' && n + 1 < cap) {
    out[n] = names[n];
    ++n;
  }
  out[n] = '\0';
}

// Whether one of the names (or only the start of one, with prefix set)
// matches the command key.
bool NamesMatch(const char* names, const char* key, bool prefix) {
  char one[48];
  while (*names) {
    size_t n = 0;
    while (names[n] && names[n] != '|' && n < sizeof one - 1) {
      one[n] = names[n];
      ++n;
    }
    one[n] = '\0';
    char k[48];
    if (CommandKey(one, k)) {
      size_t kl = std::strlen(key);
      if (prefix ? std::strncmp(k, key, kl) == 0 : std::strcmp(k, key) == 0) return true;
    }
    names += n;
    if (*names == '|') ++names;
  }
  return false;
}

void CommandResult(const Command& c, LearnResult* out) {
  std::memset(out, 0, sizeof *out);
  out->kind = kLearnCommand;
  FirstName(c.names, out->text, sizeof out->text);
  for (int32_t i = 0; i < 4 && c.chords[i]; ++i)
    LearnSeqAdd(&out->seq, c.chords[i], gCharRef[c.chords[i]],
                (c.rolled >> i) & 1 ? kStepRolled : 0);
}

void FunctionKeyResult(int32_t f, LearnResult* out) {
  std::memset(out, 0, sizeof *out);
  out->kind = kLearnCommand;
  std::snprintf(out->text, sizeof out->text, "F%d", static_cast<int>(f));
  LearnSeqAdd(&out->seq, kChordUp, 42, kStepRolled);
  LearnSeqAdd(&out->seq, kChordSymb, 60, 0);
  const int32_t chord = kFunctionLetterChords[f - 1];
  LearnSeqAdd(&out->seq, chord, 105 + f, 0);
}

// A named key that a shortcut can hold: the key of a command of one chord.
const Command* NamedKey(const char* key) {
  for (const Command& c : kCommands) {
    if (c.chords[1] != 0 || c.chords[0] == kChordShift || c.chords[0] == kChordCtrl ||
        c.chords[0] == kChordAlt || c.chords[0] == kChordSymb || c.chords[0] == kChord123)
      continue;
    if (NamesMatch(c.names, key, false)) return &c;
  }
  return nullptr;
}

int32_t FunctionNumber(const char* key) {
  if (key[0] != 'f' || key[1] < '1' || key[1] > '9') return 0;
  int32_t f = key[1] - '0';
  if (key[2]) {
    if (key[2] < '0' || key[2] > '9' || key[3]) return 0;
    f = f * 10 + (key[2] - '0');
  }
  return f >= 1 && f <= 12 ? f : 0;
}

// A shortcut "Ctrl+Alt+Delete", "Alt+F4", "Ctrl+C", "Shift+Tab", "Ctrl+1".
int32_t Shortcut(const char* key, LearnResult* out) {
  bool ctrl = false, alt = false, shift = false;
  const char* p = key;
  for (;;) {
    const char* plus = std::strchr(p, '+');
    if (!plus) break;
    size_t n = static_cast<size_t>(plus - p);
    if ((n == 4 && std::strncmp(p, "ctrl", 4) == 0) ||
        (n == 7 && std::strncmp(p, "control", 7) == 0))
      ctrl = true;
    else if (n == 3 && std::strncmp(p, "alt", 3) == 0)
      alt = true;
    else if (n == 5 && std::strncmp(p, "shift", 5) == 0)
      shift = true;
    else
      return 0;
    p = plus + 1;
  }
  if (p == key || !*p || !(ctrl || alt || shift)) return 0;

  std::memset(out, 0, sizeof *out);
  out->kind = kLearnCommand;
  char keyName[24] = "";
  int32_t keyChord = 0, keyRef = 0;
  const int32_t f = FunctionNumber(p);
  bool digit = false;
  if (f) {
    std::snprintf(keyName, sizeof keyName, "F%d", static_cast<int>(f));
    keyChord = kFunctionLetterChords[f - 1];
    keyRef = 105 + f;
  } else if (p[1] == '\0' && p[0] >= 'a' && p[0] <= 'z') {
    keyName[0] = static_cast<char>(p[0] - 'a' + 'A');
    keyName[1] = '\0';
    keyRef = p[0] - 'a' + 1;
    keyChord = LearnChordOfRef(keyRef);
  } else if (p[1] == '\0' && p[0] >= '0' && p[0] <= '9') {
    keyName[0] = p[0];
    keyName[1] = '\0';
    keyRef = p[0] == '0' ? 70 : p[0] <= '6' ? 64 + (p[0] - '1') : 71 + (p[0] - '7');
    keyChord = LearnChordOfRef(keyRef);
    digit = true;
  } else if (const Command* c = NamedKey(p)) {
    FirstName(c->names, keyName, sizeof keyName);
    keyChord = c->chords[0];
    keyRef = gCharRef[keyChord];
  } else {
    return 0;
  }
  std::snprintf(out->text, sizeof out->text, "%s%s%s%s", ctrl ? "Ctrl+" : "", alt ? "Alt+" : "",
                shift ? "Shift+" : "", keyName);
  // The F1-F12 mode goes first (no pair is made while Alt is armed); the
  // numbers plane before Alt (with Alt armed the 123 chord switches the
  // language) and SHIFT (with SHIFT it starts the mouse mode).
  if (f) {
    LearnSeqAdd(&out->seq, kChordUp, 42, kStepRolled);
    LearnSeqAdd(&out->seq, kChordSymb, 60, 0);
  }
  if (digit) LearnSeqAdd(&out->seq, kChord123, 61, 0);
  if (ctrl) LearnSeqAdd(&out->seq, kChordCtrl, 62, 0);
  if (alt) LearnSeqAdd(&out->seq, kChordAlt, 63, 0);
  if (shift) LearnSeqAdd(&out->seq, kChordShift, ref::kShift, 0);
  LearnSeqAdd(&out->seq, keyChord, keyRef, 0);
  if (digit) LearnSeqAdd(&out->seq, kChord123, 61, 0);
  return 1;
}

// The command of a command key: one of the table (its index in *index), a
// function key or a shortcut (*index -1 for those); 0 when none.
int32_t CommandOfKey(const char* key, LearnResult* out, int32_t* index) {
  *index = -1;
  for (int32_t i = 0; i < kCommandCount; ++i) {
    if (NamesMatch(kCommands[i].names, key, false)) {
      *index = i;
      CommandResult(kCommands[i], out);
      return 1;
    }
  }
  if (int32_t f = FunctionNumber(key)) {
    FunctionKeyResult(f, out);
    return 1;
  }
  return Shortcut(key, out);
}

// ------------------------------------------------------------------ results
struct Sink {
  LearnResult* out;
  int32_t cap;
  int32_t written;
  int32_t total;
  void Put(const LearnResult& r) {
    if (written < cap) out[written++] = r;
    ++total;
  }
};

}  // namespace

// ------------------------------------------------------------------- index
void LearnBuildIndex() {
  LearnBuildCharTables();
  entryCount = 0;
  for (int32_t language = 1; language <= 4; ++language) {
    const char(*table)[33] = TableOf(language);
    for (int32_t slot = 1; slot <= kLanguageSlots; ++slot) {
      char key[33];
      uint8_t flags;
      if (!KeyOf(table[slot], key, &flags)) continue;
      if (!std::strchr(key, ']')) {
        AddEntry(key, language, slot, 0, flags);
        continue;
      }
      // An ending of the vowel harmony: a after a word with a, o or u, a-umlaut
      // after one without. Both forms are the word.
      char other[33];
      std::memcpy(other, key, sizeof key);
      for (char* c = key; *c; ++c)
        if (*c == ']') *c = 'a';
      for (char* c = other; *c; ++c)
        if (*c == ']') *c = '}';
      AddEntry(key, language, slot, 0, flags);
      AddEntry(other, language, slot, 0, flags);
    }
  }
  for (int32_t ref : {27, 28, 29, 30, 39, 41})
    AddEntry(LearnWordChordText(ref), 1, 0, LearnChordOfRef(ref), ref == 27 ? kFlagRunsOn : 0);
  std::sort(wordEntries, wordEntries + entryCount, EntryLess);
  MergeEntries();
  std::memset(wordHash, 0, sizeof wordHash);
  for (int32_t i = 0; i < entryCount; ++i) {
    const WordEntry& e = wordEntries[i];
    uint32_t h = HashOf(e.key, e.language) & (kHashSize - 1);
    bool known = false;
    while (wordHash[h] != 0) {
      const WordEntry& o = wordEntries[wordHash[h] - 1];
      if (o.language == e.language && std::strcmp(o.key, e.key) == 0) known = true;
      h = (h + 1) & (kHashSize - 1);
    }
    if (!known) wordHash[h] = static_cast<int16_t>(i + 1);
  }
  std::memset(slotEntry, 0xFF, sizeof slotEntry);
  for (int32_t i = 0; i < entryCount; ++i) {
    const WordEntry& e = wordEntries[i];
    for (int32_t s = 0; s < e.nSlots; ++s) {
      int16_t(&m)[2] = slotEntry[e.language][e.slot[s]];
      if (m[0] < 0)
        m[0] = static_cast<int16_t>(i);
      else if (m[1] < 0)
        m[1] = static_cast<int16_t>(i);
    }
  }
  LearnIndexBuilt = 1;
}

bool LearnSlotChords(int32_t slot, int32_t* first, int32_t* second) {
  // Straight from the chord code table, so that the slots' chords need no
  // index.
  int32_t a, b;
  if (!QuickwordSlotRefs(slot, &a, &b)) return false;
  *first = ChordOfRef(a);
  *second = ChordOfRef(b);
  return *first != 0 && *second != 0;
}

int32_t LearnEntryCount() { return entryCount; }
const char* LearnEntryKey(int32_t entry) { return wordEntries[entry].key; }
int32_t LearnEntryLanguage(int32_t entry) { return wordEntries[entry].language; }
int32_t LearnEntrySlot(int32_t entry) {
  return wordEntries[entry].nSlots ? wordEntries[entry].slot[0] : 0;
}
int32_t LearnEntryWordChord(int32_t entry) { return wordEntries[entry].wordChord; }

int32_t LearnEntryOfSlot(int32_t language, int32_t slot) {
  if (slot < 1 || slot > kLanguageSlots) return -1;
  return slotEntry[NormalLanguage(language)][slot][0];
}

int32_t LearnEntryTwinOfSlot(int32_t language, int32_t slot) {
  if (slot < 1 || slot > kLanguageSlots) return -1;
  return slotEntry[NormalLanguage(language)][slot][1];
}

int32_t LearnFindEntry(const char* key, int32_t language) {
  language = NormalLanguage(language);
  for (uint32_t h = HashOf(key, language) & (kHashSize - 1); wordHash[h] != 0;
       h = (h + 1) & (kHashSize - 1)) {
    const int32_t i = wordHash[h] - 1;
    if (wordEntries[i].language == language && std::strcmp(wordEntries[i].key, key) == 0) return i;
  }
  return -1;
}

bool LearnEntryIsEnding(int32_t entry) { return (wordEntries[entry].flags & kFlagEnding) != 0; }

void LearnEntryResult(int32_t entry, LearnResult* out) {
  const WordEntry& e = wordEntries[entry];
  std::memset(out, 0, sizeof *out);
  out->language = e.language;
  out->ending = (e.flags & kFlagEnding) != 0;
  out->capital = (e.flags & kFlagCapital) != 0;
  out->wordChord = e.wordChord;
  char shown[34];
  LearnShownWord(e.key, out->capital, shown);
  std::snprintf(out->text, sizeof out->text, "%s%s", out->ending ? "-" : "", shown);
  if (e.nSlots) {
    out->slot = e.slot[0];
    out->slots = e.count;
  }
  if (e.wordChord) {
    out->kind = kLearnWordChord;
    LearnSeqAdd(&out->seq, e.wordChord, gCharRef[e.wordChord], 0);
    return;
  }
  out->kind = kLearnQuickword;
  int32_t first = 0, second = 0;
  if (LearnSlotChords(out->slot, &first, &second)) {
    LearnSeqAdd(&out->seq, first, gCharRef[first], kStepRolled);
    LearnSeqAdd(&out->seq, second, gCharRef[second], 0);
  }
}

// ------------------------------------------------------------------ queries
int32_t LearnLookupCommand(const char* name, int32_t language, int32_t pcKeyboard,
                           LearnResult* out) {
  if (!LearnIndexBuilt) LearnBuildIndex();
  // The chords of a command are the same on every language and layout.
  (void)language;
  (void)pcKeyboard;
  char key[48];
  int32_t index;
  if (!name || !CommandKey(name, key) || !key[0]) return 0;
  return CommandOfKey(key, out, &index);
}

int32_t LearnLookupWord(const char* word, int32_t language, int32_t pcKeyboard, LearnResult* out) {
  if (!LearnIndexBuilt) LearnBuildIndex();
  char key[33];
  if (!UserKey(word, key)) return 0;
  const int32_t e = LearnFindEntry(key, language);
  if (e >= 0) {
    LearnEntryResult(e, out);
    return 1;
  }
  std::memset(out, 0, sizeof *out);
  out->kind = kLearnSpelled;
  out->language = NormalLanguage(language);
  while (*word == ' ') ++word;
  size_t n = std::strlen(word);
  while (n > 0 && word[n - 1] == ' ') --n;
  if (n >= sizeof out->text) return 0;
  std::memcpy(out->text, word, n);
  out->text[n] = '\0';
  const int32_t layout = LearnLayoutOf(pcKeyboard);
  bool numbers = false;
  for (size_t i = 0; i < n; ++i)
    if (!LearnSeqAddChar(&out->seq, static_cast<uint8_t>(word[i]), language, layout, &numbers))
      return 0;
  return LearnSeqEnd(&out->seq, &numbers) ? 1 : 0;
}

namespace {

// The words of prefix key into the sink: `language` first, then the others;
// skip is an entry already given.
void PrefixInto(const char* key, int32_t language, int32_t skip, Sink* sink) {
  const size_t n = std::strlen(key);
  const int32_t from = LowerBound(key);
  int32_t to = from;
  while (to < entryCount && StartsWith(wordEntries[to].key, key, n)) ++to;
  LearnResult r;
  for (int32_t pass = 0; pass < 2; ++pass) {
    for (int32_t i = from; i < to; ++i) {
      if (i == skip || (wordEntries[i].language == language) != (pass == 0)) continue;
      if (sink->written < sink->cap) {
        LearnEntryResult(i, &r);
        sink->Put(r);
      } else {
        ++sink->total;
      }
    }
  }
}

}  // namespace

int32_t LearnPrefixWords(const char* prefix, int32_t language, LearnResult* out, int32_t cap,
                         int32_t* total) {
  if (!LearnIndexBuilt) LearnBuildIndex();
  Sink sink{out, out ? cap : 0, 0, 0};
  char key[33];
  if (UserKey(prefix, key)) PrefixInto(key, NormalLanguage(language), -1, &sink);
  if (total) *total = sink.total;
  return sink.written;
}

int32_t LearnQuery(const char* text, int32_t language, int32_t pcKeyboard, LearnResult* out,
                   int32_t cap, int32_t* total) {
  if (!LearnIndexBuilt) LearnBuildIndex();
  language = NormalLanguage(language);
  Sink sink{out, out ? cap : 0, 0, 0};
  LearnResult r;
  const size_t raw = text ? std::strlen(text) : 0;
  if (raw == 1) {
    if (LearnLookupChar(static_cast<uint8_t>(text[0]), language, pcKeyboard, &r)) sink.Put(r);
  }
  char key[33] = "";
  char cmdKey[48] = "";
  int32_t exactCommand = -1;
  if (raw >= 2 && CommandKey(text, cmdKey) && cmdKey[0] && CommandOfKey(cmdKey, &r, &exactCommand))
    sink.Put(r);
  int32_t exactWord = -1;
  if (UserKey(text, key)) {
    exactWord = LearnFindEntry(key, language);
    if (exactWord >= 0) {
      LearnEntryResult(exactWord, &r);
      sink.Put(r);
    }
  }
  if (raw >= 2 && cmdKey[0]) {
    for (int32_t i = 0; i < kCommandCount; ++i) {
      if (i == exactCommand || !NamesMatch(kCommands[i].names, cmdKey, true)) continue;
      CommandResult(kCommands[i], &r);
      sink.Put(r);
    }
    if (cmdKey[0] == 'f' && cmdKey[1] == '1' && !cmdKey[2]) {
      for (int32_t f = 10; f <= 12; ++f) {  // F1 itself was the exact answer
        FunctionKeyResult(f, &r);
        sink.Put(r);
      }
    }
  }
  if (key[0] && exactWord < 0 && exactCommand < 0 && raw >= 2) {
    // A word without a Quickword: the chords of its letters (not for a
    // command name or a shortcut, which are answered above).
    bool word = true;
    for (const char* p = text; *p; ++p)
      if (!LearnIsLetter(static_cast<uint8_t>(*p)) && *p != '\'' && *p != '-' && *p != ' ')
        word = false;
    if (word && LearnLookupWord(text, language, pcKeyboard, &r)) sink.Put(r);
  }
  if (key[0]) PrefixInto(key, language, exactWord, &sink);
  if (total) *total = sink.total;
  return sink.written;
}
