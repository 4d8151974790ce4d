// Character tables: chord codes, keystrokes by PC keyboard layout, and the
// Quickword tables with their files.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// The chord code table: the reference of each chord value (1..63; the rest
// 0).
extern int32_t gCharRef[1024];

// The keystroke tables, by reference: virtual key and shift code, for the
// FIN/SWE layout (also German) and for US/UK.
extern int32_t iChar[260];
extern int32_t iShifts[260];
extern int32_t iCharUS[260];
extern int32_t iShiftsUS[260];
// The reference of each character of the stored words' letter code.
extern uint8_t AscToVEXA[256];

// The Quickword tables, by slot (1..801): English, Finnish, Swedish and
// German words, each at most 32 characters with its zero byte.
extern char SCen[802][33];
extern char SCfi[802][33];
extern char SCxx[802][33];
extern char SCyy[802][33];

// Builds every table, reads "vexa-shortcuts.usr" and writes
// "vexa-shortcuts.dat" in the working directory.
void SetTables();
void SetChordTable();
// The chord value that gives reference `ref`: the smallest chord value
// (1..63) whose entry in the chord code table is `ref`; 0 when none does.
int32_t ChordOfRef(int32_t ref);
void SetKeyTables();
// Built-in words, user file, placeholders and the output file.
void SetWordTables();

// ------------------------------------------------ Quickword tables, files
#include <cstddef>

// Labels of all slots, English words 1..801, Finnish words 1..781; every
// other entry empty.
void SetBuiltinWords();
// Reads the slot lines of a shortcuts text (the user file's contents) into
// the tables: line i is slot i, for i = 1..781. A line longer than 254
// characters is looked at up to there and the rest of it skipped; a line
// that does not hold five vertical bars there leaves its slot unchanged.
// Returns the number of slots read; fills UsrSlotRead and UsrBadLine.
int32_t ReadShortcutsText(const char* data, size_t size);
// The same for a file; -1 when it cannot be opened or read.
int32_t ReadShortcutsFile(const char* path);
// Swedish and German placeholders for every language slot not read from a
// user file.
void SetWordPlaceholders();
// Writes the 781 slot lines, the notice and the legend with CR LF line
// ends. Returns 1 when the file was written, 0 when it was left as it was.
int32_t WriteShortcutsFile(const char* path);
// The copy of the words in force that SetWordTables writes, and how its
// last write ended (kSaved before the first): the shell tells a failure,
// the tables below it cannot.
constexpr const char* kShortcutsCopyName = "vexa-shortcuts.dat";
extern PlatSaveResult ShortcutsCopyResult;

// The five fields of a slot line as the reader finds them: field i runs
// from start[i] up to, not including, the vertical bar at end[i]; only the
// first 254 characters of the line are looked at. False when they do not
// hold five vertical bars.
bool ShortcutsLineFields(const char* line, size_t len, size_t start[5], size_t end[5]);
// The chord-pair label of a slot (1..801) as the output file shows it:
// ".a", "a.", "xx"; "" for any other slot.
void SlotLabel(int32_t slot, char out[3]);
// The built-in word of a slot in a language (1 English .. 4 German), as
// SetBuiltinWords and SetWordPlaceholders store it: the Swedish and German
// placeholders for those languages; "" for a slot or language out of range.
void BuiltinSlotWord(int32_t language, int32_t slot, char out[33]);
// The word table of a language (1..4), nullptr for any other value.
char (*WordTable(int32_t language))[33];
// Replaces the word of language slot 1..781 in a language's table (cut to
// 32 characters): the word sender types it from the next pair on. False
// for a slot or language out of range.
bool SetSlotWord(int32_t language, int32_t slot, const char* text);
// A word that stands for no word: empty, blanks, or a placeholder of an
// unassigned slot ("--1--", "-----", "-fin- ", "- fin - ", "+swe+ ",
// "+ger+ ").
bool IsPlaceholderWord(const char* word);
// How many of a language's 781 pairs type a word rather than a placeholder
// with the tables a start would build now: from "vexa-shortcuts.usr" when
// it can be read (it replaces the words of every language), else the
// built-in words. Reads the file, changes no table.
int32_t LanguageWordCount(int32_t language);
