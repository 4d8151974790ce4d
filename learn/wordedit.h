// The Quickword editor's logic: the user's own words in the Quickword
// tables and in "vexa-shortcuts.usr", without writing the word code by hand.
//
// A word is typed in plain text (the Windows Western code page, as the
// windows give it) and turned into the word code of the tables and the file
// (small letters, # before a capital, { } ~ ` for a-ring, a-umlaut,
// o-umlaut and u-umlaut, key names in braces for the code's keys). The
// editor ranks the pairs the word could go on, tells what a pair types now,
// and puts a word on a pair or takes one off, the built-in word coming
// back. Every change is written into the user file at once, through the one
// safe save, and into the table the word sender reads, so the pair types
// the new word from then on. Rules in docs/customising.md.
//
// Languages 1 English, 2 Finnish, 3 Swedish, 4 German; slots 1 to 781 (the
// common slots 782 to 801 are not the user's). No function here allocates.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr const char* kWordUserFile = "vexa-shortcuts.usr";
constexpr int32_t kWordCodeMax = 32;  // characters of a word in the table and the file
constexpr int32_t kWordSlots = 781;   // the language slots
constexpr int32_t kWordMessageMax = 320;

// ---------------------------------------------------------------- the code
// Plain text to the word code: a to z, 0 to 9, blanks and . , ! ? - ' as
// they are; a capital as # and its small letter; a-ring, a-umlaut, o-umlaut
// and u-umlaut (small or capital) as { } ~ `; the keys of the code by name
// in braces: {Shift} {Caps} {Backspace} {Delete} {Delete word} {Numbers}
// {Ctrl} {AltGr} {Shift AltGr} {Left} {Right} {Wheel up} {Wheel down}
// {a/ä} {o/ö} {Nothing}. False when the word cannot be written so (empty,
// longer than 32 characters of code, a character without a place in the
// code, an unknown key name): `message` then says what and where.
bool WordToCode(const char* plain, char* code, char* message, size_t cap);
// The word code back to plain text as WordToCode takes it; a character that
// types nothing (a capital written as such in a hand-edited file, any other
// byte) is shown in braces, "{A}". `cap` of at least 33 bytes holds a word
// of plain letters; a word of key names needs up to 14 bytes a character.
void WordFromCode(const char* code, char* plain, size_t cap);

// ----------------------------------------------------------------- pairs
// What a pair types now in a language.
enum WordPairState : int32_t {
  kPairFree = 0,     // a placeholder of an unassigned slot, or nothing
  kPairBuiltin = 1,  // the program's own word
  kPairOwn = 2,      // a word of the user's: it differs from the built-in one
};
int32_t WordPairStateOf(int32_t language, int32_t slot);
// The word the pair types now (the table's), and the built-in one, as code.
const char* WordInForce(int32_t language, int32_t slot);
void WordBuiltin(int32_t language, int32_t slot, char out[33]);
// The name of the pair for a list: its two chords as the charts name them
// in the language, the first first ("h then ." is "h rolled into .").
// out needs 48 bytes.
void WordPairName(int32_t language, int32_t slot, char* out);

// The pairs a word (as code) could go on, easiest to remember first:
// 1. the free pairs, then those holding a built-in word, then those
//    holding an own word;
// 2. within each, the pairs made of a letter of the word and a Quickword
//    chord, by the letter's place in the word (its first letter first,
//    each letter once); then every other pair;
// 3. for one letter, the letter first and the Quickword chord second before
//    the Quickword chord first; then the Quickword chords in their order
//    (. , ! ? - ' Up Down Backspace Space SHIFT).
// Writes at most cap slots; returns how many it wrote.
struct WordPair {
  int32_t slot;
  int32_t state;   // WordPairState
  int32_t letter;  // the place (from 1) of the word's letter it is made of, 0 none
};
int32_t WordRankPairs(int32_t language, const char* code, WordPair* out, int32_t cap);
// The slot of a pair rolled from the reference typed first to the one
// typed second, as the word sender picks it; 0 when the two make no
// language slot.
int32_t WordSlotOfRefs(int32_t first, int32_t second);

// The user's own words in a language whose plain text holds `search`
// (without regard to case; "" for all), in slot order. Writes at most cap
// slots, returns how many it wrote, *total (if given) how many there are.
int32_t WordOwnList(int32_t language, const char* search, int32_t* slots, int32_t cap,
                    int32_t* total);

// ------------------------------------------------------------------ file
// What is wrong in the user file, line by line, as the start-up reader
// takes it: missing lines, lines without a label and four words each
// followed by |, words longer than 32 characters, characters that type
// nothing, a label not of its line's pair. Nothing is mended: the faults are
// shown, and saving leaves those lines as they are.
constexpr int32_t kWordFaultsMax = 24;
struct WordFault {
  int32_t line;  // 1..781; 0 for the file as a whole
  char text[160];
};
extern WordFault WordFaults[kWordFaultsMax];
extern int32_t WordFaultCount;  // faults held (at most kWordFaultsMax)
extern int32_t WordFaultTotal;  // faults found
// The state of the user file, after WordCheckFile.
enum WordFileState : int32_t {
  kWordFileNone = 0,        // no user file: the first save makes one
  kWordFileRead = 1,        // read, nothing wrong
  kWordFileFaults = 2,      // read, with faults (WordFaults)
  kWordFileUnreadable = 3,  // there, but it cannot be read (or it is too big to rewrite)
};
int32_t WordCheckFile();

// Results of a change.
enum WordChange : int32_t {
  kWordSaved = 0,     // in the file and in the table: the pair types it now
  kWordHoldsOwn = 1,  // the pair holds another own word: asked again with replaceOwn
  kWordRefused = 2,   // nothing changed: the message says why
};
// Puts a word (as code) on a pair in a language, and saves it. A pair that
// holds another own word is replaced only with replaceOwn. `message` says
// what was done or why not.
int32_t WordSave(int32_t language, int32_t slot, const char* code, bool replaceOwn, char* message,
                 size_t cap);
// Takes the own word off a pair: the built-in word comes back, in the file
// and in the table.
int32_t WordRemove(int32_t language, int32_t slot, char* message, size_t cap);

void ResetWordEditState();
