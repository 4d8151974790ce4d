// chordref: writes the user guide's table of chords, every letter, digit
// and sign with its dots, its chord keys and the PC keys of key set 1 (S D F
// and J K L), and the keys and modes a beginner needs. The table lies in
// docs/user-guide.md between two marker lines; chordref rewrites what is
// between them and leaves the rest of the guide as it is.
//
// Everything in it comes from the program's own tables through the lookup
// of the learning aids (LearnLookupChar, LearnLookupCommand), so it shows
// the chords the program types: English on the US/UK PC keyboard, then what
// the FIN/SWE PC keyboard adds or types otherwise for Finnish. The PC keys
// are the ones the learning windows show (LearnChordPcKeysOf).
//
//   chordref docs/user-guide.md    rewrites the table in the guide
//   chordref -                     prints the table
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "input/keysets.h"
#include "learn/learn.h"
#include "tables/tables.h"

namespace chordref {

constexpr const char* kBegin =
    "<!-- The chord table: written by tools/chordref from the program's tables. "
    "Do not edit; run tools/chordref/regenerate.sh. -->";
constexpr const char* kEnd = "<!-- End of the chord table. -->";

// A cp1252 text as UTF-8.
std::string Utf8(const char* text) {
  std::string out;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    unsigned c = *p;
    if (c == 0x80) c = 0x20AC;  // the euro sign, the one cp1252 character outside Latin-1
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// A character as a table cell shows it: code, with the characters that
// mean something to Markdown escaped.
std::string Cell(const char* cp1252) {
  const std::string text = Utf8(cp1252);
  if (text == "|") return "<code>&#124;</code>";
  if (text == "`") return "<code>&#96;</code>";
  std::string out = "`";
  if (text.front() == '`' || text.back() == '`') out = "`` ";
  out += text;
  out += out[0] == '`' && out[1] == '`' ? " ``" : "`";
  return out;
}

// A chord as six dots in three rows, A B C down the left column and D E F
// down the right one, a filled dot a key to press.
std::string Dots(int32_t chord) {
  std::string out;
  for (int32_t row = 0; row < 3; ++row) {
    if (row) out += "<br>";
    out += chord & (1 << row) ? "\xE2\x97\x8F" : "\xE2\x97\x8B";
    out += chord & (1 << (row + 3)) ? "\xE2\x97\x8F" : "\xE2\x97\x8B";
  }
  return out;
}

std::string Keys(int32_t chord) {
  char keys[16];
  LearnChordKeys(chord, keys);
  return keys;
}

std::string PcKeys(int32_t chord, int32_t pcKeyboard) {
  char keys[kLearnPcKeysMax];
  LearnChordPcKeysOf(chord, kKeySet1, pcKeyboard, keys);
  return keys;
}

struct Setting {
  int32_t language, pcKeyboard;
};
constexpr Setting kUs = {1, 1};
constexpr Setting kNordic = {2, 2};

void Header(std::string& out, const char* first) {
  out += "| ";
  out += first;
  out += " | dots | chord keys | PC keys (key set 1) |\n|---|---|---|---|\n";
}

// One row: the chord of step `main` of the sequence with its dots, and
// after it the chord of a dead key's Space; the plane chords around it (123
// or SYMB) are said by the table's heading.
void Row(std::string& out, const std::string& what, const LearnSeq& seq, int32_t main, bool dead,
         const Setting& s) {
  const int32_t chord = seq.step[main].chord;
  std::string keys = Keys(chord), pc = PcKeys(chord, s.pcKeyboard);
  if (dead && main + 1 < seq.n) {
    const int32_t space = seq.step[seq.n - 1].chord;
    keys += ", then Space " + Keys(space);
    pc += ", then Space " + PcKeys(space, s.pcKeyboard);
  }
  out += "| " + what + " | " + Dots(chord) + " | " + keys + " | " + pc + " |\n";
}

bool Lookup(uint8_t ch, const Setting& s, LearnResult* r) {
  return LearnLookupChar(ch, s.language, s.pcKeyboard, r) != 0;
}

bool SameSeq(const LearnSeq& a, const LearnSeq& b) {
  if (a.n != b.n) return false;
  for (int32_t i = 0; i < a.n; ++i)
    if (a.step[i].chord != b.step[i].chord) return false;
  return true;
}

// The characters a table lists, in this order: the letters, the signs of
// the letters plane, the digits, the signs of the symbols plane.
enum class Group { Letter, LetterSign, Digit, Symbol, Other };

Group GroupOf(uint8_t ch, const LearnResult& r) {
  if (r.plane == kPlaneNumbers) return Group::Digit;
  if (r.plane == kPlaneSymbols) return r.seq.n >= 2 ? Group::Symbol : Group::Other;
  if (r.seq.n == 1 || (r.dead && r.seq.n == 2)) {
    const bool letter = (ch >= 'a' && ch <= 'z') || ch >= 0xC0;
    return letter ? Group::Letter : Group::LetterSign;
  }
  return Group::Other;
}

// Every character of a setting that a group has, in cp1252 order; for the
// FIN/SWE table only those that are new or typed otherwise than on US/UK.
std::vector<uint8_t> Chars(const Setting& s, Group g, bool onlyOther) {
  std::vector<uint8_t> out;
  for (int32_t c = 0x21; c < 0x100; ++c) {
    const uint8_t ch = static_cast<uint8_t>(c);
    if (ch >= 'A' && ch <= 'Z') continue;  // capitals: SHIFT and the letter
    LearnResult r, us;
    if (!Lookup(ch, s, &r) || GroupOf(ch, r) != g) continue;
    if (ch >= 0xC0 && ch == static_cast<uint8_t>(ch & ~0x20) && ch != 0xDF && ch != 0xD7)
      continue;  // the capitals of the national letters
    if (onlyOther && Lookup(ch, kUs, &us) && SameSeq(r.seq, us.seq)) continue;
    out.push_back(ch);
  }
  return out;
}

void CharTable(std::string& out, const Setting& s, Group g, bool onlyOther, const char* first) {
  const std::vector<uint8_t> chars = Chars(s, g, onlyOther);
  if (chars.empty()) return;
  Header(out, first);
  for (uint8_t ch : chars) {
    LearnResult r;
    Lookup(ch, s, &r);
    const char text[2] = {static_cast<char>(ch), 0};
    // the plane chord first (123 or SYMB): the heading says it
    const int32_t main = (g == Group::Digit || g == Group::Symbol) ? 1 : 0;
    Row(out, Cell(text), r.seq, main, r.dead != 0, s);
  }
  out += "\n";
}

// The keys and modes of one chord that a beginner needs first.
constexpr const char* kCommands[] = {"Space",  "Enter", "Backspace", "Tab",     "Esc",
                                     "Delete", "SHIFT", "Caps Lock", "123",     "SYMB",
                                     "Ctrl",   "Alt",   "Left",      "Right",   "Up",
                                     "Down",   "Home",  "End",       "Page Up", "Page Down"};

std::string Table() {
  std::string out;
  out += kBegin;
  out += "\n\n";
  char symb[kLearnPcKeysMax], numbers[kLearnPcKeysMax], shift[kLearnPcKeysMax];
  LearnChordPcKeysOf(45, kKeySet1, 1, symb);
  LearnChordPcKeysOf(63, kKeySet1, 1, numbers);
  LearnChordPcKeysOf(18, kKeySet1, 1, shift);

  out += "**Keys and modes**, each one chord:\n\n";
  Header(out, "key or mode");
  for (const char* name : kCommands) {
    LearnResult r;
    if (!LearnLookupCommand(name, kUs.language, kUs.pcKeyboard, &r) || r.seq.n != 1) continue;
    Row(out, name, r.seq, 0, false, kUs);
  }
  out += "\n";

  out += "**Letters** (English on the US/UK PC keyboard). A capital is SHIFT (B+E, ";
  out += shift;
  out += "), then the letter.\n\n";
  CharTable(out, kUs, Group::Letter, false, "letter");
  out += "**Signs of one chord:**\n\n";
  CharTable(out, kUs, Group::LetterSign, false, "sign");
  out += "**Digits**: the 123 chord (all six keys, ";
  out += numbers;
  out += "), the digit's chord, and 123 again to go back to the letters.\n\n";
  CharTable(out, kUs, Group::Digit, false, "digit");
  out += "**Signs of the symbols plane**: SYMB (A+C+D+F, ";
  out += symb;
  out += "), then the sign's chord.\n\n";
  CharTable(out, kUs, Group::Symbol, false, "sign");

  out +=
      "**On the FIN/SWE PC keyboard** (here for Finnish) these are new or typed otherwise; "
      "everything else is as above. A sign followed by Space is a dead key: it puts its mark "
      "on the next letter (\u00b4 then e types \u00e9), and Space after it types the mark "
      "alone.\n\n";
  CharTable(out, kNordic, Group::Letter, true, "letter");
  CharTable(out, kNordic, Group::LetterSign, true, "sign");
  std::string symbols;
  CharTable(symbols, kNordic, Group::Symbol, true, "sign");
  if (!symbols.empty()) {
    out += "Signs of the symbols plane, after SYMB (";
    out += symb;
    out += "):\n\n";
    out += symbols;
  }
  out += kEnd;
  out += "\n";
  return out;
}

// The guide with its table put in anew; "" when the markers are missing.
std::string Guide(const std::string& guide) {
  const size_t begin = guide.find(kBegin);
  const size_t end = guide.find(kEnd);
  if (begin == std::string::npos || end == std::string::npos || end < begin) return "";
  return guide.substr(0, begin) + Table() + guide.substr(end + std::strlen(kEnd) + 1);
}

void Start() {
  // the chord table and the built-in words only: SetTables would read and
  // write the shortcuts files of the working directory
  SetChordTable();
  SetKeyTables();
  SetBuiltinWords();
  LearnBuildIndex();
}

}  // namespace chordref

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: chordref docs/user-guide.md | -\n");
    return 2;
  }
  chordref::Start();
  if (std::strcmp(argv[1], "-") == 0) {
    const std::string t = chordref::Table();
    std::fwrite(t.data(), 1, t.size(), stdout);
    return 0;
  }
  std::string guide;
  {
    std::ifstream in(argv[1], std::ios::binary);
    guide.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string updated = chordref::Guide(guide);
  if (updated.empty()) {
    std::fprintf(stderr, "chordref: %s has no chord table markers\n", argv[1]);
    return 1;
  }
  std::FILE* f = std::fopen(argv[1], "wb");
  if (!f || std::fwrite(updated.data(), 1, updated.size(), f) != updated.size() ||
      std::fclose(f) != 0) {
    std::fprintf(stderr, "chordref: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
