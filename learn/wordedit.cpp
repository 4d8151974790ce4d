// The Quickword editor's logic: the word code, the pairs a word could go
// on, the user's own words, and "vexa-shortcuts.usr" changed one field at a
// time.
//
// The user file is never written from the tables alone when it is there:
// it is read afresh before every change, the one field of the change is
// put in place of the old one, and every other byte stays as it was (lines
// with faults, text after the fifth vertical bar, the lines after the
// 781st, the line ends). Only when there is no user file is one made, from
// the words in force.
#include "learn/wordedit.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "learn/learn.h"
#include "learn/learn_internal.h"
#include "learn/options.h"
#include "output/output.h"
#include "platform/platform.h"
#include "tables/tables.h"

// Filled by AddFault and restarted by WordCheckFile, so they describe the file as it was at the
// last check. A save or removal reads the file again but leaves them alone. With 30 faults found,
// WordFaultCount stops at 24 and WordFaultTotal goes on to 30.
WordFault WordFaults[kWordFaultsMax];
int32_t WordFaultCount;
int32_t WordFaultTotal;

namespace {

// LoadFile refuses a larger file outright, because a file held only in part would lose its tail
// when written back. Both text buffers take their size from this limit.
constexpr size_t kFileMax = size_t{256} * 1024;  // the largest user file the editor rewrites

// ---------------------------------------------------------------- the code
struct KeyName {
  const char* name;
  const char* code;
};
// The keys of the word code by name; the first name of a code is the one
// shown.
constexpr KeyName kKeyNames[] = {
    {"Shift", "#"},       {"Caps", "##"},   {"Backspace", "_"}, {"Delete", "*"},
    {"Delete word", "%"}, {"Numbers", "/"}, {"Ctrl", "&"},      {"AltGr", ":"},
    {"Shift AltGr", ";"}, {"Left", "<"},    {"Right", ">"},     {"Wheel up", "("},
    {"Wheel down", ")"},  {"a/\xE4", "]"},  {"o/\xF6", "["},    {"Nothing", "="},
};

// These characters are the same in plain text and in word code, so both directions copy them
// unchanged. Capitals are left out because the code spells them with two characters.
bool IsPlainCodeChar(uint8_t c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '.' || c == ',' ||
         c == '!' || c == '?' || c == '-' || c == '\'';
}

// The code letter of a-ring, a-umlaut, o-umlaut, u-umlaut (small), 0 else.
char NationalCode(uint8_t c) {
  switch (c) {
    case 0xE5: return '{';
    case 0xE4: return '}';
    case 0xF6: return '~';
    case 0xFC: return '`';
    default: return 0;
  }
}

// `a` is a stretch inside a longer text with no zero at its end, hence the length. Lengths are
// compared first, so {Delete} cannot match "Delete word"; case is ignored, so {backspace} is
// accepted.
bool SameName(const char* a, size_t n, const char* name) {
  if (std::strlen(name) != n) return false;
  for (size_t i = 0; i < n; ++i)
    if (LearnLower(static_cast<uint8_t>(a[i])) != LearnLower(static_cast<uint8_t>(name[i])))
      return false;
  return true;
}

// A caller that wants no message may pass null or a cap of 0. A text longer than the caller's
// buffer is cut, still with its closing zero.
void Say(char* message, size_t cap, const char* text) {
  if (message && cap) std::snprintf(message, cap, "%s", text);
}

// ------------------------------------------------------------------ words
char (*TableOf(int32_t language))[33] { return WordTable(language); }

// Guards the direct indexing of the word tables. Slots count from 1, which leaves 0 free to mean
// "no slot" in WordSlotOfRefs.
bool ValidPair(int32_t language, int32_t slot) {
  return language >= 1 && language <= 4 && slot >= 1 && slot <= kWordSlots;
}

// Two words that type the same: the vertical bar is the a-ring as { is
// (the editor writes { for it, as a bar cannot stand in a field).
bool SameWord(const char* a, const char* b) {
  for (;; ++a, ++b) {
    char x = *a == '|' ? '{' : *a, y = *b == '|' ? '{' : *b;
    if (x != y) return false;
    if (!x) return true;
  }
}

// The position (1..30) of a code letter in a pair, 0 for no letter.
int32_t LetterPosition(uint8_t c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 1;
  switch (c) {
    case '`': return 27;
    case '{':
    case '|': return 28;
    case '}': return 29;
    case '~': return 30;
    default: return 0;
  }
}

// Returns the buffer so that it can stand as an argument of snprintf. Two words in one message
// need two buffers.
const char* Quote(const char* code, char* buf, size_t cap) {
  WordFromCode(code, buf, cap);
  return buf;
}

// -------------------------------------------------------------- the file
char fileText[kFileMax + 1];
size_t fileSize;
// Holds the whole next file before anything is written. A splice adds at most 32 bytes to the file
// read, and a file made new needs at most 781 * (2 + 1 + 4 * 33 + 2) = 106997 bytes plus the note,
// so both fit. It is shared state because WriteNewText receives nothing but the stream.
char newText[kFileMax + 512];
size_t newSize;

// Offsets into fileText, good until the next LoadFile. A '\r' before the '\n' still counts as part
// of the line.
struct Line {
  size_t start, end;  // the line's bytes, without its '\n'
};
// The index is both the line number and the slot number: a pair is found by its line's position in
// the file, not by its label.
Line lines[kWordSlots + 1];  // lines[1..linesFound]
int32_t linesFound;

// Reads the user file into fileText. kWordFileNone, kWordFileRead (read,
// faults not looked at), or kWordFileUnreadable.
int32_t LoadFile() {
  fileSize = 0;
  linesFound = 0;
  // Cleared so that an old error cannot be mistaken for the reason this open failed. Only ENOENT
  // counts as "no file"; any other failure must not lead Change to make a new file over one that
  // exists.
  errno = 0;
  std::FILE* f = std::fopen(kWordUserFile, "rb");
  if (!f) return errno == ENOENT ? kWordFileNone : kWordFileUnreadable;
  // Asks for one byte more than the limit; getting it means that the file is too large.
  fileSize = std::fread(fileText, 1, kFileMax + 1, f);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed || fileSize > kFileMax) {
    fileSize = 0;
    return kWordFileUnreadable;
  }
  size_t pos = 0;
  // Stops at 781 lines, so what follows stays in fileText without an entry in `lines`. A last line
  // without '\n' ends at fileSize, and a '\n' at the very end adds no empty line. An empty file
  // counts as read with no lines, so Change then refuses instead of making a new one.
  while (pos < fileSize && linesFound < kWordSlots) {
    const void* nl = std::memchr(fileText + pos, '\n', fileSize - pos);
    const size_t end = nl ? static_cast<size_t>(static_cast<const char*>(nl) - fileText) : fileSize;
    lines[++linesFound] = Line{pos, end};
    pos = end + 1;
  }
  return kWordFileRead;
}

void AddFault(int32_t line, const char* text) {
  // Counted before the limit is tested, so the total stays right when the text can no longer be
  // held.
  ++WordFaultTotal;
  if (WordFaultCount >= kWordFaultsMax) return;
  WordFault& f = WordFaults[WordFaultCount++];
  f.line = line;
  std::snprintf(f.text, sizeof f.text, "%s", text);
}

// The faults of one slot line, added to WordFaults (a line without five
// fields is one fault, and its words are not looked at).
void CheckLine(int32_t slot, bool* labelTold) {
  const Line& l = lines[slot];
  const char* text = fileText + l.start;
  const size_t len = l.end - l.start;
  size_t start[5], end[5];
  char t[160];
  if (!ShortcutsLineFields(text, len, start, end)) {
    std::snprintf(t, sizeof t,
                  "Line %d does not hold a label and four words, each followed by | (in its first "
                  "254 characters): its pair keeps the built-in words.",
                  static_cast<int>(slot));
    AddFault(slot, t);
    return;
  }
  char label[3];
  SlotLabel(slot, label);
  const size_t labelLen = std::min<size_t>(end[0] - start[0], 2);
  // Only the first wrong label is told. One missing line shifts each line below it, and a fault
  // for each of those would fill the 24 places and hide the others.
  if (!*labelTold && (labelLen != 2 || std::memcmp(text + start[0], label, 2) != 0)) {
    *labelTold = true;
    // Zero-filled and one byte longer than a label, so the copied piece is a proper string even
    // when the field has only 0 or 1 characters.
    char found[3] = {};
    std::memcpy(found, text + start[0], labelLen);
    std::snprintf(t, sizeof t,
                  "Line %d is the line of the pair \"%s\" but starts with \"%s\": a line above "
                  "it may be missing or doubled.",
                  static_cast<int>(slot), label, found);
    AddFault(slot, t);
  }
  for (int32_t language = 1; language <= 4; ++language) {
    const char* w = text + start[language];
    const size_t n = end[language] - start[language];
    if (n > static_cast<size_t>(kWordCodeMax)) {
      std::snprintf(t, sizeof t,
                    "Line %d: the %s word is %d characters long; only its first 32 are typed.",
                    static_cast<int>(slot), LanguageName(language), static_cast<int>(n));
      AddFault(slot, t);
    }
    // Looks only at the characters that would be typed and stops at the first bad one, so a word
    // gives at most one fault here, besides the one for its length.
    for (size_t i = 0; i < n && i < static_cast<size_t>(kWordCodeMax); ++i) {
      const uint8_t c = static_cast<uint8_t>(w[i]);
      // Tested before the typing table because a zero byte ends the word: what comes after it is
      // not looked at.
      if (c == 0) {
        std::snprintf(t, sizeof t, "Line %d: the %s word holds a zero byte; it ends there.",
                      static_cast<int>(slot), LanguageName(language));
        AddFault(slot, t);
        break;
      }
      if (AscToVEXA[c] != 0) continue;
      const char* why = c >= 'A' && c <= 'Z' ? " (a capital is written as # and its small letter)"
                        : c >= 0x80 ? " (the file must be in the Windows Western code, with "
                                      "{ } ~ for \xE5 \xE4 \xF6)"
                                    : "";
      std::snprintf(t, sizeof t, "Line %d: the %s word holds \"%c\", which types nothing%s.",
                    static_cast<int>(slot), LanguageName(language), static_cast<char>(c), why);
      AddFault(slot, t);
      break;
    }
  }
}

// A field's text for a line of the file: a vertical bar, which would end
// the field, is written as {, the other a-ring.
void PutField(char* out, size_t* len, const char* word) {
  for (const char* p = word; *p; ++p) out[(*len)++] = *p == '|' ? '{' : *p;
}

constexpr const char* kMadeNote =
    "Own Quickwords of vexaw, one pair a line: label|English|Finnish|Swedish|German| "
    "(#=Shift, _=Backspace, {=\xE5, }=\xE4, ~=\xF6, `=\xFC)";

// The whole user file made from the words in force, with one field
// changed: 781 slot lines and a note, CR LF line ends.
void MakeFile(int32_t language, int32_t slot, const char* code) {
  newSize = 0;
  for (int32_t i = 1; i <= kWordSlots; ++i) {
    char label[3];
    SlotLabel(i, label);
    PutField(newText, &newSize, label);
    newText[newSize++] = '|';
    for (int32_t l = 1; l <= 4; ++l) {
      PutField(newText, &newSize, l == language && i == slot ? code : TableOf(l)[i]);
      newText[newSize++] = '|';
    }
    newText[newSize++] = '\r';
    newText[newSize++] = '\n';
  }
  const size_t n = std::strlen(kMadeNote);
  std::copy(kMadeNote, kMadeNote + n, newText + newSize);
  newSize += n;
  newText[newSize++] = '\r';
  newText[newSize++] = '\n';
}

bool WriteNewText(std::FILE* f) { return std::fwrite(newText, 1, newSize, f) == newSize; }

// Puts `code` in place of the field of a language in line `slot` of the
// file read; false (with the message) when the line has no such field or
// would not read back so.
bool SpliceFile(int32_t language, int32_t slot, const char* code, char* message, size_t cap) {
  char t[640];
  if (slot > linesFound) {
    std::snprintf(t, sizeof t,
                  "The pair has no line in vexa-shortcuts.usr: the file ends after line %d, and "
                  "its line is %d. Add the missing lines first; nothing was changed.",
                  static_cast<int>(linesFound), static_cast<int>(slot));
    Say(message, cap, t);
    return false;
  }
  const Line& l = lines[slot];
  size_t start[5], end[5];
  if (!ShortcutsLineFields(fileText + l.start, l.end - l.start, start, end)) {
    std::snprintf(t, sizeof t,
                  "Line %d of vexa-shortcuts.usr does not hold a label and four words, each "
                  "followed by |, so the word has no place there. Mend that line first; nothing "
                  "was changed.",
                  static_cast<int>(slot));
    Say(message, cap, t);
    return false;
  }
  const size_t from = l.start + start[language], to = l.start + end[language];
  // Just large enough for the longest word. Both ways in keep to that: WordSave checks the length,
  // and WordRemove passes a word from a 33-byte buffer.
  char field[kWordCodeMax + 1];
  size_t fieldLen = 0;
  PutField(field, &fieldLen, code);
  newSize = 0;
  // Three pieces: all up to the field, the new word, all from the field's end. Example: a line at
  // 100 to 150 whose field runs from 103 to 106 takes a word of 5, so the file grows by 2 bytes.
  std::memcpy(newText, fileText, from);
  newSize = from;
  std::memcpy(newText + newSize, field, fieldLen);
  newSize += fieldLen;
  std::memcpy(newText + newSize, fileText + to, fileSize - to);
  newSize += fileSize - to;
  // The changed line must read back with the new word and every other
  // field where it was: a line grown past what the reader looks at would
  // lose all four words of its pair.
  const size_t lineEnd = l.end - to + from + fieldLen;
  size_t s2[5], e2[5];
  if (!ShortcutsLineFields(newText + l.start, lineEnd - l.start, s2, e2) ||
      e2[language] - s2[language] != fieldLen) {
    std::snprintf(t, sizeof t,
                  "Line %d of vexa-shortcuts.usr would grow past the 254 characters the program "
                  "reads of a line. Shorten its other words first; nothing was changed.",
                  static_cast<int>(slot));
    Say(message, cap, t);
    return false;
  }
  return true;
}

// Writes `code` as the word of a pair into the file and the table.
int32_t Change(int32_t language, int32_t slot, const char* code, char* message, size_t cap) {
  const int32_t state = LoadFile();
  if (state == kWordFileUnreadable) {
    Say(message, cap,
        "vexa-shortcuts.usr is there but cannot be read (or is larger than 256 KB), so the word "
        "was not saved and the file is left as it is.");
    return kWordRefused;
  }
  if (state == kWordFileNone)
    MakeFile(language, slot, code);
  else if (!SpliceFile(language, slot, code, message, cap))
    return kWordRefused;
  const PlatSaveResult saved = PlatSaveFile(kWordUserFile, false, WriteNewText);
  if (saved != PlatSaveResult::kSaved) {
    char reason[320], t[640];
    SaveReasonWords(saved, reason, sizeof reason);
    std::snprintf(t, sizeof t,
                  "vexa-shortcuts.usr could not be written (%s): the word was not saved, and the "
                  "file is as it was.",
                  reason);
    Say(message, cap, t);
    return kWordRefused;
  }
  SetSlotWord(language, slot, code);
  // The lookup and the hints know the words from the index.
  LearnIndexBuilt = 0;
  LearnBuildIndex();
  return kWordSaved;
}

}  // namespace

// ------------------------------------------------------------ the code
bool WordToCode(const char* plain, char* code, char* message, size_t cap) {
  code[0] = '\0';
  char out[256];
  size_t n = 0;
  char t[640];
  if (!plain || !plain[0]) {
    Say(message, cap, "The word is empty: type the word or phrase the pair should type.");
    return false;
  }
  int32_t place = 0;  // characters of the plain text, from 1
  for (const char* p = plain; *p; ++p) {
    ++place;
    const uint8_t c = static_cast<uint8_t>(*p);
    // Set only for a named key, whose code may be two characters as in "##". The other cases fill
    // `one`, and the common end of the loop appends whichever applies.
    const char* put = nullptr;
    char one[3] = {};
    if (IsPlainCodeChar(c)) {
      one[0] = static_cast<char>(c);
    } else if (c >= 'A' && c <= 'Z') {
      one[0] = '#';
      one[1] = static_cast<char>(c - 'A' + 'a');
    } else if (NationalCode(c)) {
      one[0] = NationalCode(c);
    } else if (NationalCode(LearnLower(c)) && LearnLower(c) != c) {
      // Reached by a capital national letter. Example: 0xC4, lowered to 0xE4, gives "#}", two
      // characters of code just like a plain capital.
      one[0] = '#';
      one[1] = NationalCode(LearnLower(c));
    } else if (c == '{') {
      // In plain text { opens a key name, although the same character is the a-ring in word code.
      // Without a closing brace there is no name to look up, and the word is refused.
      const char* close = std::strchr(p + 1, '}');
      if (close) {
        for (const KeyName& k : kKeyNames)
          if (SameName(p + 1, static_cast<size_t>(close - p - 1), k.name)) put = k.code;
      }
      if (!put) {
        const int len = close ? static_cast<int>(close - p + 1) : 1;
        std::snprintf(t, sizeof t,
                      "Character %d of the word, \"%.*s\", is not a key the word code knows: "
                      "{Shift} {Caps} {Backspace} {Delete} {Delete word} {Numbers} {Ctrl} "
                      "{AltGr} {Left} {Right} ...",
                      static_cast<int>(place), len > 24 ? 24 : len, p);
        Say(message, cap, t);
        return false;
      }
      // The loop's own step then moves past the closing brace. `close` cannot be null here,
      // because a key is found only between two braces.
      p = close;
    } else {
      const char* hint = c == 0xDF ? ": write it as ss"
                         : c == '\t' || c < 0x20
                             ? ""
                             : ". A word holds a to z, \xE5 \xE4 \xF6 \xFC, capitals, digits, "
                               "blanks, . , ! ? - ' and keys in braces such as {Backspace}";
      if (c < 0x20)
        std::snprintf(t, sizeof t,
                      "Character %d of the word is a control character (code %d), which a "
                      "Quickword cannot type.",
                      static_cast<int>(place), static_cast<int>(c));
      else
        std::snprintf(t, sizeof t,
                      "Character %d of the word, \"%c\", cannot be typed by a Quickword%s.",
                      static_cast<int>(place), static_cast<char>(c), hint);
      Say(message, cap, t);
      return false;
    }
    if (!put) put = one;
    const size_t k = std::strlen(put);
    // Goes on collecting beyond 32 characters so that the message can give the real size, for
    // instance 40 for forty small letters. Once `out` is full, n stays at its size and nothing
    // more is stored.
    if (n + k < sizeof out) {
      std::copy(put, put + k, out + n);
      n += k;
    } else {
      n = sizeof out;
    }
  }
  if (n > static_cast<size_t>(kWordCodeMax)) {
    std::snprintf(t, sizeof t,
                  "The word takes %s%d characters of word code (a capital takes two); a Quickword "
                  "holds at most 32.",
                  n >= sizeof out ? "more than " : "", static_cast<int>(n));
    Say(message, cap, t);
    return false;
  }
  std::memcpy(code, out, n);
  code[n] = '\0';
  Say(message, cap, "");
  return true;
}

// Takes any bytes, since the tables may hold words from a file edited by hand. Output that does
// not fit is cut, possibly inside a key name, and still closed with a zero. A null `code` gives an
// empty text.
void WordFromCode(const char* code, char* plain, size_t cap) {
  if (!plain || cap == 0) return;
  // The Swedish and German placeholders are typed as they are (their +
  // deletes no word), so they are shown so.
  if (code && (std::strcmp(code, "+swe+ ") == 0 || std::strcmp(code, "+ger+ ") == 0)) {
    std::snprintf(plain, cap, "%s", code);
    return;
  }
  size_t n = 0;
  // The three helpers stop one byte before `cap`, which keeps room for the zero written at the
  // end.
  auto put = [&](const char* s) {
    for (; *s && n + 1 < cap; ++s) plain[n++] = *s;
  };
  auto putChar = [&](uint8_t c) {
    if (n + 1 < cap) plain[n++] = static_cast<char>(c);
  };
  auto putKey = [&](const char* name) {
    put("{");
    put(name);
    put("}");
  };
  for (const char* p = code ? code : ""; *p; ++p) {
    const uint8_t c = static_cast<uint8_t>(*p);
    if (IsPlainCodeChar(c)) {
      putChar(c);
      continue;
    }
    if (c == '#') {
      // At the end of the word this reads the closing zero, which matches none of the letter
      // cases, so a lone # at the end is shown as {Shift}.
      const uint8_t next = static_cast<uint8_t>(p[1]);
      if (next == '#') {
        putKey("Caps");
        // Skips the second #, so that "##a" reads as {Caps}a and not as a Shift before a capital
        // A.
        ++p;
      } else if (next >= 'a' && next <= 'z') {
        putChar(static_cast<uint8_t>(next - 'a' + 'A'));
        ++p;
      } else if (LetterPosition(next) > 26) {
        // A bar is turned into { first, so both codes of the a-ring show as the same letter.
        putChar(LearnUpper(LearnShownChar(next == '|' ? '{' : next)));
        ++p;
      } else {
        // The next character is not consumed: "#1" gives {Shift} and then the 1 in the next round.
        putKey("Shift");
      }
      continue;
    }
    if (LetterPosition(c) > 26) {
      putChar(LearnShownChar(c == '|' ? '{' : c));
      continue;
    }
    const char* name = nullptr;
    // These codes have no entry of their own in kKeyNames but stand for keys that do. Typed back,
    // they come out as the table's code: + is shown as {Delete word}, which WordToCode turns into
    // %.
    switch (c) {
      case 8: name = "Backspace"; break;
      case 0x7F: name = "Delete"; break;
      case '+': name = "Delete word"; break;
      default:
        for (const KeyName& k : kKeyNames)
          if (k.code[0] == static_cast<char>(c) && k.code[1] == '\0') {
            name = k.name;
            break;
          }
        break;
    }
    if (name) {
      putKey(name);
    } else {
      // An unknown character is put in braces so that it stands out. WordToCode refuses such a
      // text unless it happens to be a key name, so the user has to correct it before saving.
      const char one[2] = {static_cast<char>(c), 0};
      putKey(one);
    }
  }
  plain[n] = '\0';
}

// ---------------------------------------------------------------- pairs
const char* WordInForce(int32_t language, int32_t slot) {
  if (!ValidPair(language, slot)) return "";
  return TableOf(language)[slot];
}

void WordBuiltin(int32_t language, int32_t slot, char out[33]) {
  BuiltinSlotWord(language, slot, out);
}

// Nothing records that a word is the user's; it follows from the comparison alone. A line in the
// user file that repeats the built-in word therefore counts as built-in, and putting the built-in
// word back is enough to remove an own one.
int32_t WordPairStateOf(int32_t language, int32_t slot) {
  if (!ValidPair(language, slot)) return kPairFree;
  char builtin[33];
  BuiltinSlotWord(language, slot, builtin);
  const char* now = TableOf(language)[slot];
  if (!SameWord(now, builtin)) return kPairOwn;
  return IsPlaceholderWord(now) ? kPairFree : kPairBuiltin;
}

// `out` is left empty when the slot names no language pair. The longest result is 15 + 13 + 15
// characters, which fits the 48 bytes.
void WordPairName(int32_t language, int32_t slot, char* out) {
  out[0] = '\0';
  int32_t first, second;
  if (!QuickwordSlotRefs(slot, &first, &second) || slot > kWordSlots) return;
  char a[16], b[16];
  LearnChordName(first, language, a);
  LearnChordName(second, language, b);
  std::snprintf(out, 48, "%s rolled into %s", a, b);
}

// Searches for the inverse of QuickwordSlotRefs, so the numbering is not written down a second
// time here. The order matters: the same two references swapped are another pair.
int32_t WordSlotOfRefs(int32_t first, int32_t second) {
  for (int32_t slot = 1; slot <= kWordSlots; ++slot) {
    int32_t a, b;
    if (QuickwordSlotRefs(slot, &a, &b) && a == first && b == second) return slot;
  }
  return 0;
}

int32_t WordRankPairs(int32_t language, const char* code, WordPair* out, int32_t cap) {
  if (language < 1 || language > 4 || !out || cap <= 0) return 0;
  // The place of each letter position in the word, its first time.
  int32_t placeOf[31] = {};
  int32_t place = 0;
  for (const char* p = code ? code : ""; *p; ++p) {
    const int32_t j = LetterPosition(static_cast<uint8_t>(*p));
    if (j == 0) continue;
    ++place;
    if (placeOf[j] == 0) placeOf[j] = place;
  }
  struct Ranked {
    int32_t key;
    WordPair pair;
  };
  // Static to keep 781 entries off the stack, so two calls must not run at the same time.
  static Ranked all[kWordSlots];
  int32_t n = 0;
  for (int32_t slot = 1; slot <= kWordSlots; ++slot) {
    int32_t k, j, order;
    // Slots 1 to 451 are 11 rows of 41 and slots 452 to 781 are 11 rows of 30. k is the row from
    // 0, j the column from 1; columns 31 to 41 of the first block are no letters.
    if (slot <= 451) {
      k = (slot - 1) / 41;
      j = (slot - 1) % 41 + 1;
      order = 1;  // the Quickword chord first
    } else {
      k = (slot - 452) / 30;
      j = (slot - 452) % 30 + 1;
      order = 0;  // the letter first
    }
    const int32_t letter = j <= 30 ? placeOf[j] : 0;
    const int32_t state = WordPairStateOf(language, slot);
    // One number carries all the ranking rules, the state weighing most. For "hello" with free
    // pairs, slot 459 (k 0, j 8, letter first) gets 100 and slot 8 gets 120. A pair without a
    // letter of the word gets 999000 plus its slot, behind the letter pairs of its state and below
    // the next million. For words of up to 32 characters no two keys are equal, so the order is
    // fixed although std::sort is not stable.
    const int32_t key = letter ? (state * 1000000 + letter * 100 + order * 20 + k)
                               : (state * 1000000 + 999000 + slot);
    all[n++] = Ranked{key, WordPair{slot, state, letter}};
  }
  std::sort(all, all + n, [](const Ranked& a, const Ranked& b) { return a.key < b.key; });
  const int32_t m = n < cap ? n : cap;
  for (int32_t i = 0; i < m; ++i) out[i] = all[i].pair;
  return m;
}

// The search runs over the shown text, so a capital or a key name can be found as the user sees
// it: "back" finds a word with {Backspace}. Only the first 63 characters of `search` count.
int32_t WordOwnList(int32_t language, const char* search, int32_t* slots, int32_t cap,
                    int32_t* total) {
  int32_t n = 0, found = 0;
  char want[64];
  size_t wantLen = 0;
  for (const char* p = search ? search : ""; *p && wantLen + 1 < sizeof want; ++p)
    want[wantLen++] = static_cast<char>(LearnLower(static_cast<uint8_t>(*p)));
  want[wantLen] = '\0';
  for (int32_t slot = 1; language >= 1 && language <= 4 && slot <= kWordSlots; ++slot) {
    if (WordPairStateOf(language, slot) != kPairOwn) continue;
    // Enough for 32 key names: the longest, such as {Delete word}, takes 13 characters, which
    // makes 416.
    char plain[512];
    WordFromCode(TableOf(language)[slot], plain, sizeof plain);
    for (char* p = plain; *p; ++p) *p = static_cast<char>(LearnLower(static_cast<uint8_t>(*p)));
    if (wantLen && !std::strstr(plain, want)) continue;
    // Counted before the room is tested, so *total covers matches that `slots` could not take. A
    // null `slots` just counts.
    ++found;
    if (n < cap && slots) slots[n++] = slot;
  }
  if (total) *total = found;
  return n;
}

// ------------------------------------------------------------------ file
int32_t WordCheckFile() {
  WordFaultCount = WordFaultTotal = 0;
  const int32_t state = LoadFile();
  if (state == kWordFileNone) return kWordFileNone;
  if (state == kWordFileUnreadable) {
    AddFault(0,
             "vexa-shortcuts.usr is there but cannot be read (or is larger than 256 KB): the "
             "editor cannot save into it.");
    return kWordFileUnreadable;
  }
  bool labelTold = false;
  for (int32_t slot = 1; slot <= linesFound; ++slot) CheckLine(slot, &labelTold);
  if (linesFound < kWordSlots) {
    char t[160];
    std::snprintf(t, sizeof t,
                  "The file ends after line %d: the pairs of lines %d to 781 keep their built-in "
                  "words.",
                  static_cast<int>(linesFound), static_cast<int>(linesFound + 1));
    AddFault(linesFound + 1, t);
  }
  return WordFaultTotal ? kWordFileFaults : kWordFileRead;
}

int32_t WordSave(int32_t language, int32_t slot, const char* code, bool replaceOwn, char* message,
                 size_t cap) {
  char t[640], pair[48], a[160], b[160];
  if (!ValidPair(language, slot)) {
    Say(message, cap, "Choose a pair first: roll it on the keys or pick it from the list.");
    return kWordRefused;
  }
  // Null is treated as empty, and the length test comes first in the condition below, so strpbrk
  // is not reached with null. A bar or a line end would break the fields or lines of the file.
  const size_t len = code ? std::strlen(code) : 0;
  if (len == 0 || len > static_cast<size_t>(kWordCodeMax) || std::strpbrk(code, "|\r\n")) {
    Say(message, cap, "The word cannot be saved as it is: type it again.");
    return kWordRefused;
  }
  WordPairName(language, slot, pair);
  const char* now = TableOf(language)[slot];
  // The same word again is reported as saved without opening the file. Being tested before the
  // own-word question, it never asks the user to confirm replacing a word by itself.
  if (SameWord(now, code)) {
    std::snprintf(t, sizeof t, "%s types \"%s\" in %s already.", pair, Quote(code, a, sizeof a),
                  LanguageName(language));
    Say(message, cap, t);
    return kWordSaved;
  }
  // The question is asked before the file is touched. The caller repeats the same call with
  // replaceOwn once the user agrees.
  if (WordPairStateOf(language, slot) == kPairOwn && !replaceOwn) {
    std::snprintf(t, sizeof t,
                  "%s holds your word \"%s\" already. Save again to put \"%s\" there in its "
                  "place.",
                  pair, Quote(now, a, sizeof a), Quote(code, b, sizeof b));
    Say(message, cap, t);
    return kWordHoldsOwn;
  }
  const int32_t result = Change(language, slot, code, message, cap);
  if (result == kWordSaved) {
    std::snprintf(t, sizeof t, "Saved: %s types \"%s\" in %s now.", pair, Quote(code, a, sizeof a),
                  LanguageName(language));
    Say(message, cap, t);
  }
  return result;
}

// Writes the built-in word into the pair's field instead of deleting anything, since the line must
// keep its four words and its place in the file.
int32_t WordRemove(int32_t language, int32_t slot, char* message, size_t cap) {
  char t[640], pair[48], a[160], b[160];
  if (!ValidPair(language, slot)) {
    Say(message, cap, "Choose a pair first: roll it on the keys or pick it from the list.");
    return kWordRefused;
  }
  WordPairName(language, slot, pair);
  char builtin[33];
  BuiltinSlotWord(language, slot, builtin);
  if (WordPairStateOf(language, slot) != kPairOwn) {
    std::snprintf(t, sizeof t, "%s holds no word of yours in %s: it types the built-in \"%s\".",
                  pair, LanguageName(language), Quote(builtin, a, sizeof a));
    Say(message, cap, t);
    return kWordRefused;
  }
  const char* now = TableOf(language)[slot];
  // Has to come before Change: `now` points into the table, which afterwards holds the built-in
  // word, and the message would then name the wrong word as removed.
  Quote(now, a, sizeof a);
  const int32_t result = Change(language, slot, builtin, message, cap);
  if (result == kWordSaved) {
    std::snprintf(t, sizeof t, "Removed \"%s\": %s types the built-in \"%s\" in %s again.", a, pair,
                  Quote(builtin, b, sizeof b), LanguageName(language));
    Say(message, cap, t);
  }
  return result;
}

// Clears the counts only. Old fault texts and file bytes stay in the buffers, but readers go by
// the counts and do not reach them. The word tables are not touched.
void ResetWordEditState() {
  WordFaultCount = WordFaultTotal = 0;
  fileSize = newSize = 0;
  linesFound = 0;
}
