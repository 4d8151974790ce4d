// The list of programs in which chord input is off, in the options file.
#include "learn/programs.h"

#include <cstdio>
#include <cstring>

#include "learn/options.h"

// Keeps a list of program file names in memory, mirrored in numbered keys of the options table.
// Text from the user or from the options passes through ProgramRuleName before it joins the list,
// so entries are bare names with an extension, and lookups can compare them directly.
// ReadProgramRules takes its values from the options already in memory, so ReadOptions or
// ReadOptionsText has to run before it. Adding or removing changes the array first and then writes
// the whole list back, so a failed save leaves the change in force for the run.
char ProgramRules[kProgramRulesMax][kProgramNameMax + 1];
int32_t ProgramRuleCount;

namespace {

// The key of rule i (from 0).
void KeyOf(int32_t i, char* key, size_t cap) {
  // Keys count from 1 and rules from 0: rule 0 is stored as chords-off-1.
  std::snprintf(key, cap, "chords-off-%d", static_cast<int>(i + 1));
}

char Lower(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  // Capitals with accents in cp1252 lie 32 below their small letters: 0xC4 becomes 0xE4. 0xD7 is
  // the multiplication sign and has no small form.
  if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 32);
  return c;
}

bool SameName(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (Lower(*a) != Lower(*b)) return false;
  // Equal only if both names ended together; a name that is merely the start of the other stops at
  // its zero and differs.
  return *a == *b;
}

// The last part of a path.
const char* BaseName(const char* path) {
  const char* base = path;
  // The result points into path itself, so a caller can measure its offset; a path ending in a
  // separator gives an empty name.
  for (const char* p = path; *p; ++p)
    if (*p == '\\' || *p == '/') base = p + 1;
  return base;
}

void Say(char* message, size_t cap, const char* text) {
  if (message && cap) std::snprintf(message, cap, "%s", text);
}

void Append(char* message, size_t cap, const char* text) {
  if (!message || !cap) return;
  const size_t n = std::strlen(message);
  // Needs message to be terminated already. Each text after the first starts on a new line, and
  // one that does not fit is cut at cap.
  if (n + 1 < cap) std::snprintf(message + n, cap - n, "%s%s", n ? "\n" : "", text);
}

// Writes the list back as chords-off-1 .. n, taking out the keys after it.
bool SaveRules(char* message, size_t cap) {
  char key[32];
  for (int32_t i = 0; i < ProgramRuleCount; ++i) {
    KeyOf(i, key, sizeof key);
    if (!SetOptionText(key, ProgramRules[i])) {
      Say(message, cap, "vexaw-options.ini has no room for another line.");
      return false;
    }
  }
  // Goes one key past the most rules the list holds, because ReadProgramRules looks at that key to
  // tell of too many programs. After three rules shrink to two, this takes out chords-off-3.
  for (int32_t i = ProgramRuleCount; i < kProgramRulesMax + 1; ++i) {
    KeyOf(i, key, sizeof key);
    RemoveOption(key);
  }
  if (SaveOptions() != 0) {
    Say(message, cap,
        "The list could not be saved in vexaw-options.ini: the change holds until vexaw ends.");
    return false;
  }
  return true;
}

}  // namespace

bool ProgramRuleName(const char* typed, char* name, char* message, size_t cap) {
  name[0] = '\0';
  // A null typed becomes an empty name and returns at the length check, before the offset from
  // typed is computed below.
  const char* base = BaseName(typed ? typed : "");
  // Blanks around it mean nothing.
  while (*base == ' ') ++base;
  size_t n = std::strlen(base);
  while (n > 0 && base[n - 1] == ' ') --n;
  char t[kProgramMessageMax];
  if (n == 0) {
    Say(message, cap, "Type the program's name (such as notepad.exe) or choose a running program.");
    return false;
  }
  for (size_t i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(base[i]);
    if (c < 0x20 || c == 0x7F || std::strchr(":*?\"<>|", c)) {
      std::snprintf(t, sizeof t,
                    "Character %d of the name, \"%c\", cannot stand in a program's file name.",
                    static_cast<int>(base - typed + static_cast<long>(i) + 1),
                    c < 0x20 ? '?' : static_cast<char>(c));
      Say(message, cap, t);
      return false;
    }
  }
  bool extension = false;  // a dot in the name
  for (size_t i = 0; i < n; ++i) extension = extension || base[i] == '.';
  // Room for the ".exe" added to a name without a dot: notepad counts as 7 + 4 = 11. Checking the
  // sum here means the name written below is never cut.
  const size_t total = n + (extension ? 0 : 4);
  if (total > static_cast<size_t>(kProgramNameMax)) {
    std::snprintf(t, sizeof t,
                  "The name is %d characters long; a program's name here holds at most %d.",
                  static_cast<int>(total), static_cast<int>(kProgramNameMax));
    Say(message, cap, t);
    return false;
  }
  // The precision n leaves out the trailing blanks, which are still in base. The caller's name
  // must hold kProgramNameMax + 1 bytes.
  std::snprintf(name, kProgramNameMax + 1, "%.*s%s", static_cast<int>(n), base,
                extension ? "" : ".exe");
  Say(message, cap, "");
  return true;
}

void ReadProgramRules(char* message, size_t cap) {
  ProgramRuleCount = 0;
  if (message && cap) message[0] = '\0';
  char key[32], t[kProgramMessageMax * 2], name[kProgramNameMax + 1], why[kProgramMessageMax];
  int32_t length = 0;
  for (int32_t i = 0; i < kProgramRulesMax; ++i) {
    KeyOf(i, key, sizeof key);
    const int32_t line = OptionLineOf(key, &length);
    // Gaps in the numbering are skipped and the list closes up: chords-off-1 and chords-off-3
    // become rules 0 and 1. The keys keep their numbers until the next SaveRules.
    if (line == 0) continue;
    const char* value = OptionText(key);
    // Tests the full length from OptionLineOf, since OptionText cuts a long value and the
    // shortened name could pass as a different program.
    if (length > kProgramNameMax) {
      std::snprintf(t, sizeof t,
                    "Line %d of vexaw-options.ini names a program of %d characters; a name holds "
                    "at most %d, so it is left out.",
                    static_cast<int>(line), static_cast<int>(length),
                    static_cast<int>(kProgramNameMax));
      Append(message, cap, t);
      continue;
    }
    if (!ProgramRuleName(value, name, why, sizeof why)) {
      std::snprintf(t, sizeof t, "Line %d of vexaw-options.ini: %s It is left out.",
                    static_cast<int>(line), why);
      Append(message, cap, t);
      continue;
    }
    if (ProgramRuleOf(name) >= 0) continue;  // twice: once is enough
    std::memcpy(ProgramRules[ProgramRuleCount++], name, sizeof name);
  }
  // More programs than the list holds.
  KeyOf(kProgramRulesMax, key, sizeof key);
  const int32_t more = OptionLineOf(key, nullptr);
  if (more) {
    std::snprintf(t, sizeof t,
                  "vexaw-options.ini lists more programs than the %d the program keeps: those "
                  "from line %d on are left out.",
                  static_cast<int>(kProgramRulesMax), static_cast<int>(more));
    Append(message, cap, t);
  }
  int32_t longLine = 0;
  const int32_t out = OptionsLineLeftOut(&longLine);
  if (out) {
    // A left-out line within the length limit can only have been one past the table's end, so the
    // length tells the two cases apart.
    if (longLine > kOptionLineMax)
      std::snprintf(t, sizeof t,
                    "Line %d of vexaw-options.ini is %d characters long (at most %d are read): "
                    "it is left out.",
                    static_cast<int>(out), static_cast<int>(longLine),
                    static_cast<int>(kOptionLineMax));
    else
      std::snprintf(t, sizeof t,
                    "vexaw-options.ini has more than %d lines: those from line %d on are left out.",
                    static_cast<int>(kOptionLines), static_cast<int>(out));
    Append(message, cap, t);
    Append(message, cap, "The file is kept as it is and is not rewritten.");
  }
}

bool AddProgramRule(const char* typed, char* message, size_t cap) {
  char name[kProgramNameMax + 1], t[kProgramMessageMax];
  if (!ProgramRuleName(typed, name, message, cap)) return false;
  // The name is complete by now, so typing vexaw or a full path to VEXAW.EXE is caught too.
  if (SameName(name, "vexaw.exe")) {
    Say(message, cap, "vexaw's own windows always take chords.");
    return false;
  }
  if (const int32_t on = ProgramRuleOf(name); on >= 0) {
    std::snprintf(t, sizeof t, "%.63s is on the list already.", ProgramRules[on]);
    Say(message, cap, t);
    return false;
  }
  if (ProgramRuleCount >= kProgramRulesMax) {
    std::snprintf(t, sizeof t, "The list holds %d programs, as many as it can.",
                  static_cast<int>(kProgramRulesMax));
    Say(message, cap, t);
    return false;
  }
  std::memcpy(ProgramRules[ProgramRuleCount++], name, sizeof name);
  // True means the list changed; the message from SaveRules stays to tell that saving failed.
  if (!SaveRules(message, cap)) return true;  // in force, though not saved
  std::snprintf(t, sizeof t, "Chord input is off while %s has the focus.", name);
  Say(message, cap, t);
  return true;
}

bool RemoveProgramRule(int32_t index, char* message, size_t cap) {
  if (index < 0 || index >= ProgramRuleCount) {
    Say(message, cap, "Choose the program to take off the list first.");
    return false;
  }
  char name[kProgramNameMax + 1], t[kProgramMessageMax];
  // Copied before the shift, which overwrites this row, because the closing message still needs
  // the name. Rules after index move down by one, so indexes a caller held for them no longer fit.
  std::memcpy(name, ProgramRules[index], sizeof name);
  for (int32_t i = index; i + 1 < ProgramRuleCount; ++i)
    std::memcpy(ProgramRules[i], ProgramRules[i + 1], sizeof ProgramRules[i]);
  --ProgramRuleCount;
  if (!SaveRules(message, cap)) return true;
  std::snprintf(t, sizeof t, "%s takes chords again.", name);
  Say(message, cap, t);
  return true;
}

int32_t ProgramRuleOf(const char* program) {
  if (!program) return -1;
  // Accepts a full path or a bare name, but adds no extension: notepad does not match notepad.exe.
  const char* base = BaseName(program);
  for (int32_t i = 0; i < ProgramRuleCount; ++i)
    if (SameName(base, ProgramRules[i])) return i;
  return -1;
}

void ResetProgramRulesState() { ProgramRuleCount = 0; }
