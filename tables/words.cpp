// Quickword tables and the shortcuts files.
//
// The tables hold one word per slot and language; a slot is chosen by a pair
// of chords (see output/quickword.cpp). At start-up the built-in words are
// stored, "vexa-shortcuts.usr" replaces them when present, and
// "vexa-shortcuts.dat" is rewritten with the words in force so that a user
// can rename it to .usr and edit it.
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "tables/tables.h"

char Chrd[802][5];
char SCen[802][33];
char SCfi[802][33];
char SCxx[802][33];
char SCyy[802][33];
int32_t Lc = 2, Le = 32, Lf = 32, Lx = 32, Ly = 32;

uint8_t UsrSlotRead[802];
int32_t UsrBadLine = 0;
uint8_t UsrFileRead = 0;
PlatSaveResult ShortcutsCopyResult = PlatSaveResult::kSaved;

namespace {

constexpr int32_t kLabelMax = 2;
constexpr int32_t kWordMax = 32;
constexpr int32_t kLanguageSlots = 781;
constexpr int32_t kLastSlot = 801;
constexpr size_t kLineMax = 254;  // characters of a line that are looked at

constexpr const char* kUsrName = "vexa-shortcuts.usr";

constexpr const char* kNotice =
    "This file is output data only. Rename it *.dat -> *.usr and it will be used and can be "
    "edited!";
constexpr const char* kLegend =
    "Shift=#, Backsp=_, \xE5"
    "={, \xE4"
    "=}, \xF6"
    "=~. u(umlaut)=', o/\xF6"
    "=[, a/\xE4"
    "=], Del=_*, ...";

struct WordEntry {
  int32_t slot;
  const char* text;
};

const WordEntry kWordsEn[] = {
#include "tables/words_en.inc"
};

const WordEntry kWordsFi[] = {
#include "tables/words_fi.inc"
};

constexpr const char* kFinnishPlaceholder = "-fin- ";
constexpr const char* kSwedishPlaceholder = "+swe+ ";
constexpr const char* kGermanPlaceholder = "+ger+ ";

// Name of the chord at block position j (1..41) in a label: the letters,
// the u-umlaut position, the Latin-1 a-ring, a-umlaut, o-umlaut, the
// punctuation chords, then Up, Down, Backspace, Space (F) and SHIFT.
char PositionName(int32_t j) {
  // clang-format off
  static const char kNames[42] = {
      0,   'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm',
      'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z', 'u',
      static_cast<char>(0xE5), static_cast<char>(0xE4), static_cast<char>(0xF6),
      '.', ',', '!', '?', '-', '\'', 'U', 'D', 'B', 'F', 'S'};
  // clang-format on
  return kNames[j];
}

// Name of the k-th Quickword chord (0..10), the same as its position 31..41.
char QuickwordChordName(int32_t k) { return PositionName(31 + k); }

// Copies at most `max` characters of text[0..len), stopping at a zero byte,
// into an entry of max + 1 bytes; the rest of the entry is zero.
void StoreText(char* entry, int32_t max, const char* text, size_t len) {
  std::memset(entry, 0, static_cast<size_t>(max) + 1);
  size_t n = len < static_cast<size_t>(max) ? len : static_cast<size_t>(max);
  const void* nul = std::memchr(text, 0, n);
  if (nul) n = static_cast<size_t>(static_cast<const char*>(nul) - text);
  std::memcpy(entry, text, n);
}

void StoreWord(char* entry, const char* text) {
  StoreText(entry, kWordMax, text, std::strlen(text));
}

// ------------------------------------------------------- line reader state
// The reader takes the text in pieces (a whole buffer, or a file in chunks)
// and hands every complete line to ReadSlotLine. Only the first kLineMax
// characters of a line are kept; the rest of an over-long line is skipped up
// to its line end, so that it never becomes the next slot's line.
char lineText[kLineMax + 1];
size_t lineLen = 0;
bool linePending = false;  // bytes seen since the last line end
int32_t readSlot = 1;      // slot of the next line
int32_t slotsRead = 0;

// Reads one slot line. Returns true when the line holds five vertical bars
// within its first kLineMax characters; only then is the slot replaced.
bool ReadSlotLine(int32_t slot, const char* line, size_t len) {
  size_t start[5], end[5];
  if (!ShortcutsLineFields(line, len, start, end)) return false;
  // Lc, Le, Lf, Lx, Ly carry the length of the field being copied.
  auto fieldLen = [&](int i, int32_t max) -> int32_t {
    size_t n = end[i] - start[i];
    return n < static_cast<size_t>(max) ? static_cast<int32_t>(n) : max;
  };
  auto fieldStart = [&](int i) { return line + start[i]; };
  Lc = fieldLen(0, kLabelMax);
  StoreText(Chrd[slot], kLabelMax, fieldStart(0), static_cast<size_t>(Lc));
  Le = fieldLen(1, kWordMax);
  StoreText(SCen[slot], kWordMax, fieldStart(1), static_cast<size_t>(Le));
  Lf = fieldLen(2, kWordMax);
  StoreText(SCfi[slot], kWordMax, fieldStart(2), static_cast<size_t>(Lf));
  Lx = fieldLen(3, kWordMax);
  StoreText(SCxx[slot], kWordMax, fieldStart(3), static_cast<size_t>(Lx));
  Ly = fieldLen(4, kWordMax);
  StoreText(SCyy[slot], kWordMax, fieldStart(4), static_cast<size_t>(Ly));
  return true;
}

void ReaderBegin() {
  lineLen = 0;
  linePending = false;
  readSlot = 1;
  slotsRead = 0;
  UsrBadLine = 0;
  std::memset(UsrSlotRead, 0, sizeof UsrSlotRead);
}

void ReaderEndLine() {
  if (ReadSlotLine(readSlot, lineText, lineLen)) {
    UsrSlotRead[readSlot] = 1;
    ++slotsRead;
  } else if (UsrBadLine == 0) {
    UsrBadLine = readSlot;
  }
  ++readSlot;
  lineLen = 0;
  linePending = false;
}

void ReaderFeed(const char* data, size_t size) {
  size_t pos = 0;
  while (pos < size && readSlot <= kLanguageSlots) {
    const void* nl = std::memchr(data + pos, '\n', size - pos);
    size_t end = nl ? static_cast<size_t>(static_cast<const char*>(nl) - data) : size;
    size_t room = kLineMax - lineLen;
    size_t take = end - pos < room ? end - pos : room;
    std::memcpy(lineText + lineLen, data + pos, take);
    lineLen += take;
    if (end > pos) linePending = true;
    if (!nl) break;
    ReaderEndLine();
    pos = end + 1;
  }
}

// Ends the text: a last line without a line end still counts; slots that
// the text did not reach are not replaced.
int32_t ReaderEnd() {
  if (linePending && readSlot <= kLanguageSlots) ReaderEndLine();
  if (UsrBadLine == 0 && readSlot <= kLanguageSlots) UsrBadLine = readSlot;
  Lc = kLabelMax;
  Le = Lf = Lx = Ly = kWordMax;
  return slotsRead;
}

// Appends text to a line buffer of 160 bytes (a slot line has at most
// 2 + 4 * 32 characters, five bars and the line end), and keeps it ended.
void Append(char* line, size_t* len, const char* text) {
  size_t n = std::strlen(text);
  std::memcpy(line + *len, text, n + 1);
  *len += n;
}

bool WriteAll(std::FILE* f) {
  char line[160];
  for (int32_t i = 1; i <= kLanguageSlots; ++i) {
    size_t len = 0;
    Append(line, &len, Chrd[i]);
    Append(line, &len, "|");
    Append(line, &len, SCen[i]);
    Append(line, &len, "|");
    Append(line, &len, SCfi[i]);
    Append(line, &len, "|");
    Append(line, &len, SCxx[i]);
    Append(line, &len, "|");
    Append(line, &len, SCyy[i]);
    Append(line, &len, "|\r\n");
    if (std::fwrite(line, 1, len, f) != len) return false;
  }
  if (std::fputs(kNotice, f) < 0 || std::fputs("\r\n", f) < 0) return false;
  if (std::fputs(kLegend, f) < 0 || std::fputs("\r\n", f) < 0) return false;
  return std::fflush(f) == 0 && !std::ferror(f);
}

}  // namespace

bool ShortcutsLineFields(const char* line, size_t len, size_t start[5], size_t end[5]) {
  if (len > kLineMax) len = kLineMax;
  size_t from = 0;
  for (int i = 0; i < 5; ++i) {
    const void* p = from < len ? std::memchr(line + from, '|', len - from) : nullptr;
    if (!p) return false;
    start[i] = from;
    end[i] = static_cast<size_t>(static_cast<const char*>(p) - line);
    from = end[i] + 1;
  }
  return true;
}

void SlotLabel(int32_t slot, char out[3]) {
  out[0] = out[1] = out[2] = '\0';
  if (slot >= 1 && slot <= 451) {
    out[0] = QuickwordChordName((slot - 1) / 41);
    out[1] = PositionName((slot - 1) % 41 + 1);
  } else if (slot >= 452 && slot <= kLanguageSlots) {
    out[0] = PositionName((slot - 452) % 30 + 1);
    out[1] = QuickwordChordName((slot - 452) / 30);
  } else if (slot > kLanguageSlots && slot <= kLastSlot) {
    out[0] = out[1] = 'x';
  }
}

void BuiltinSlotWord(int32_t language, int32_t slot, char out[33]) {
  out[0] = '\0';
  const bool common = slot > kLanguageSlots && slot <= kLastSlot;
  if (slot < 1 || slot > kLastSlot || (common && language != 1)) return;
  switch (language) {
    case 1:
      for (const WordEntry& w : kWordsEn)
        if (w.slot == slot) StoreWord(out, w.text);
      return;
    case 2:
      StoreWord(out, kFinnishPlaceholder);
      for (const WordEntry& w : kWordsFi)
        if (w.slot == slot) StoreWord(out, w.text);
      return;
    case 3: StoreWord(out, kSwedishPlaceholder); return;
    case 4: StoreWord(out, kGermanPlaceholder); return;
    default: return;
  }
}

char (*WordTable(int32_t language))[33] {
  switch (language) {
    case 1: return SCen;
    case 2: return SCfi;
    case 3: return SCxx;
    case 4: return SCyy;
    default: return nullptr;
  }
}

bool SetSlotWord(int32_t language, int32_t slot, const char* text) {
  char(*table)[33] = WordTable(language);
  if (!table || !text || slot < 1 || slot > kLanguageSlots) return false;
  StoreWord(table[slot], text);
  return true;
}

bool IsPlaceholderWord(const char* word) {
  char bare[33];
  size_t n = 0;
  for (const char* p = word; *p && n < 32; ++p)
    if (*p != ' ') bare[n++] = *p;
  bare[n] = '\0';
  if (n == 0) return true;
  if (std::strcmp(bare, "-fin-") == 0 || std::strcmp(bare, ".fin") == 0 ||
      std::strcmp(bare, "+swe+") == 0 || std::strcmp(bare, "+ger+") == 0)
    return true;
  // The numbered and blank placeholders: "--1--", "-10--", "-----".
  size_t dashes = 0;
  for (size_t i = 0; i < n; ++i) {
    if (bare[i] == '-')
      ++dashes;
    else if (bare[i] < '0' || bare[i] > '9')
      return false;
  }
  return dashes >= 2;
}

int32_t LanguageWordCount(int32_t language) {
  if (language < 1 || language > 4) return 0;
  char word[33];
  int32_t count = 0;
  std::FILE* f = std::fopen(kUsrName, "rb");
  if (!f) {
    for (int32_t slot = 1; slot <= kLanguageSlots; ++slot) {
      BuiltinSlotWord(language, slot, word);
      if (!IsPlaceholderWord(word)) ++count;
    }
    return count;
  }
  // The file's lines as the reader takes them: the first kLineMax
  // characters of each, the field cut to 32.
  static char line[kLineMax + 1];
  size_t len = 0;
  int32_t slot = 1;
  auto endLine = [&]() {
    size_t start[5], end[5];
    if (ShortcutsLineFields(line, len, start, end)) {
      StoreText(word, kWordMax, line + start[language], end[language] - start[language]);
      if (!IsPlaceholderWord(word)) ++count;
    }
    ++slot;
    len = 0;
  };
  bool pending = false;
  for (int c; slot <= kLanguageSlots && (c = std::fgetc(f)) != EOF;) {
    if (c == '\n') {
      endLine();
      pending = false;
      continue;
    }
    pending = true;
    if (len < kLineMax) line[len++] = static_cast<char>(c);
  }
  if (pending && slot <= kLanguageSlots) endLine();
  std::fclose(f);
  return count;
}

void SetBuiltinWords() {
  std::memset(Chrd, 0, sizeof Chrd);
  std::memset(SCen, 0, sizeof SCen);
  std::memset(SCfi, 0, sizeof SCfi);
  std::memset(SCxx, 0, sizeof SCxx);
  std::memset(SCyy, 0, sizeof SCyy);
  for (int32_t i = 1; i <= kLastSlot; ++i) SlotLabel(i, Chrd[i]);
  for (const WordEntry& w : kWordsEn) StoreWord(SCen[w.slot], w.text);
  for (int32_t i = 1; i <= kLanguageSlots; ++i) StoreWord(SCfi[i], kFinnishPlaceholder);
  for (const WordEntry& w : kWordsFi) StoreWord(SCfi[w.slot], w.text);
}

int32_t ReadShortcutsText(const char* data, size_t size) {
  ReaderBegin();
  ReaderFeed(data, size);
  return ReaderEnd();
}

int32_t ReadShortcutsFile(const char* path) {
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return -1;
  static char chunk[4096];
  size_t total = 0;
  ReaderBegin();
  for (;;) {
    size_t n = std::fread(chunk, 1, sizeof chunk, f);
    total += n;
    ReaderFeed(chunk, n);
    if (n < sizeof chunk || readSlot > kLanguageSlots) break;
  }
  bool unreadable = std::ferror(f) && total == 0;  // e.g. a directory of that name
  std::fclose(f);
  int32_t read = ReaderEnd();
  if (unreadable) {
    UsrBadLine = 0;
    return -1;
  }
  return read;
}

void SetWordPlaceholders() {
  for (int32_t i = 1; i <= kLanguageSlots; ++i) {
    if (UsrSlotRead[i]) continue;
    StoreWord(SCxx[i], kSwedishPlaceholder);
    StoreWord(SCyy[i], kGermanPlaceholder);
  }
}

namespace {

PlatSaveResult WriteShortcuts(const char* path) {
  // An existing file that cannot be opened for writing (read-only, a
  // directory, locked) is left alone rather than replaced behind its back;
  // a failed write never leaves a half-written file under the real name.
  return PlatSaveFile(path, false, WriteAll);
}

}  // namespace

int32_t WriteShortcutsFile(const char* path) {
  return WriteShortcuts(path) == PlatSaveResult::kSaved ? 1 : 0;
}

void SetWordTables() {
  std::memset(UsrSlotRead, 0, sizeof UsrSlotRead);
  UsrBadLine = 0;
  UsrFileRead = 0;
  SetBuiltinWords();
  if (ReadShortcutsFile(kUsrName) >= 0) UsrFileRead = 1;
  SetWordPlaceholders();
  // The output file is a copy for the user to edit; when it cannot be
  // written (read-only folder or file) the program works just the same
  // with the words in force, and the shell tells the user once.
  ShortcutsCopyResult = WriteShortcuts(kShortcutsCopyName);
  if (UsrFileRead && UsrBadLine != 0) {
    char text[256];
    std::snprintf(
        text, sizeof text,
        "Line %d of vexa-shortcuts.usr is missing or does not hold a label and four words, "
        "each followed by |. The Quickwords of such lines stay the built-in ones.",
        static_cast<int>(UsrBadLine));
    PlatMessageBox(text, "Error", kBoxOk | kBoxIconError);
  }
}
