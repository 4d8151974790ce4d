// Hints while typing: the word being typed letter by letter, and at its end
// the Quickword or word chord that would have typed it.
//
// Words are counted as they end (letter by letter or as a Quickword); that
// count is the clock of the rests: a word typed as a Quickword or word
// chord, or hinted kHintRepeats times in a row, is not hinted for the next
// kHintQuietWords words typed. The rests are not kept between runs.
#include <cstdio>
#include <cstring>

#include "learn/learn_internal.h"
#include "learn/options.h"
#include "output/output.h"
#include "shell/shell.h"

uint8_t gHintsOn;
LearnHint gHint;

namespace {

char gWord[33];     // the word so far, in key letters
int32_t gWordLen;
bool gWordBroken;  // not a word typed from its start (the cursor moved, a shortcut, ...)
uint32_t gWordsTyped;
uint8_t gHintCount[kLearnMaxEntries];
uint32_t gQuietUntil[kLearnMaxEntries];

constexpr const char* kHintsKey = "hints";

void Rest(int32_t entry) {
  if (entry < 0) return;
  gHintCount[entry] = 0;
  gQuietUntil[entry] = gWordsTyped + static_cast<uint32_t>(kHintQuietWords);
}

void StartWord() {
  gWordLen = 0;
  gWordBroken = false;
}

void Append(const char* letters) {
  for (; *letters; ++letters) {
    if (gWordLen >= 32) {
      gWordBroken = true;
      return;
    }
    gWord[gWordLen++] = *letters;
  }
}

// The end of a word typed letter by letter: a hint when it has a Quickword
// or word chord that is not resting.
int32_t EndWord() {
  int32_t n = gWordLen;
  const bool broken = gWordBroken;
  StartWord();
  while (n > 0 && gWord[n - 1] == '\'') --n;
  if (n == 0 || broken) return 0;
  ++gWordsTyped;
  if (n < 2) return 0;
  gWord[n] = '\0';
  const int32_t e = LearnFindEntry(gWord, Language);
  if (e < 0 || LearnEntryIsEnding(e) || gQuietUntil[e] >= gWordsTyped) return 0;
  LearnEntryResult(e, &gHint.word);
  ++gHint.serial;
  if (++gHintCount[e] >= kHintRepeats) Rest(e);
  return 1;
}

}  // namespace

int32_t LearnTypedRef(int32_t ref) {
  if (!gHintsOn || ref <= 0 || ref >= kLearnRefs || gMouseMode) return 0;
  if (!gLearnIndexBuilt) LearnBuildIndex();
  uint8_t c = gLearnRefClass[LearnEnglish(Language) ? 1 : 0][LearnLayoutOf(PCkeyboard)][ref];
  // A key typed with Ctrl, Alt or AltGr armed, or a letter chord that the
  // F1-F12 mode turns into a function key, is no part of a word.
  if ((gCtrl | gAlt | gAltGr | gFUNC) && c != kRefNothing) c = kRefBreak;
  if (c >= 0x60) {  // a letter
    if (gWordLen < 32)
      gWord[gWordLen++] = static_cast<char>(c);
    else
      gWordBroken = true;
    return 0;
  }
  switch (c) {
    case kRefEnd:
      return EndWord();
    case kRefBackspace:
      if (gWordLen > 0)
        --gWordLen;
      else
        gWordBroken = true;  // into the word before, which this one does not know
      return 0;
    case kRefApostrophe:
      if (gWordLen > 0) Append("'");
      return 0;
    case kRefBreak:
      // A shortcut, the cursor moved, or a sign that is no part of a word:
      // the letters that follow are not a word typed from its start.
      gWordLen = 0;
      gWordBroken = true;
      return 0;
    case kRefTh:
      Append("th");
      return 0;
    case kRefWordChord:
      // A whole word and its space.
      if (gWordLen == 0 && !gWordBroken) {
        ++gWordsTyped;
        Rest(LearnFindEntry(LearnWordChordText(ref), 1));
      }
      StartWord();
      return 0;
    default:
      return 0;
  }
}

void LearnTypedQuickword(int32_t slot) {
  if (gPracticeLesson >= 0) ++gPracticeQuickwords;
  if (!gHintsOn) return;
  if (!gLearnIndexBuilt) LearnBuildIndex();
  // The word sender types the word and its space: the word typed so far is
  // over, and the Quickword's word rests.
  StartWord();
  if (slot < 1 || slot > 781) return;
  ++gWordsTyped;
  Rest(LearnEntryOfSlot(Language, slot));
  Rest(LearnEntryTwinOfSlot(Language, slot));
}

void LearnSetHints(int32_t on) {
  gHintsOn = on ? 1 : 0;
  StartWord();
  SetOptionInt(kHintsKey, gHintsOn);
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
    n = std::snprintf(out, static_cast<size_t>(cap), "Quickword \"%s\": %s (%s), then %s (%s)", w.text, name1, keys1,
                      name2, keys2);
  } else {
    out[0] = '\0';
  }
  if (n < 0) n = 0;
  return n < cap ? n : cap - 1;
}

void ResetHintState() {
  gHintsOn = 0;
  std::memset(&gHint, 0, sizeof gHint);
  StartWord();
  gWordsTyped = 0;
  std::memset(gHintCount, 0, sizeof gHintCount);
  std::memset(gQuietUntil, 0, sizeof gQuietUntil);
}
