// Practice lessons, built from the tables for a language and a layout:
//
//   letters-1 .. letters-7  the letters in the chart's order, a family at a
//                           time (the single keys a b c and d e f, then g, k,
//                           o, s, w with the three letters each adds a key to)
//   national                the a-ring, a-umlaut, o-umlaut, u-umlaut positions
//                           that the layout types with one chord
//   punctuation             capitals (SHIFT) and . , ? ! ' -
//   digits                  the numbers plane
//   symbols-1 ..            the symbols the layout types from the planes
//   words-xx-1 .. 3         the most frequent words, typed as letters
//   quickwords-xx-1 .. 3    the frequent words that have a Quickword or word
//                           chord, typed as such
//
// Which words are frequent comes from a short list of this program's own
// (learn/frequent.inc): the Quickword tables are ordered by chord, not by
// use. Every target line holds only characters the layout and language
// type with chords, and each round of a lesson mixes its material anew.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "learn/learn_internal.h"

LearnLesson LearnLessons[kLearnMaxLessons];
int32_t LearnLessonCount;

namespace {

#include "learn/frequent.inc"

int32_t lessonLanguage;
int32_t lessonPcKeyboard;

const char* const kLetterFamilies[7] = {"abc", "def", "ghij", "klmn", "opqr", "stuv", "wxyz"};
constexpr int32_t kSymbolsPerLesson = 10;
constexpr int32_t kQuickwordsPerLesson = 8;
constexpr int32_t kWordLessons = 3;
constexpr int32_t kCharLine = 44;  // length a target line of characters grows to

const char* const* FrequentList(int32_t language, int32_t* n) {
  switch (language) {
    case 2: *n = sizeof kFrequentFi / sizeof *kFrequentFi; return kFrequentFi;
    case 3: *n = sizeof kFrequentSv / sizeof *kFrequentSv; return kFrequentSv;
    case 4: *n = sizeof kFrequentDe / sizeof *kFrequentDe; return kFrequentDe;
    default: *n = sizeof kFrequentEn / sizeof *kFrequentEn; return kFrequentEn;
  }
}

// A small generator of its own, so that a round is the same on every system.
struct Rng {
  uint32_t s;
  uint32_t Next(uint32_t n) {
    s = s * 1103515245u + 12345u;
    return n ? ((s >> 16) & 0x7FFF) % n : 0;
  }
};

uint32_t Seed(const char* id, int32_t round) {
  uint32_t h = 2166136261u;
  for (; *id; ++id) h = (h ^ static_cast<uint8_t>(*id)) * 16777619u;
  return h ^ (static_cast<uint32_t>(round) * 2654435761u);
}

// Whether every character of a shown text has chords on the lessons' layout
// and language.
bool TypableOn(const char* text, int32_t language, int32_t pcKeyboard) {
  static LearnSeq seq;
  seq.n = 0;
  bool numbers = false;
  const int32_t layout = LearnLayoutOf(pcKeyboard);
  for (; *text; ++text)
    if (!LearnSeqAddChar(&seq, static_cast<uint8_t>(*text), language, layout, &numbers))
      return false;
  return true;
}

bool Typable(const char* text) { return TypableOn(text, lessonLanguage, lessonPcKeyboard); }

// A character typed with one chord of the letters plane.
bool OneChord(uint8_t ch) {
  static LearnResult r;
  return LearnLookupChar(ch, lessonLanguage, lessonPcKeyboard, &r) && r.seq.n == 1 &&
         r.plane == kPlaneLetters;
}

LearnLesson* NewLesson(const char* id, const char* title, int32_t kind, int32_t accuracy,
                       int32_t cpm, int32_t quickwords) {
  if (LearnLessonCount >= kLearnMaxLessons) return nullptr;
  LearnLesson* l = &LearnLessons[LearnLessonCount++];
  std::memset(l, 0, sizeof *l);
  std::snprintf(l->id, sizeof l->id, "%s", id);
  std::snprintf(l->title, sizeof l->title, "%s", title);
  l->kind = kind;
  l->minAccuracy = accuracy;
  l->minCpm = cpm;
  l->minQuickwords = quickwords;
  return l;
}

// A word into a 33-byte entry, cut to 32 characters.
void CopyWord(char* dst, const char* src) {
  size_t n = std::strlen(src);
  if (n > 32) n = 32;
  std::memcpy(dst, src, n);
  dst[n] = '\0';
}

// A word into a list of distinct words that holds at most cap.
void AddWord(char (*list)[33], int32_t* n, int32_t cap, const char* shown) {
  if (*n >= cap) return;
  for (int32_t i = 0; i < *n; ++i)
    if (std::strcmp(list[i], shown) == 0) return;
  CopyWord(list[(*n)++], shown);
}

// Appends an item to a target line, with a space before it; false when it
// does not fit.
bool AddItem(char* out, int32_t* len, int32_t limit, const char* item) {
  const int32_t n = static_cast<int32_t>(std::strlen(item));
  const int32_t need = (*len > 0 ? 1 : 0) + n;
  if (n == 0 || *len + need > limit) return false;
  if (*len > 0) out[(*len)++] = ' ';
  std::memcpy(out + *len, item, static_cast<size_t>(n));
  *len += n;
  out[*len] = '\0';
  return true;
}

// Words of the lessons' language made only of the given key letters (and
// holding at least one of `need`, when given), from the frequent words and
// then the word table, in shown form.
int32_t WordsOf(const char* letters, const char* need, char (*out)[33], int32_t cap) {
  int32_t n = 0;
  auto consider = [&](const char* key) {
    const size_t len = std::strlen(key);
    if (len < 2 || len > 7 || n >= cap) return;
    bool needed = !need || !*need;
    for (const char* p = key; *p; ++p) {
      if (!std::strchr(letters, *p)) return;
      if (need && std::strchr(need, *p)) needed = true;
    }
    if (!needed) return;
    char shown[34];
    LearnShownWord(key, false, shown);
    if (Typable(shown)) AddWord(out, &n, cap, shown);
  };
  int32_t count;
  const char* const* list = FrequentList(lessonLanguage, &count);
  for (int32_t i = 0; i < count; ++i) consider(list[i]);
  for (int32_t e = 0; e < LearnEntryCount(); ++e)
    if (LearnEntryLanguage(e) == lessonLanguage && !LearnEntryIsEnding(e))
      consider(LearnEntryKey(e));
  return n;
}

void BuildLetterLessons() {
  for (int32_t g = 0; g < 7; ++g) {
    char id[24], title[48];
    std::snprintf(id, sizeof id, "letters-%d", static_cast<int>(g + 1));
    const char* f = kLetterFamilies[g];
    std::snprintf(title, sizeof title, "Letters");
    for (const char* p = f; *p; ++p) {
      size_t n = std::strlen(title);
      std::snprintf(title + n, sizeof title - n, " %c", *p);
    }
    LearnLesson* l = NewLesson(id, title, kLessonLetters, 90, 40, 0);
    if (!l) return;
    std::snprintf(l->teach, sizeof l->teach, "%s%s", f, g == 0 ? " " : "");
  }
}

void BuildNationalLesson() {
  const uint8_t national[4] = {0xE5, 0xE4, 0xF6, 0xFC};
  char teach[8] = "";
  char title[48] = "Letters";
  size_t n = 0;
  for (uint8_t c : national) {
    if (!OneChord(c)) continue;
    teach[n++] = static_cast<char>(c);
    size_t t = std::strlen(title);
    std::snprintf(title + t, sizeof title - t, " %c", c);
  }
  teach[n] = '\0';
  if (n == 0) return;
  if (LearnLesson* l = NewLesson("national", title, kLessonNational, 90, 40, 0))
    std::snprintf(l->teach, sizeof l->teach, "%s", teach);
}

void BuildPunctuationLesson() {
  char teach[16];
  size_t n = 0;
  for (const char* p = ".,?!'-"; *p; ++p)
    if (OneChord(static_cast<uint8_t>(*p))) teach[n++] = *p;
  teach[n] = '\0';
  if (LearnLesson* l =
          NewLesson("punctuation", "Capitals and punctuation", kLessonPunctuation, 90, 40, 0))
    std::snprintf(l->teach, sizeof l->teach, "%s", teach);
}

void BuildDigitsLesson() {
  if (!Typable("1234567890")) return;
  if (LearnLesson* l = NewLesson("digits", "Digits", kLessonDigits, 90, 30, 0))
    std::snprintf(l->teach, sizeof l->teach, "1234567890");
}

void BuildSymbolLessons() {
  // The symbols in the order of their chords on the planes.
  char symbols[48];
  int32_t n = 0;
  const int32_t layout = LearnLayoutOf(lessonPcKeyboard);
  for (int32_t ref = 74; ref <= 104 && n < 47; ++ref) {
    bool dead = false;
    const uint8_t ch = LearnRefChar(layout, ref, &dead);
    if (ch == 0 || dead || LearnIsLetter(ch) || (ch >= '0' && ch <= '9') || ch == ' ') continue;
    static LearnResult r;
    if (!LearnLookupChar(ch, lessonLanguage, lessonPcKeyboard, &r) || r.plane == kPlaneLetters)
      continue;
    if (std::memchr(symbols, ch, static_cast<size_t>(n))) continue;
    symbols[n++] = static_cast<char>(ch);
  }
  for (int32_t from = 0, k = 1; from < n; from += kSymbolsPerLesson, ++k) {
    char id[24], title[48];
    std::snprintf(id, sizeof id, "symbols-%d", static_cast<int>(k));
    std::snprintf(title, sizeof title, n > kSymbolsPerLesson ? "Symbols %d" : "Symbols",
                  static_cast<int>(k));
    LearnLesson* l = NewLesson(id, title, kLessonSymbols, 90, 30, 0);
    if (!l) return;
    const int32_t m = n - from < kSymbolsPerLesson ? n - from : kSymbolsPerLesson;
    std::memcpy(l->teach, symbols + from, static_cast<size_t>(m));
    l->teach[m] = '\0';
  }
}

// The words, `per` a lesson, in lessons "<stem>-<language>-1", "-2", ... with
// the titles "<title> 1", ...; a last lesson of fewer than `least` words is
// left out.
void WordLessons(const char (*words)[33], int32_t n, int32_t per, int32_t least, const char* stem,
                 const char* titleStem, int32_t kind, int32_t cpm, int32_t quickwords) {
  for (int32_t k = 0; k * per < n; ++k) {
    const int32_t m = n - k * per < per ? n - k * per : per;
    if (m < least) break;
    char id[24], title[48];
    std::snprintf(id, sizeof id, "%s-%s-%d", stem, LearnLanguageCode(lessonLanguage),
                  static_cast<int>(k + 1));
    std::snprintf(title, sizeof title, "%s %d", titleStem, static_cast<int>(k + 1));
    LearnLesson* l = NewLesson(id, title, kind, 90, cpm, quickwords);
    if (!l) return;
    for (int32_t i = 0; i < m; ++i)
      AddWord(l->words, &l->nWords, kLearnLessonWords, words[k * per + i]);
  }
}

void BuildWordLessons() {
  int32_t count;
  const char* const* list = FrequentList(lessonLanguage, &count);
  static char words[kWordLessons * kLearnLessonWords][33];
  int32_t n = 0;
  for (int32_t i = 0; i < count && n < kWordLessons * kLearnLessonWords; ++i) {
    if (std::strlen(list[i]) < 2) continue;
    char shown[34];
    LearnShownWord(list[i], false, shown);
    if (Typable(shown)) CopyWord(words[n++], shown);
  }
  WordLessons(words, n, kLearnLessonWords, 5, "words", "Frequent words", kLessonWords, 60, 0);
}

// A word entry worth a Quickword lesson: a whole word of letters (an
// apostrophe inside), not an ending, typable as shown.
bool QuickwordCandidate(int32_t e, char* shown) {
  if (e < 0 || LearnEntryIsEnding(e)) return false;
  const char* key = LearnEntryKey(e);
  if (std::strlen(key) < 2) return false;
  for (const char* p = key; *p; ++p)
    if (!LearnIsKeyLetter(static_cast<uint8_t>(*p)) && *p != '\'') return false;
  static LearnResult r;
  LearnEntryResult(e, &r);
  CopyWord(shown, r.text);
  return Typable(shown);
}

void BuildQuickwordLessons() {
  static char words[kWordLessons * kQuickwordsPerLesson][33];
  int32_t n = 0;
  auto add = [&](int32_t e) {
    char shown[34];
    if (n >= kWordLessons * kQuickwordsPerLesson || !QuickwordCandidate(e, shown)) return;
    AddWord(words, &n, kWordLessons * kQuickwordsPerLesson, shown);
  };
  int32_t count;
  const char* const* list = FrequentList(lessonLanguage, &count);
  for (int32_t i = 0; i < count; ++i) add(LearnFindEntry(list[i], lessonLanguage));
  // Then the rest of the table, in the order of its slots.
  for (int32_t slot = 1; slot <= 781; ++slot) add(LearnEntryOfSlot(lessonLanguage, slot));
  WordLessons(words, n, kQuickwordsPerLesson, 4, "quickwords", "Quickwords", kLessonQuickwords, 90,
              50);
}

// ----------------------------------------------------------- target lines
// A group of 3 or 4 letters, each new letter at least as likely as the
// others.
void LetterGroup(Rng& rng, const char* known, const char* fresh, char* out) {
  const int32_t n = 3 + static_cast<int32_t>(rng.Next(2));
  const uint32_t kn = static_cast<uint32_t>(std::strlen(known));
  const uint32_t fn = static_cast<uint32_t>(std::strlen(fresh));
  for (int32_t i = 0; i < n; ++i) {
    const bool useFresh = i == 0 || rng.Next(2) == 0;
    out[i] = useFresh ? fresh[rng.Next(fn)] : known[rng.Next(kn)];
  }
  out[n] = '\0';
}

int32_t LettersTarget(Rng& rng, char* out, int32_t limit, const char* known, const char* fresh) {
  static char pool[32][33];
  const int32_t words = WordsOf(known, fresh, pool, 32);
  int32_t len = 0;
  out[0] = '\0';
  for (int32_t item = 0; len < kCharLine && item < 40; ++item) {
    char group[8];
    const char* next = group;
    if (words > 0 && item % 2 == 1)
      next = pool[rng.Next(static_cast<uint32_t>(words))];
    else
      LetterGroup(rng, known, fresh, group);
    if (!AddItem(out, &len, limit, next)) break;
  }
  return len;
}

int32_t DigitsTarget(Rng& rng, char* out, int32_t limit) {
  int32_t len = 0;
  out[0] = '\0';
  for (int32_t item = 0; len < kCharLine && item < 40; ++item) {
    char group[6];
    const int32_t n = 2 + static_cast<int32_t>(rng.Next(3));
    for (int32_t i = 0; i < n; ++i) group[i] = static_cast<char>('0' + rng.Next(10));
    group[n] = '\0';
    if (!AddItem(out, &len, limit, group)) break;
  }
  return len;
}

int32_t SymbolsTarget(const LearnLesson& l, Rng& rng, char* out, int32_t limit) {
  const uint32_t n = static_cast<uint32_t>(std::strlen(l.teach));
  int32_t len = 0;
  out[0] = '\0';
  for (int32_t item = 0; n > 0 && len < kCharLine && item < 40; ++item) {
    char group[4];
    const int32_t k = 2 + static_cast<int32_t>(rng.Next(2));
    for (int32_t i = 0; i < k; ++i) group[i] = l.teach[rng.Next(n)];
    group[k] = '\0';
    if (!AddItem(out, &len, limit, group)) break;
  }
  return len;
}

// Short sentences: a capital at the start, a comma now and then, the
// lesson's marks at the ends, a word with an apostrophe or a hyphen.
int32_t PunctuationTarget(const LearnLesson& l, Rng& rng, char* out, int32_t limit) {
  static char pool[32][33];
  const int32_t words = WordsOf("abcdefghijklmnopqrstuvwxyz", nullptr, pool, 32);
  if (words == 0) return 0;
  char ends[8];
  size_t ne = 0;
  for (const char* p = ".?!"; *p; ++p)
    if (std::strchr(l.teach, *p)) ends[ne++] = *p;
  if (ne == 0) ends[ne++] = ' ';
  const bool comma = std::strchr(l.teach, ',') != nullptr;
  const bool hyphen = std::strchr(l.teach, '-') != nullptr;
  const bool apostrophe = std::strchr(l.teach, '\'') != nullptr;
  // A word with an apostrophe from the word table, when there is one.
  char apos[33] = "";
  if (apostrophe) {
    for (int32_t e = 0; e < LearnEntryCount() && !apos[0]; ++e) {
      const char* key = LearnEntryKey(e);
      if (LearnEntryLanguage(e) != lessonLanguage || LearnEntryIsEnding(e) || key[0] < 'a' ||
          key[0] > 'z' || !std::strchr(key, '\''))
        continue;
      char shown[34];
      LearnShownWord(key, false, shown);
      if (std::strlen(shown) <= 8 && !std::strchr(shown, ' ') && Typable(shown))
        CopyWord(apos, shown);
    }
  }
  int32_t len = 0;
  out[0] = '\0';
  bool usedApos = false, usedHyphen = false;
  for (int32_t sentence = 0; len < kCharLine && sentence < 8; ++sentence) {
    const int32_t n = 1 + static_cast<int32_t>(rng.Next(3));
    char item[40];
    for (int32_t w = 0; w < n; ++w) {
      std::snprintf(item, sizeof item, "%s", pool[rng.Next(static_cast<uint32_t>(words))]);
      if (apos[0] && !usedApos && w == n - 1 && sentence == 1) {
        std::snprintf(item, sizeof item, "%s", apos);
        usedApos = true;
      } else if (hyphen && !usedHyphen && w == 0 && sentence == 2) {
        const size_t m = std::strlen(item);
        std::snprintf(item + m, sizeof item - m, "-%s",
                      pool[rng.Next(static_cast<uint32_t>(words))]);
        usedHyphen = true;
      }
      if (w == 0) item[0] = static_cast<char>(LearnUpper(static_cast<uint8_t>(item[0])));
      const size_t m = std::strlen(item);
      if (w == n - 1) {
        if (ends[0] != ' ' && m + 1 < sizeof item) {
          item[m] = ends[rng.Next(static_cast<uint32_t>(ne))];
          item[m + 1] = '\0';
        }
      } else if (comma && w == 0 && n == 3 && m + 1 < sizeof item) {
        item[m] = ',';
        item[m + 1] = '\0';
      }
      if (!AddItem(out, &len, limit, item)) return len;
    }
  }
  return len;
}

int32_t WordsTarget(const LearnLesson& l, Rng& rng, char* out, int32_t limit, bool quickwords) {
  int32_t len = 0;
  out[0] = '\0';
  if (l.nWords == 0) return 0;
  if (quickwords) {
    // Every word of the lesson once, in another order each round; the word
    // sender types the space after each word.
    int32_t order[kLearnLessonWords];
    for (int32_t i = 0; i < l.nWords; ++i) order[i] = i;
    for (int32_t i = l.nWords - 1; i > 0; --i) {
      const int32_t j = static_cast<int32_t>(rng.Next(static_cast<uint32_t>(i + 1)));
      const int32_t t = order[i];
      order[i] = order[j];
      order[j] = t;
    }
    for (int32_t i = 0; i < l.nWords; ++i)
      if (!AddItem(out, &len, limit - 1, l.words[order[i]])) break;
    out[len++] = ' ';
    out[len] = '\0';
    return len;
  }
  int32_t last = -1;
  for (int32_t item = 0; len < 52 && item < 40; ++item) {
    int32_t w = static_cast<int32_t>(rng.Next(static_cast<uint32_t>(l.nWords)));
    if (w == last && l.nWords > 1) w = (w + 1) % l.nWords;
    last = w;
    if (!AddItem(out, &len, limit, l.words[w])) break;
  }
  return len;
}

// The chord of a sequence that types the character itself: after SHIFT or
// SYMB, between the 123 chords, before a dead key's Space.
int32_t OwnStep(const LearnResult& r) {
  if (r.plane == kPlaneNumbers && r.seq.n >= 2) return 1;
  if (r.dead && r.seq.n >= 2) return r.seq.n - 2;
  return r.seq.n - 1;
}

// Every lesson's chords that no lesson before it brought in: what its
// lines (a few rounds of them) need besides the characters it teaches, and
// for the first lesson the Enter that the practice window takes for the
// next round.
void FindNeeds() {
  static uint8_t seen[kLearnRefs];
  std::memset(seen, 0, sizeof seen);
  auto known = [&](int32_t ref) { return ref < 0 || ref >= kLearnRefs || seen[ref] != 0; };
  auto see = [&](int32_t ref) {
    if (ref >= 0 && ref < kLearnRefs) seen[ref] = 1;
  };
  static LearnResult r;
  for (int32_t i = 0; i < LearnLessonCount; ++i) {
    LearnLesson& l = LearnLessons[i];
    l.nNeeds = 0;
    for (const char* c = l.teach; *c; ++c)
      if (LearnLookupChar(static_cast<uint8_t>(*c), lessonLanguage, lessonPcKeyboard, &r))
        see(r.seq.step[OwnStep(r)].ref);
    // a Quickword lesson shows the chords of its words
    if (l.kind == kLessonQuickwords) continue;
    char lines[4 * (kLearnTargetMax + 1) + 2] = "";
    size_t len = 0;
    for (int32_t round = 0; round < 4; ++round) {
      len += static_cast<size_t>(
          LearnLessonTarget(i, round, lines + len, static_cast<int32_t>(sizeof lines - len - 1)));
      lines[len] = '\0';
    }
    if (i == 0) std::strcat(lines, "\n");
    for (const char* c = lines; *c; ++c) {
      if (!LearnLookupChar(static_cast<uint8_t>(*c), lessonLanguage, lessonPcKeyboard, &r))
        continue;
      for (int32_t k = 0; k < r.seq.n; ++k) {
        const LearnStep& step = r.seq.step[k];
        if (known(step.ref)) continue;
        see(step.ref);
        if (l.nNeeds < static_cast<int32_t>(sizeof l.needs / sizeof l.needs[0]))
          l.needs[l.nNeeds++] = step;
      }
    }
  }
}

}  // namespace

const char* LearnLanguageCode(int32_t language) {
  switch (language) {
    case 2: return "fi";
    case 3: return "sv";
    case 4: return "de";
    default: return "en";
  }
}

void LearnBuildLessons(int32_t language, int32_t pcKeyboard) {
  if (!LearnIndexBuilt) LearnBuildIndex();
  lessonLanguage = language >= 1 && language <= 4 ? language : 1;
  lessonPcKeyboard = pcKeyboard;
  LearnLessonCount = 0;
  BuildLetterLessons();
  BuildNationalLesson();
  BuildPunctuationLesson();
  BuildDigitsLesson();
  BuildSymbolLessons();
  BuildWordLessons();
  BuildQuickwordLessons();
  FindNeeds();
}

int32_t LearnLessonTarget(int32_t lesson, int32_t round, char* out, int32_t cap) {
  if (!out || cap <= 0) return 0;
  out[0] = '\0';
  if (lesson < 0 || lesson >= LearnLessonCount) return 0;
  const LearnLesson& l = LearnLessons[lesson];
  Rng rng{Seed(l.id, round)};
  const int32_t limit = cap - 1 < kLearnTargetMax ? cap - 1 : kLearnTargetMax;
  switch (l.kind) {
    case kLessonLetters: {
      // The families up to this lesson's ("letters-N"), its own the new one.
      const int32_t family = std::atoi(l.id + std::strlen("letters-")) - 1;
      if (family < 0 || family >= 7) return 0;
      char known[32] = "";
      for (int32_t g = 0; g <= family; ++g) std::strcat(known, kLetterFamilies[g]);
      return LettersTarget(rng, out, limit, known, kLetterFamilies[family]);
    }
    case kLessonNational: {
      char known[40];
      std::snprintf(known, sizeof known, "abcdefghijklmnopqrstuvwxyz");
      char fresh[8];
      size_t n = 0;
      for (const char* p = l.teach; *p && n < 7; ++p)
        fresh[n++] = static_cast<char>(LearnKeyChar(static_cast<uint8_t>(*p)));
      fresh[n] = '\0';
      std::strcat(known, fresh);
      // Letter groups are written as typed; the words in shown form.
      int32_t len = LettersTarget(rng, out, limit, known, fresh);
      for (int32_t i = 0; i < len; ++i)
        out[i] = static_cast<char>(LearnShownChar(static_cast<uint8_t>(out[i])));
      return len;
    }
    case kLessonPunctuation: return PunctuationTarget(l, rng, out, limit);
    case kLessonDigits: return DigitsTarget(rng, out, limit);
    case kLessonSymbols: return SymbolsTarget(l, rng, out, limit);
    case kLessonWords: return WordsTarget(l, rng, out, limit, false);
    case kLessonQuickwords: return WordsTarget(l, rng, out, limit, true);
    default: return 0;
  }
}

int32_t LearnFrequentWords(int32_t language, int32_t pcKeyboard, char (*out)[33], int32_t cap) {
  if (!LearnIndexBuilt) LearnBuildIndex();
  int32_t count;
  const char* const* list = FrequentList(language, &count);
  int32_t n = 0;
  for (int32_t i = 0; i < count && n < cap; ++i) {
    char shown[34];
    LearnShownWord(list[i], false, shown);
    if (TypableOn(shown, language, pcKeyboard)) CopyWord(out[n++], shown);
  }
  return n;
}

int32_t LearnLessonLanguage() { return lessonLanguage; }
int32_t LearnLessonPcKeyboard() { return lessonPcKeyboard; }

void ResetLessonState() {
  LearnLessonCount = 0;
  lessonLanguage = 1;
  lessonPcKeyboard = 1;
}
