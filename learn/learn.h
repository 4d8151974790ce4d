// Learning aids: the lookup of the chords of characters, commands and words,
// the hints while typing, the practice lessons with their scoring, and the
// practice progress file.
//
// Everything is built from the program's own tables (chord codes, keystroke
// tables, Quickword tables) after SetTables, and answers for a language
// (1 English, 2 Finnish, 3 Swedish, 4 German) and a PC keyboard layout
// (`PCkeyboard`: 2 and 3 FIN/SWE, 4 German, any other US/UK). Texts are
// single bytes of the Windows Western code page (cp1252): a-umlaut 0xE4,
// o-umlaut 0xF6, a-ring 0xE5, u-umlaut 0xFC, euro 0x80.
//
// No function here allocates; results go into buffers the caller gives or
// into fixed globals.
#pragma once

#include <cstddef>
#include <cstdint>

#include "output/notices.h"

// ------------------------------------------------------------------ chords
// A chord value as everywhere: A = 1, B = 2, C = 4, D = 8, E = 16, F = 32.
// Writes its keys as "A+C+E" into out (at least 12 bytes); "" for 0.
void LearnChordKeys(int32_t chord, char* out);

// A PC key (virtual-key code) by the name on its key cap, for a PC keyboard
// setting: "F", "7", "Num7", "Left", "Space", "Enter", "F5", and for the
// punctuation keys their character on that layout ("\xD6" for the key right
// of L on FIN/SWE, ";" on US/UK); "0x99" for a code without a name. out
// needs 16 bytes.
void LearnKeyName(int32_t vk, int32_t pcKeyboard, char* out);
// The PC keys of a chord, for the six PC keys vk[0] (chord key A) to vk[5]
// (chord key F): in the order A B C (the left hand, from the index finger
// out) then D E F (the right hand), joined by "+": t (B+C+D) on key set 1
// is "D+S+J". out needs kLearnPcKeysMax bytes; "" for 0.
constexpr int32_t kLearnPcKeysMax = 64;
void LearnChordPcKeysOf(int32_t chord, const uint8_t vk[6], int32_t pcKeyboard, char* out);
// The six PC keys of the input in use: the key set's (QwertySet; 9: the
// user's keys gVK_A to gVK_F). False with serial input, and for a key set
// number that has no keys.
bool LearnInputKeys(uint8_t vk[6]);
// The PC keys of a chord on the input in use, as LearnChordPcKeysOf names
// them; "" with serial input. The one naming of chords as PC keys: the
// learning windows and the charts show it beside the dots.
void LearnChordPcKeys(int32_t chord, int32_t pcKeyboard, char* out);

// One chord of a sequence. `ref` is the reference the chord gives at that
// point (after a plane chord: the plane's reference, e.g. 64 for the digit
// 1). A step marked kStepRolled is rolled into the next one: the two are
// typed within one stretch, a Quickword pair, the first chord first.
constexpr uint8_t kStepRolled = 1;
struct LearnStep {
  uint8_t chord;
  uint8_t flags;
  int16_t ref;
};
constexpr int32_t kLearnMaxSteps = 72;
struct LearnSeq {
  int32_t n;
  LearnStep step[kLearnMaxSteps];
};

// What a reference is called on a layout, for the label under a chord: the
// character it types ("a", "?", "\xE4"), or the key or mode ("Down",
// "Backspace", "SHIFT", "123", "SYMB"); the English word chords are their
// words ("the") while `language` is 1. out needs 16 bytes; "" for none.
void LearnRefLabel(int32_t ref, int32_t language, int32_t pcKeyboard, char* out);
// The name of a letters-plane reference as the chord charts show it,
// whatever the layout: the letters, the u-umlaut, a-ring, a-umlaut and
// o-umlaut positions (in English the words of the word chords), the
// punctuation, the keys and modes. out needs 16 bytes.
void LearnChordName(int32_t ref, int32_t language, char* out);
// The name of a language: "English", "Finnish", "Swedish", "German"
// (English for any other number).
const char* LanguageName(int32_t language);

// ------------------------------------------------------------------ lookup
// The index: built once from the tables (after SetTables, and again only if
// they are built again). Queries on an index never built build it first.
void LearnBuildIndex();
extern uint8_t LearnIndexBuilt;  // the index is built for the tables now

enum LearnKind : int32_t {
  kLearnCharacter = 1,  // a character: its chords, plane and plane chord
  kLearnCommand = 2,    // a key, a shortcut or a mode: its chords in order
  kLearnQuickword = 3,  // a word of a Quickword table: the rolled pair
  kLearnWordChord = 4,  // one of the English word chords (th, that, the, of, and, to)
  kLearnSpelled = 5,    // a word without either: the chords of its letters
};
enum LearnPlane : int32_t { kPlaneLetters = 0, kPlaneNumbers = 1, kPlaneSymbols = 2 };

struct LearnResult {
  int32_t kind;
  int32_t language;   // words: the table's language (1..4); else 0
  int32_t slot;       // Quickword: the slot (1..781); else 0
  int32_t slots;      // Quickword: how many slots of that language type the word
  int32_t plane;      // character: the plane its chord is on
  int32_t altPlane;   // character: the other plane that gives it too, 0 none
  uint8_t dead;       // character: a dead key; the sequence ends with Space for the mark alone
  uint8_t ending;     // Quickword: the word attaches to the one before (takes its space back)
  uint8_t capital;    // Quickword: the table types it with a capital first letter
  uint8_t wordChord;  // word: the English word chord that types it too, 0 none
  char text[48];      // the character, command or word as the user sees it
  LearnSeq seq;       // the chords to type it, from the letters plane
};

// Everything the lookup has for the text of the lookup box: the character
// (one character typed), the command (Enter, F5, Ctrl+C, Mouse mode, ...),
// the word in `language` (its Quickword or word chord, else the chords of
// its letters), then the commands and the words of all four languages that
// begin with the text (the language's own words first, each list in
// alphabetical order). Writes at most cap results and returns how many it
// wrote; *total (if given) gets how many there were.
int32_t LearnQuery(const char* text, int32_t language, int32_t pcKeyboard, LearnResult* out,
                   int32_t cap, int32_t* total);
// The chords of one character; 0 when the layout and language have none.
int32_t LearnLookupChar(uint8_t ch, int32_t language, int32_t pcKeyboard, LearnResult* out);
// A command by name or as a shortcut ("Page Up", "pgup", "Ctrl+C", "Alt+F4");
// 0 when unknown.
int32_t LearnLookupCommand(const char* name, int32_t language, int32_t pcKeyboard,
                           LearnResult* out);
// A word: its Quickword or word chord in `language`, else the chords of its
// letters; 0 when some character of it has no chord.
int32_t LearnLookupWord(const char* word, int32_t language, int32_t pcKeyboard, LearnResult* out);
// The words of all four languages that begin with prefix, `language`'s
// first. Same buffer rules as LearnQuery.
int32_t LearnPrefixWords(const char* prefix, int32_t language, LearnResult* out, int32_t cap,
                         int32_t* total);
// The two chords of Quickword slot 1..781 as the word sender picks the slot
// (sc1 + sc2) from the two rolled chords, the one typed first in *first;
// false for any other slot. Needs only the chord code table (SetChordTable),
// not the index.
bool LearnSlotChords(int32_t slot, int32_t* first, int32_t* second);

// ------------------------------------------------------------------- hints
// The hint option (menu item), remembered in the options file as "hints".
extern uint8_t LearnHintsOn;
// A word hinted this many times rests, and so does a word typed as a
// Quickword or word chord: it is not hinted again for this many words (the
// count of its hints starts again after the rest).
constexpr int32_t kHintRepeats = 3;
constexpr int32_t kHintQuietWords = 50;

struct LearnHint {
  uint32_t serial;   // counts up with every new hint (0: none yet)
  LearnResult word;  // the word (kLearnQuickword or kLearnWordChord)
};
extern LearnHint LearnHintShown;  // the last hint made (the shell shows it)

// The output path calls this for every reference the user chorded, just
// before it is typed (after the plane shift, with the shift states as they
// are for that key); not for the characters the word sender or a word chord
// types on its own, which LearnTypedQuickword and the word chord's own
// reference stand for. Nothing happens in the mouse mode. Cheap: a table
// index per letter, one hash look-up at the end of a word. Returns 1 when
// the reference ended a word that gets a hint (then in LearnHintShown).
int32_t LearnTypedRef(int32_t ref);
// The word sender types Quickword slot `slot` (sc1 + sc2, a slot of the
// language tables: sc1 other than 781) for a pair the user rolled. Also
// counts the Quickwords of a practice lesson.
void LearnTypedQuickword(int32_t slot);
// Turns the hints on or off and saves the option.
void LearnSetHints(int32_t on);
// The hint as one line: Quickword "then": C+E+F (n), then C+F (Down)
// or: Word chord "the": A+C+E. Returns its length.
int32_t LearnFormatHint(const LearnHint& hint, char* out, int32_t cap);

// ----------------------------------------------------------------- lessons
enum LearnLessonKind : int32_t {
  kLessonLetters = 1,
  kLessonNational = 2,
  kLessonPunctuation = 3,
  kLessonDigits = 4,
  kLessonSymbols = 5,
  kLessonWords = 6,
  kLessonQuickwords = 7,
};
constexpr int32_t kLearnMaxLessons = 24;
constexpr int32_t kLearnLessonWords = 20;
constexpr int32_t kLearnTargetMax = 64;

struct LearnLesson {
  char id[24];     // stable name in the progress file: "letters-1", "words-fi-2"
  char title[48];  // "Letters g h i j"
  int32_t kind;
  char teach[48];  // the characters the lesson brings in (letters, digits, symbols lessons)
  // The other chords its lines need that no lesson before it brought in:
  // Space and Enter in the first, SHIFT with the capitals, 123 with the
  // digits, SYMB with the symbols. `ref` names them (LearnRefLabel).
  int32_t nNeeds;
  LearnStep needs[6];
  int32_t nWords;  // word lessons: the words, display form
  char words[kLearnLessonWords][33];
  int32_t minAccuracy;    // percent
  int32_t minCpm;         // characters per minute
  int32_t minQuickwords;  // percent of the target's words typed as Quickwords
};
extern LearnLesson LearnLessons[kLearnMaxLessons];  // the lessons, in order
extern int32_t LearnLessonCount;                    // how many there are

// Builds the lessons for a language and layout: the letters in the chart's
// order a few at a time, the national letters (FIN/SWE and German layouts,
// languages other than English), capitals and punctuation, digits, symbols,
// the most frequent words typed as letters, then the frequent words that
// have a Quickword or word chord.
void LearnBuildLessons(int32_t language, int32_t pcKeyboard);
// The language and PC keyboard setting the lessons were built for (0
// before the first LearnBuildLessons).
int32_t LearnLessonLanguage();
int32_t LearnLessonPcKeyboard();
// The target line of round `round` of a lesson (each round another mix of
// the same material). Returns its length, 0 for no such lesson.
int32_t LearnLessonTarget(int32_t lesson, int32_t round, char* out, int32_t cap);

// ---------------------------------------------------------------- practice
// The marks of the practice line. A target character is right, wrong
// (another character in its place, or swapped with its neighbour),
// corrected (right now after a slip there was taken back), missing (left
// out), or not typed yet; an extra character is one typed that the line
// does not have.
enum LearnMark : uint8_t {
  kMarkNone = 0,
  kMarkRight = 1,
  kMarkWrong = 2,
  kMarkCorrected = 3,
  kMarkMissing = 4,
  kMarkExtra = 5,
};
// One character of the line as the practice window shows it: the target's
// characters with the extra ones typed among them.
struct LearnCell {
  char ch;
  uint8_t mark;
  int16_t target;  // the target character's index; -1 for an extra one
};
constexpr int32_t kLearnCellsMax = kLearnTargetMax * 2;
constexpr int32_t kLearnTroubleMax = 5;
struct LearnTrouble {
  char text[34];  // the character or word
  int32_t nChords;
  LearnStep chord[4];  // its chords (a Quickword: the rolled pair)
  int32_t misses;      // slips at it
  int32_t avgMs;       // mean time it took, from the character or word before it
};
struct LearnScore {
  int32_t length;      // characters of the target
  int32_t typed;       // characters now in the box
  int32_t tried;       // target characters reached so far
  int32_t slips;       // slips made: those in the box now and those taken back
  int32_t firstRight;  // tried less slips
  int32_t accuracy;    // percent: firstRight of tried
  int32_t cpm, wpm;    // right characters per minute from the first to the last one; wpm = cpm / 5
  int32_t quickwords;  // words the word sender typed during the lesson
  int32_t words;       // words of the target
  uint8_t complete;    // the line is typed to its end: its last character typed right
  uint8_t passed;      // complete, and at the lesson's accuracy, speed and Quickwords
  uint8_t mark[kLearnTargetMax];  // per target character
  int32_t nCells;
  LearnCell cell[kLearnCellsMax];  // the line as shown, extra characters among it
  int32_t nTrouble;
  LearnTrouble trouble[kLearnTroubleMax];  // most missed first, then the slowest
  // Chords the engine split (see LearnChordSplit) at characters of the line:
  int32_t splits;       // how many this round
  int32_t splitAt;      // the target character of the last one, -1 none
  char splitNote[400];  // what happened there: "t came as b then t: D, S, J 60 ms apart; ..."
  int32_t nSplit;
  LearnTrouble split[kLearnTroubleMax];  // the characters split, most often first (misses: times)
};

extern int32_t LearnPracticeLesson;                    // -1 when no lesson runs
extern char LearnPracticeTarget[kLearnTargetMax + 1];  // the line to type now
// Starts round `round` of a lesson; returns 0 for no such lesson.
int32_t LearnPracticeStart(int32_t lesson, int32_t round);
// Starts a lesson on a target line of the caller's (the line again, or a
// text of the user's own), judged by the lesson's thresholds.
int32_t LearnPracticeStartText(int32_t lesson, const char* target);
// The practice box's whole text after a change, with the time on the
// caller's clock (PlatNowMs).
void LearnPracticeInput(const char* text, uint32_t nowMs);
void LearnPracticeScore(LearnScore* out);
// Ends the lesson: records the score in the progress and saves it. Returns
// 1 when the lesson was passed (the next one is open then).
int32_t LearnPracticeFinish(LearnScore* out);

// ------------------------------------------------------------ split chords
// The engine's notice (output/notices.h) of a chord it split in two (the
// overlap split: the keys held longest typed first as a chord of their
// own, then the whole chord) or took as a fast hit (every key let go within
// TimerMin ticks: the keys down at the tick before). A lesson being typed
// looks at what comes into its box next: where the line wanted the whole
// chord's character and a character too many came before it, or wanted
// another character than the fast hit gave, the place is a split chord,
// with its keys in the order they went down and the time between them. The
// engine cannot tell a split from two chords meant one after the other;
// the line can.
void LearnChordSplit(const ChordSplit& split);
// A practice lesson with this many splits suggests the Simple mode.
constexpr int32_t kSplitsForSimple = 3;

// ---------------------------------------------------------------- progress
// "vexa-practice.txt" beside vexaw.ini; format in docs/learning.md.
constexpr const char* kProgressFileName = "vexa-practice.txt";
constexpr const char* kProgressBadName = "vexa-practice.bad";
constexpr const char* kProgressDamagedText =
    "The practice progress in vexa-practice.txt could not be read, so the lessons start over. "
    "The damaged file is kept as vexa-practice.bad.";
// The same when the damaged file could not be moved aside (a folder the
// program may not write to): it is left as it was, and never written over.
constexpr const char* kProgressDamagedLeftText =
    "The practice progress in vexa-practice.txt could not be read, so the lessons start over. "
    "The damaged file could not be moved aside and is left as it was.";
// What a failed save of the progress tells after its reason.
constexpr const char* kProgressKeptText =
    "The practice progress could not be kept: it holds only until vexaw ends.";
constexpr int32_t kLearnMaxProgress = 64;
struct LearnProgress {
  char id[24];
  int32_t passed, tries, bestCpm, bestAccuracy;
};

// Reads the progress file. 0: read, or no file (nothing done yet). 1: the
// file was damaged: the message box tells so, the file is moved aside to
// vexa-practice.bad and the lessons start over.
int32_t LearnReadProgress();
// The progress as the learning windows take it when they open: read from
// the file the first time in a run (LearnReadProgress, its result), then
// what the run holds, which keeps what it recorded where a save failed.
int32_t LearnOpenProgress();
// Writes the progress file safely; 0 written, 1 not.
int32_t LearnSaveProgress();
// The progress of a lesson id, nullptr when it was never tried.
const LearnProgress* LearnFindProgress(const char* id);
// Records a score of lesson `id` in the progress (LearnSaveProgress writes
// it): one more try, the best speed and accuracy, passed once passed.
void LearnRecordProgress(const char* id, const LearnScore& score);
// Lesson 0 is always open, every other one once the lesson before it is
// passed.
int32_t LearnLessonOpen(int32_t lesson);

// -------------------------------------------------------------- speed test
// A timed test: one minute of the language's frequent words, in lines,
// each typed into a box as the practice lines are (aligned with the line,
// slips marking their own places). The minute starts at the first
// character; a line typed to its end (the blank after its last word
// right) makes way for the next. The result: characters typed right in the
// minute, words a minute (five characters a word), accuracy (the slips
// against the characters reached). The best test of each language is kept
// in the progress file as the line "speed-xx 0 TESTS CPM ACCURACY" (xx: en,
// fi, sv, de): the tests taken, and the characters a minute and accuracy
// of the best one.
constexpr uint32_t kSpeedTestMs = 60000;
struct LearnSpeed {
  uint8_t running;                 // a test is on: its lines are shown
  uint8_t started;                 // its minute runs
  uint8_t finished;                // the minute is over: the result stands
  uint8_t best;                    // finished: the best test of the language so far
  int32_t msLeft;                  // of the minute
  int32_t lineNo;                  // lines typed so far
  char line[kLearnTargetMax + 1];  // the line to type now
  char next[kLearnTargetMax + 1];  // the one after it
  int32_t nCells;
  LearnCell cell[kLearnCellsMax];  // the line now, as typed so far
  int32_t chars;                   // characters typed right, blanks included
  int32_t words;                   // words typed right, each with its blank
  int32_t tried, slips;            // characters reached, slips made
  int32_t cpm, wpm, accuracy;      // so far, or of the whole minute
};
// Starts a test for a language and PC keyboard setting (its first line
// shown, the minute not started). 0 when the language has no words with
// chords there.
int32_t LearnSpeedStart(int32_t language, int32_t pcKeyboard);
// The box's whole text after a change, with the time (PlatNowMs). Returns 1
// when it completed a line: the box holds `rest` from now on (what was
// typed after the line's end, the next line's start).
int32_t LearnSpeedInput(const char* text, uint32_t nowMs, char* rest, int32_t cap);
// The time now: returns 1 when this ends the minute; the result is then
// recorded in the progress and saved.
int32_t LearnSpeedTick(uint32_t nowMs);
// The test as it stands at `nowMs`.
void LearnSpeedState(LearnSpeed* out, uint32_t nowMs);
// A test's minute runs (started, not over): its clock needs the time.
bool LearnSpeedCounting();
// Ends the test without a result (Esc, the close box).
void LearnSpeedStop();
// The language's speed test line of the progress, nullptr before its first
// test.
const LearnProgress* LearnSpeedBest(int32_t language);

// ------------------------------------------------------------------- start
// At start-up, after SetTables: puts the learning aids to their start
// values (ResetLearnState), builds the index and reads the options (the
// hint option among them).
void LearnStart();
void ResetLearnState();
