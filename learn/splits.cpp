// Split chords in a practice lesson. The engine tells of each chord it
// split (the overlap split: the keys held longest first, as a chord of
// their own, then the whole chord) and of each fast hit (the keys let go
// too soon: the keys down at the tick before), with each key's hold; the
// lesson's line tells what was meant. Where the line wanted the whole
// chord's character and the split-off chord's character came into the box
// before it (a character too many), or where it wanted another character
// than the fast hit gave, the place is a split chord: the window says which
// keys went down in which order, and how far apart, and counts it.
#include <cstdio>
#include <cstring>

#include "engine/engine.h"
#include "learn/learn_internal.h"
#include "platform/platform.h"

namespace {

// The engine's last notice, until the box shows what it typed.
struct Pending {
  bool on;
  ChordSplit split;
  int32_t typedAt;  // the box's length when the notice came
  uint32_t ms;
};
Pending pending;
// A notice the box does not answer within this time was no lesson's.
constexpr uint32_t kPendingMs = 1500;

int32_t splitsAt[kLearnTargetMax];  // splits at each target character this round
int32_t splitCount;
int32_t lastAt;
char lastNote[400];

// The one chord that types a character of the lesson's setting, 0 when it
// takes more (a capital, a digit) or none.
int32_t ChordOf(uint8_t ch) {
  static LearnResult r;
  if (!LearnLookupChar(ch, LearnLessonLanguage(), LearnLessonPcKeyboard(), &r) || r.seq.n != 1)
    return 0;
  return r.seq.step[0].chord;
}

// A key of the chords by name: its PC key on the key set in use, else (the
// serial keyboard) its chord key letter.
void KeyName(int32_t k, char* out) {
  uint8_t vk[6];
  if (LearnInputKeys(vk)) {
    LearnKeyName(vk[k], LearnLessonPcKeyboard(), out);
  } else {
    out[0] = static_cast<char>('A' + k);
    out[1] = '\0';
  }
}

void KeysOf(int32_t chord, char* out, size_t cap) {
  char names[kLearnPcKeysMax];
  uint8_t vk[6];
  if (LearnInputKeys(vk))
    LearnChordPcKeysOf(chord, vk, LearnLessonPcKeyboard(), names);
  else
    LearnChordKeys(chord, names);
  std::snprintf(out, cap, "%s", names);
}

// The keys of a chord in the order they went down (the longest hold
// first), in groups of keys pressed together (holds within a tick), and
// the times between the groups: "D, S, J 60 ms apart", "D 60 ms before S
// and J".
void Order(const ChordSplit& s, char* out, size_t cap) {
  int32_t keys[6], n = 0;
  for (int32_t k = 0; k < 6; ++k)
    if (s.chord & (1 << k)) keys[n++] = k;
  for (int32_t i = 1; i < n; ++i)  // by hold, longest first; equal ones A to F
    for (int32_t j = i; j > 0 && s.holds[keys[j]] > s.holds[keys[j - 1]]; --j) {
      const int32_t t = keys[j];
      keys[j] = keys[j - 1];
      keys[j - 1] = t;
    }
  // groups
  int32_t groupOf[6], groups = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (i == 0 || s.holds[keys[i - 1]] - s.holds[keys[i]] > 1) ++groups;
    groupOf[i] = groups - 1;
  }
  int32_t gap[6] = {}, hold[6] = {};
  for (int32_t i = 0; i < n; ++i) hold[groupOf[i]] = s.holds[keys[i]];
  for (int32_t g = 1; g < groups; ++g) gap[g] = (hold[g - 1] - hold[g]) * 10;
  size_t len = 0;
  auto put = [&](const char* text) {
    const int m = std::snprintf(out + len, cap - len, "%s", text);
    if (m > 0) len += static_cast<size_t>(m) < cap - len ? static_cast<size_t>(m) : cap - len - 1;
  };
  char name[16], num[24];
  bool even = groups == n && n > 1;
  for (int32_t g = 2; g < groups && even; ++g)
    even = gap[g] - gap[1] <= 10 && gap[1] - gap[g] <= 10;
  if (even) {
    // one key at a time, evenly
    int32_t sum = 0;
    for (int32_t g = 1; g < groups; ++g) sum += gap[g];
    for (int32_t i = 0; i < n; ++i) {
      KeyName(keys[i], name);
      if (i) put(", ");
      put(name);
    }
    std::snprintf(num, sizeof num, " %d ms apart", static_cast<int>(sum / (groups - 1)));
    put(num);
    return;
  }
  for (int32_t g = 0; g < groups; ++g) {
    if (g) {
      std::snprintf(num, sizeof num, " %d ms before ", static_cast<int>(gap[g]));
      put(num);
    }
    int32_t inGroup = 0, count = 0;
    for (int32_t i = 0; i < n; ++i) count += groupOf[i] == g;
    for (int32_t i = 0; i < n; ++i) {
      if (groupOf[i] != g) continue;
      KeyName(keys[i], name);
      if (inGroup) put(inGroup + 1 == count ? " and " : ", ");
      put(name);
      ++inGroup;
    }
  }
}

void Shown(uint8_t ch, char* out) {
  if (ch == ' ')
    std::snprintf(out, 16, "Space");
  else
    std::snprintf(out, 16, "%c", ch);
}

void Record(int32_t at, const char* note) {
  if (at < 0 || at >= kLearnTargetMax) return;
  ++splitsAt[at];
  ++splitCount;
  lastAt = at;
  std::snprintf(lastNote, sizeof lastNote, "%s", note);
}

// Step of the alignment that covers the box's character `typed`; nullptr
// for none.
const LearnAlignStep* StepOf(const LearnLine& line, int32_t typed) {
  for (int32_t k = 0; k < line.nSteps; ++k) {
    const LearnAlignStep& s = line.steps[k];
    if (s.op == kAlignMissing) continue;
    if (s.typed == typed || (s.op == kAlignSwapped && s.typed + 1 == typed)) return &s;
  }
  return nullptr;
}

// The overlap split: the split-off chord's character, then the whole
// chord's, where the line wants only the whole chord's.
bool OverlapSplit(const LearnLine& line, const ChordSplit& s, int32_t at) {
  if (line.typedLen < at + 2) return false;
  const uint8_t first = static_cast<uint8_t>(line.typed[at]);
  const uint8_t second = static_cast<uint8_t>(line.typed[at + 1]);
  if (ChordOf(first) != s.before || ChordOf(second) != s.chord) return false;
  const LearnAlignStep* extra = StepOf(line, at);
  const LearnAlignStep* whole = StepOf(line, at + 1);
  if (!extra || !whole || extra->op != kAlignExtra || whole->op != kAlignMatch) return false;
  char meant[16], came[16], order[120], note[400];
  Shown(second, meant);
  Shown(first, came);
  Order(s, order, sizeof order);
  std::snprintf(note, sizeof note, "%s came as %s then %s: %s; press them together.", meant, came,
                meant, order);
  Record(whole->target, note);
  return true;
}

// The fast hit: every key let go within TimerMin ticks types the keys that
// were down at the tick before; where the line wants another character.
bool FastHit(const LearnLine& line, const ChordSplit& s, int32_t at) {
  if (line.typedLen < at + 1) return false;
  const uint8_t got = static_cast<uint8_t>(line.typed[at]);
  if (ChordOf(got) != s.chord) return false;
  const LearnAlignStep* step = StepOf(line, at);
  if (!step || step->op != kAlignWrong || step->target >= line.targetLen) return false;
  const uint8_t want = static_cast<uint8_t>(line.target[step->target]);
  const int32_t wanted = ChordOf(want);
  // only a chord that lost keys came apart; one with a key too many is a slip
  if (wanted == 0 || wanted == s.chord || (s.chord & ~wanted) != 0) return false;
  char meant[16], came[16], keysGot[kLearnPcKeysMax], keysWant[kLearnPcKeysMax], note[400];
  Shown(want, meant);
  Shown(got, came);
  KeysOf(s.chord, keysGot, sizeof keysGot);
  KeysOf(wanted, keysWant, sizeof keysWant);
  // what became of the keys the line wanted and the tap did not take
  char missed[96] = "";
  size_t len = 0;
  for (int32_t k = 0; k < 6; ++k) {
    if (!(wanted & (1 << k)) || (s.chord & (1 << k))) continue;
    char name[16];
    KeyName(k, name);
    const int m = s.holds[k] > 0
                      ? std::snprintf(missed + len, sizeof missed - len, ", %s held %d ms", name,
                                      static_cast<int>(s.holds[k] * 10))
                      : std::snprintf(missed + len, sizeof missed - len, ", %s not down", name);
    if (m > 0 && len + static_cast<size_t>(m) < sizeof missed) len += static_cast<size_t>(m);
  }
  std::snprintf(note, sizeof note,
                "%s came as %s: keys let go within %d ms count as the keys down just before, "
                "%s%s; press %s together and hold them a moment longer.",
                meant, came, static_cast<int>(TimerMin * 10), keysGot, missed, keysWant);
  Record(step->target, note);
  return true;
}

}  // namespace

void LearnChordSplit(const ChordSplit& split) {
  if (LearnPracticeLesson < 0) return;
  pending.on = true;
  pending.split = split;
  pending.ms = PlatNowMs();
  // its characters come into the box after what it holds now
  pending.typedAt = LearnPracticeTypedLen();
}

void LearnSplitsStart() {
  pending.on = false;
  std::memset(splitsAt, 0, sizeof splitsAt);
  splitCount = 0;
  lastAt = -1;
  lastNote[0] = '\0';
}

void LearnSplitsAfterInput(const LearnLine& line) {
  if (!pending.on) return;
  // taken back before it showed: nothing to say
  if (line.typedLen < pending.typedAt) {
    pending.on = false;
    return;
  }
  const ChordSplit& s = pending.split;
  const int32_t at = pending.typedAt;
  const bool found = s.before ? OverlapSplit(line, s, at) : FastHit(line, s, at);
  const bool waiting = s.before && line.typedLen < at + 2 && PlatNowMs() - pending.ms < kPendingMs;
  if (found || !waiting) pending.on = false;
}

void LearnSplitsScore(LearnScore* out) {
  out->splits = splitCount;
  out->splitAt = lastAt;
  std::snprintf(out->splitNote, sizeof out->splitNote, "%s", lastNote);
  out->nSplit = 0;
  // the characters split, most often first, in the order of the line
  static uint8_t taken[kLearnTargetMax];
  std::memset(taken, 0, sizeof taken);
  for (int32_t n = 0; n < kLearnTroubleMax; ++n) {
    int32_t best = -1;
    for (int32_t i = 0; i < kLearnTargetMax && LearnPracticeTarget[i]; ++i) {
      if (taken[i] || splitsAt[i] == 0) continue;
      // the same character elsewhere in the line counts with it
      int32_t count = 0;
      for (int32_t j = i; j < kLearnTargetMax && LearnPracticeTarget[j]; ++j)
        if (LearnPracticeTarget[j] == LearnPracticeTarget[i]) count += splitsAt[j];
      if (best < 0 || count > out->split[n].misses) {
        best = i;
        out->split[n].misses = count;
      }
    }
    if (best < 0) break;
    for (int32_t j = best; j < kLearnTargetMax && LearnPracticeTarget[j]; ++j)
      if (LearnPracticeTarget[j] == LearnPracticeTarget[best]) taken[j] = 1;
    LearnTrouble& t = out->split[n];
    t.text[0] = LearnPracticeTarget[best];
    t.text[1] = '\0';
    t.avgMs = 0;
    LearnTroubleChords(&t, false);
    out->nSplit = n + 1;
  }
}

void ResetSplitState() { LearnSplitsStart(); }
