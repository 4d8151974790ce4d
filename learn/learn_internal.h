// Shared by the files of the learning aids; not for other subsystems.
#pragma once

#include <cstdint>

#include "learn/learn.h"

// The character model of a PC keyboard setting: 0 US/UK, 1 FIN/SWE, 2
// German, 3 "follow the layout" (every reference types its own character,
// whatever the layout).
constexpr int32_t kLayouts = 4;
constexpr int32_t kLearnFollow = 3;
inline int32_t LearnLayoutOf(int32_t pcKeyboard) {
  if (pcKeyboard == 5) return kLearnFollow;
  return pcKeyboard == 2 || pcKeyboard == 3 ? 1 : pcKeyboard == 4 ? 2 : 0;
}
// Whether the layout types through the US/UK keystroke tables.
inline bool LearnUsTables(int32_t layout) { return layout == 0; }
inline bool LearnEnglish(int32_t language) {
  return language != 2 && language != 3 && language != 4;
}
// The chords of the keys and modes the sequences are made of.
constexpr uint8_t kChordUp = 9;      // A+D
constexpr uint8_t kChordShift = 18;  // B+E
constexpr uint8_t kChordSymb = 45;   // A+C+D+F
constexpr uint8_t kChordCtrl = 47;   // A+B+C+D+F
constexpr uint8_t kChordAlt = 55;    // A+B+C+E+F
constexpr uint8_t kChordSpace = 56;  // D+E+F
constexpr uint8_t kChord123 = 63;    // all six keys

// The word chords of English: the references that type words.
bool LearnIsWordChordRef(int32_t ref);
// The text a word chord types, without the space after it ("the").
const char* LearnWordChordText(int32_t ref);

// The character (cp1252) reference `ref` types on a layout with nothing
// armed, 0 for none; *dead set when it is a dead key.
uint8_t LearnRefChar(int32_t layout, int32_t ref, bool* dead);
// The chord of a letters-plane reference, or of the letters-plane reference
// a plane reference (64..104) comes from; 0 when no chord gives it.
int32_t LearnChordOfRef(int32_t ref);

// What a reference typed as a key means to the word being typed, by
// language (English or not) and layout: a letter of a word (its key letter,
// 0x60 and above), or one of these.
enum LearnRefClass : uint8_t {
  kRefNothing = 0,  // types nothing, or only arms a state (SHIFT, SYMB, 123)
  kRefEnd = 1,      // ends a word: a blank, Enter, Tab, punctuation, brackets
  kRefBreak = 2,    // a shortcut, a cursor move, a digit or another sign: no word
  kRefBackspace = 3,
  kRefApostrophe = 4,
  kRefTh = 5,         // English: the word chord th, which runs on into the word
  kRefWordChord = 6,  // English: a word chord typing its word and a space
  kRefFresh = 7,      // Esc: the letters before are dropped, the next word counts
};
constexpr int32_t kLearnRefs = 260;
extern uint8_t LearnRefClasses[2][kLayouts][kLearnRefs];

// Appends the chords of one character to seq, keeping track of the numbers
// plane (on while *numbers is set). False when the character has no chord
// on this layout and language (seq unchanged then) or seq is full.
bool LearnSeqAddChar(LearnSeq* seq, uint8_t ch, int32_t language, int32_t layout, bool* numbers);
// Leaves the numbers plane if it is on.
bool LearnSeqEnd(LearnSeq* seq, bool* numbers);
bool LearnSeqAdd(LearnSeq* seq, int32_t chord, int32_t ref, uint8_t flags);

// Word keys: the stored writing of the word tables, small letters, with
// { } ~ ` for a-ring, a-umlaut, o-umlaut and u-umlaut. Maps one character of
// the user's text (cp1252, any case) into that alphabet.
uint8_t LearnKeyChar(uint8_t ch);
// A letter of that alphabet: a..z and { } ~ `.
inline bool LearnIsKeyLetter(uint8_t c) {
  return (c >= 'a' && c <= 'z') || c == '{' || c == '}' || c == '~' || c == '`';
}
// And a key character back to what the user sees.
uint8_t LearnShownChar(uint8_t key);
// cp1252 case.
uint8_t LearnLower(uint8_t ch);
uint8_t LearnUpper(uint8_t ch);
bool LearnIsLetter(uint8_t ch);

// ----------------------------------------------------------- alignment
// A typed text aligned with its target (align.cpp): the steps in the order
// of the text. `target` and `typed` are the indexes of the characters a
// step covers (a swap covers two of each); an extra character stands
// before target character `target`, a missing one before typed character
// `typed`.
enum LearnAlignOp : uint8_t {
  kAlignMatch = 0,
  kAlignWrong = 1,    // a wrong character in the place of the target's
  kAlignExtra = 2,    // a character the target does not have
  kAlignMissing = 3,  // a character of the target left out
  kAlignSwapped = 4,  // two neighbours typed the other way round
};
struct LearnAlignStep {
  uint8_t op;
  uint8_t target;
  uint8_t typed;
};
constexpr int32_t kLearnAlignTyped = kLearnTargetMax * 2;
// Aligns typed[0..n) with target[0..m) (at most kLearnAlignTyped and
// kLearnTargetMax characters), with the whole target or (`whole` false)
// with the part of it the text has reached; *reached gets how many target
// characters that is. Writes at most cap steps (n + m is always enough) and
// returns how many.
int32_t LearnAlign(const char* target, int32_t m, const char* typed, int32_t n, bool whole,
                   LearnAlignStep* out, int32_t cap, int32_t* reached);

// ----------------------------------------------------------------- lines
// A target line being typed into a box (line.cpp): what the box holds,
// with the time of each of its characters, aligned with the line after
// every change; the slips that were taken back (Backspace, or typed over)
// are kept. The practice and the speed test each type their lines so.
constexpr int32_t kLearnLineSteps = kLearnAlignTyped + kLearnTargetMax;
struct LearnLine {
  char target[kLearnTargetMax + 1];
  int32_t targetLen;
  char typed[kLearnAlignTyped + 1];
  int32_t typedLen;
  uint32_t typedAt[kLearnAlignTyped];  // when each character of the box was typed
  int32_t slipsAt[kLearnTargetMax];    // slips taken back at each target character
  int32_t missedAt[kLearnTargetMax];   // the same, by the character each counts against
  int32_t slipsBack;                   // all of them
  int32_t reachedMost;                 // the most target characters reached
  bool started;
  uint32_t startMs;  // the first character's time
  LearnAlignStep steps[kLearnLineSteps];
  int32_t nSteps;
  int32_t reached;  // target characters the box reaches now
};
// Starts a line (at most kLearnTargetMax characters; longer ones are cut).
void LearnLineStart(LearnLine* line, const char* target);
// The box's whole text after a change, and the time.
void LearnLineInput(LearnLine* line, const char* text, uint32_t nowMs);
// What a line's box shows and counts now.
struct LearnLineMarks {
  uint8_t mark[kLearnTargetMax];  // per target character
  int32_t nCells;
  LearnCell cell[kLearnCellsMax];    // the line as shown
  int32_t typedOf[kLearnTargetMax];  // the box's character of each target one, -1 none
  uint8_t slipNow[kLearnTargetMax];  // a slip is at the target character now
  uint8_t missNow[kLearnTargetMax];  // a slip counts against the target character now
  int32_t right;                     // target characters typed right
  int32_t slipsNow;                  // slips in the box now
  int32_t tried;                     // target characters reached, the most so far
  int32_t slips;                     // slips now and taken back
  uint32_t lastMs;                   // the last character typed into the line
  uint8_t complete;                  // typed to its end, the last character right
  int32_t completeAt;                // then: the box's character that completed it
};
void LearnLineScore(const LearnLine& line, LearnLineMarks* out);
// The target character a slip counts against; -1 for none. A wrong, a
// left out or a swapped character counts against its own place. A
// character too many is no character of the line: it counts against the
// one before it when it repeats that one (its chord typed twice, or held
// into its repeat), else against none, for the character after it was
// typed right (a chord that came apart is counted under its own heading).
int32_t LearnSlipCountsAgainst(const LearnLine& line, const LearnAlignStep& s);

// The progress of an id, a new one (never tried) when it has none yet;
// nullptr when the list is full.
LearnProgress* LearnProgressEntry(const char* id);

// The short name of a language in the ids of the progress file: "en",
// "fi", "sv", "de" (English for any other number).
const char* LearnLanguageCode(int32_t language);

// The language's frequent words (learn/frequent.inc) that have chords on
// the PC keyboard setting, as the user sees them, most frequent first.
// Writes at most cap and returns how many.
int32_t LearnFrequentWords(int32_t language, int32_t pcKeyboard, char (*out)[33], int32_t cap);

// Split chords in the practice line (splits.cpp): a new lesson round
// forgets them; after each change of the practice box, the engine's last
// split is looked for in what came into the box after it; the score gets
// what was found.
void LearnSplitsStart();
void LearnSplitsAfterInput(const LearnLine& line);
void LearnSplitsScore(LearnScore* out);
// The chords of an entry of the most missed (or split) ones, for the
// lesson's setting: its character's, or (`word`) its word's Quickword.
void LearnTroubleChords(LearnTrouble* t, bool word);
// The characters the practice box holds (as last heard).
int32_t LearnPracticeTypedLen();

// Words the word sender typed while the lesson runs.
extern int32_t LearnPracticeQuickwords;

void LearnBuildCharTables();
void ResetHintState();
void ResetPracticeState();
void ResetProgressState();
void ResetLessonState();
void ResetSpeedState();
void ResetSplitState();

// Index of the word entry of (language, slot), -1 when the slot's text is
// no word; of the word key in a language, -1 when it has none.
int32_t LearnEntryOfSlot(int32_t language, int32_t slot);
int32_t LearnEntryTwinOfSlot(int32_t language, int32_t slot);
int32_t LearnFindEntry(const char* key, int32_t language);
bool LearnEntryIsEnding(int32_t entry);
constexpr int32_t kLearnMaxEntries = 4 * 781 * 2 + 8;
int32_t LearnEntryCount();
// Fills a result for word entry i.
void LearnEntryResult(int32_t entry, LearnResult* out);
// The key, language and first slot of entry i.
const char* LearnEntryKey(int32_t entry);
int32_t LearnEntryLanguage(int32_t entry);
int32_t LearnEntrySlot(int32_t entry);
int32_t LearnEntryWordChord(int32_t entry);

// Writes the display form of a word key (with a capital first letter when
// capital is set) into out (at least 34 bytes).
void LearnShownWord(const char* key, bool capital, char* out);
