// Hints while typing: the word being typed letter by letter, and at its end
// the Quickword or word chord that would have typed it.
//
// Words are counted as they end (letter by letter or as a Quickword); that
// count is the clock of the rests: a word typed as a Quickword or word
// chord, or hinted kHintRepeats times, is not hinted for the next
// kHintQuietWords words typed. The rests are not kept between runs.
#include <cstdio>
#include <cstring>

#include "learn/learn_internal.h"
#include "learn/options.h"
#include "output/output.h"

uint8_t LearnHintsOn;
LearnHint LearnHintShown;

namespace {

char wordSoFar[33];  // the word so far, in key letters
int32_t wordLen;
bool wordBroken;  // not a word typed from its start (the cursor moved, a shortcut, ...)
uint32_t wordsTyped;
uint8_t hintCount[kLearnMaxEntries];
uint32_t quietUntil[kLearnMaxEntries];

constexpr const char* kHintsKey = "hints";

void Rest(int32_t entry) {
  if (entry < 0) return;
  hintCount[entry] = 0;
  quietUntil[entry] = wordsTyped + static_cast<uint32_t>(kHintQuietWords);
}

void StartWord() {
  wordLen = 0;
  wordBroken = false;
}

void Append(const char* letters) {
  for (; *letters; ++letters) {
    if (wordLen >= 32) {
      wordBroken = true;
      return;
    }
    wordSoFar[wordLen++] = *letters;
  }
}

// The end of a word typed letter by letter: a hint when it has a Quickword
// or word chord that is not resting.
int32_t EndWord() {
  int32_t n = wordLen;
  const bool broken = wordBroken;
  StartWord();
  while (n > 0 && wordSoFar[n - 1] == '\'') --n;
  if (n == 0 || broken) return 0;
  ++wordsTyped;
  if (n < 2) return 0;
  wordSoFar[n] = '\0';
  const int32_t e = LearnFindEntry(wordSoFar, Language);
  if (e < 0 || LearnEntryIsEnding(e) || quietUntil[e] >= wordsTyped) return 0;
  LearnEntryResult(e, &LearnHintShown.word);
  ++LearnHintShown.serial;
  if (++hintCount[e] >= kHintRepeats) Rest(e);
  return 1;
}

}  // namespace

int32_t LearnTypedRef(int32_t ref) {
  if (!LearnHintsOn || ref <= 0 || ref >= kLearnRefs || gMouseMode) return 0;
  if (!LearnIndexBuilt) LearnBuildIndex();
  uint8_t c = LearnRefClasses[LearnEnglish(Language) ? 1 : 0][LearnLayoutOf(PCkeyboard)][ref];
  // A key typed with Ctrl, Alt or AltGr armed, or a letter chord that the
  // F1-F12 mode turns into a function key, is no part of a word.
  if ((gCtrl | gAlt | gAltGr | gFUNC) && c != kRefNothing) c = kRefBreak;
  if (c >= 0x60) {  // a letter
    if (wordLen < 32)
      wordSoFar[wordLen++] = static_cast<char>(c);
    else
      wordBroken = true;
    return 0;
  }
  switch (c) {
    case kRefEnd: return EndWord();
    case kRefBackspace:
      if (wordLen > 0)
        --wordLen;
      else
        wordBroken = true;  // into the word before, which this one does not know
      return 0;
    case kRefApostrophe:
      if (wordLen > 0) Append("'");
      return 0;
    case kRefBreak:
      // A shortcut, the cursor moved, or a sign that is no part of a word:
      // the letters that follow are not a word typed from its start.
      wordLen = 0;
      wordBroken = true;
      return 0;
    case kRefFresh:
      // Esc ends no word and spoils none: what it closed took the letters
      // before it, and the word after it is typed from its start.
      StartWord();
      return 0;
    case kRefTh: Append("th"); return 0;
    case kRefWordChord:
      // A whole word and its space.
      if (wordLen == 0 && !wordBroken) {
        ++wordsTyped;
        Rest(LearnFindEntry(LearnWordChordText(ref), 1));
      }
      StartWord();
      return 0;
    default: return 0;
  }
}

void LearnTypedQuickword(int32_t slot) {
  if (LearnPracticeLesson >= 0) ++LearnPracticeQuickwords;
  if (!LearnHintsOn) return;
  if (!LearnIndexBuilt) LearnBuildIndex();
  // The word sender types the word and its space: the word typed so far is
  // over, and the Quickword's word rests.
  StartWord();
  if (slot < 1 || slot > 781) return;
  ++wordsTyped;
  Rest(LearnEntryOfSlot(Language, slot));
  Rest(LearnEntryTwinOfSlot(Language, slot));
}

void LearnSetHints(int32_t on) {
  LearnHintsOn = on ? 1 : 0;
  StartWord();
  SetOptionInt(kHintsKey, LearnHintsOn);
  SaveOptions();
}

int32_t LearnFormatHint(const LearnHint& hint, char* out, int32_t cap) {
  if (!out || cap <= 0) return 0;
  const LearnResult& w = hint.word;
  char keys1[12], keys2[12], name1[16], name2[16];
  int n = 0;
  if (w.kind == kLearnWordChord && w.seq.n >= 1) {
    LearnChordKeys(w.seq.step[0].chord, keys1);
    n = std::snprintf(out, static_cast<size_t>(cap), "Word chord \"%s\": %s", w.text, keys1);
  } else if (w.kind == kLearnQuickword && w.seq.n >= 2) {
    LearnChordKeys(w.seq.step[0].chord, keys1);
    LearnChordKeys(w.seq.step[1].chord, keys2);
    LearnChordName(w.seq.step[0].ref, w.language, name1);
    LearnChordName(w.seq.step[1].ref, w.language, name2);
    n = std::snprintf(out, static_cast<size_t>(cap), "Quickword \"%s\": %s (%s), then %s (%s)",
                      w.text, name1, keys1, name2, keys2);
  } else {
    out[0] = '\0';
  }
  if (n < 0) n = 0;
  return n < cap ? n : cap - 1;
}

void ResetHintState() {
  LearnHintsOn = 0;
  std::memset(&LearnHintShown, 0, sizeof LearnHintShown);
  StartWord();
  wordsTyped = 0;
  std::memset(hintCount, 0, sizeof hintCount);
  std::memset(quietUntil, 0, sizeof quietUntil);
}
