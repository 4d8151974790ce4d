// The programs in which chord input is off while they have the focus: a
// list of executable names ("notepad.exe"), kept in the options file as
// chords-off-1, chords-off-2, ... (docs/customising.md). Whether the
// focused program is on the list is asked only when the focus changes; a
// key event pays nothing for the list.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int32_t kProgramRulesMax = 100;
constexpr int32_t kProgramNameMax = 63;  // an option's value
constexpr int32_t kProgramMessageMax = 320;

extern char ProgramRules[kProgramRulesMax][kProgramNameMax + 1];
extern int32_t ProgramRuleCount;

// Reads the list from the options (ReadOptions first). What is wrong there
// (a name too long or not a file name, more programs than the list holds, a
// file too big to hold) goes into `message` with its line, "" when nothing
// is; what cannot be read is left out, and the file stays as it is.
void ReadProgramRules(char* message, size_t cap);
// The executable's name of a program as the list keeps it: the last part of
// a path, ".exe" added to a name without an extension. False (with the
// message) for a name that is empty, too long, or not a file name.
bool ProgramRuleName(const char* typed, char* name, char* message, size_t cap);
// Adds a program, or takes one out, and saves the options. False (with the
// message) when nothing changed: a bad name, one on the list already, a
// full list, vexaw itself, an options file that cannot be written.
bool AddProgramRule(const char* typed, char* message, size_t cap);
bool RemoveProgramRule(int32_t index, char* message, size_t cap);
// The index of the rule for a program (its executable's name or full path,
// without regard to case), -1 when it has none.
int32_t ProgramRuleOf(const char* program);
void ResetProgramRulesState();
