// The Quickword editor's window: a word typed into its edit box (on the PC
// keyboard or as chords), the pairs it could go on, what the chosen pair
// types now, and the user's own words, searched by the same box. A pair is
// chosen from the list or by rolling it on the keys while the window is
// active; Save (or Enter) puts the word there, Remove takes an own word
// off. The logic is learn/wordedit.
#include <cstdio>
#include <cstring>

#include "learn/learn.h"
#include "learn/wordedit.h"
#include "output/output.h"
#include "shell/learnwin.h"
#include "shell/ownwin.h"
#include "shell/shell.h"
#include "tables/tables.h"

// The window's events (text, list choice, button, Enter, rolled pair) change a shared set of
// statics, mainly language, plain, slot and message, and then redraw through Refresh. Refresh
// works out the word code, the ranking and the own words from them, then fills the three lists and
// the panel. Text set by the program takes the same path as typed text, since it comes back
// through WordEditorText. OpenWordEditor sets the statics before the first Refresh, and a rolled
// pair is accepted only while the window is open and active.
uint8_t WordEditorOpen;

namespace {

constexpr int32_t kPairChoices = 12;  // ranked pairs in the list
constexpr int32_t kOwnShown = 40;     // own words in the list and the panel
constexpr int32_t kFaultsShown = 8;

enum Button : int32_t { kSave = 0, kRemove = 1 };
constexpr const char* kButtons[] = {"Save", "Remove"};

int32_t language;  // 1..4
char plain[128];   // the edit box
// Room for 32 characters and the end mark. Valid only while codeOk is true: with an empty box Rank
// leaves the previous word's code here.
char code[33];     // its word code, when it has one
bool codeOk;
char codeMessage[kWordMessageMax];
int32_t slot;         // the pair chosen, 0 none
bool slotChosen;      // by the user (list or roll), not the first of the ranking
// Typing, choosing from a list, rolling a pair or Remove sets this back to 0, so the confirmation
// must follow the refusal directly.
int32_t confirmSlot;  // Save once more replaces the own word of this pair
char confirmCode[33];
char message[kWordMessageMax];
bool active;
int32_t fileState;
WordPair pairs[kWordSlots];
int32_t pairCount;
// The pair behind each row of list 1, so that WordEditorList can turn a row index back into a
// slot. One place more than the ranked choices, for a chosen pair that is not among them.
int32_t shownPairs[kPairChoices + 1];
int32_t shownPairCount;
int32_t own[kOwnShown];
// ownCount is how many entries of own are filled, at most kOwnShown; ownTotal is the number told
// to the user.
int32_t ownCount, ownTotal;
PlatPanel panel;

// "free", "built-in: hard", "yours: hello".
void StateText(int32_t s, char* out, size_t cap) {
  char word[160];
  WordFromCode(WordInForce(language, s), word, sizeof word);
  switch (WordPairStateOf(language, s)) {
    case kPairFree: std::snprintf(out, cap, "free"); break;
    case kPairBuiltin: std::snprintf(out, cap, "built-in: %s", word); break;
    default: std::snprintf(out, cap, "yours: %s", word); break;
  }
}

void PairEntry(int32_t s, char* out, size_t cap) {
  char name[48], state[200];
  WordPairName(language, s, name);
  StateText(s, state, sizeof state);
  std::snprintf(out, cap, "%s  (%s)", name, state);
}

// Must run before ShowLists and ShowPanel, which read its results. A pair the user chose survives
// a change of word; otherwise slot moves to the first of the new ranking, or to 0 when the word
// has no code or no pair is ranked.
void Rank() {
  codeOk = plain[0] && WordToCode(plain, code, codeMessage, sizeof codeMessage);
  if (!plain[0]) codeMessage[0] = '\0';
  // Without a valid code the ranking runs on an empty one, but ShowLists then leaves the ranked
  // pairs out because it tests codeOk too.
  pairCount = WordRankPairs(language, codeOk ? code : "", pairs, kWordSlots);
  if (!slotChosen) slot = codeOk && pairCount ? pairs[0].slot : 0;
  ownCount = WordOwnList(language, plain, own, kOwnShown, &ownTotal);
}

void ShowLists() {
  static char texts[kPairChoices + 1][256];
  const char* entries[kPairChoices + 1];
  // The languages.
  const char* const languages[4] = {LanguageName(1), LanguageName(2), LanguageName(3),
                                    LanguageName(4)};
  OwnSetList(kWordsWindow, 0, languages, 4, language - 1);
  // The pairs: the best ranked ones, and the one chosen when it is not
  // among them.
  shownPairCount = 0;
  int32_t selected = -1;
  // With a valid word, a chosen pair ranked 13th is not among the first 12, so it goes on top and
  // the 12 follow: 13 rows, the full array. Without a valid word it is the only row.
  if (slot && slotChosen) {
    bool among = false;
    for (int32_t i = 0; i < kPairChoices && i < pairCount && codeOk; ++i)
      among = among || pairs[i].slot == slot;
    if (!among) shownPairs[shownPairCount++] = slot;
  }
  for (int32_t i = 0;
       codeOk && i < pairCount && shownPairCount < kPairChoices + 1 && i < kPairChoices; ++i)
    shownPairs[shownPairCount++] = pairs[i].slot;
  for (int32_t i = 0; i < shownPairCount; ++i) {
    PairEntry(shownPairs[i], texts[i], sizeof texts[i]);
    entries[i] = texts[i];
    if (shownPairs[i] == slot) selected = i;
  }
  OwnSetList(kWordsWindow, 1, entries, shownPairCount, selected);
  // The own words, after an entry that says what the list is for.
  static char ownTexts[kOwnShown + 1][256];
  const char* ownEntries[kOwnShown + 1];
  // Row 0 is the heading entry, so own[i] stands in row i + 1. Row 0 stays selected when the pair
  // in slot holds none of the own words listed.
  int32_t ownSelected = 0;
  if (ownTotal)
    std::snprintf(ownTexts[0], sizeof ownTexts[0],
                  "Your own words (%d): choose one to change or remove it",
                  static_cast<int>(ownTotal));
  else
    std::snprintf(ownTexts[0], sizeof ownTexts[0], "%s",
                  plain[0] ? "Your own words: none with this text" : "Your own words: none yet");
  ownEntries[0] = ownTexts[0];
  for (int32_t i = 0; i < ownCount; ++i) {
    char name[48], word[160];
    WordPairName(language, own[i], name);
    WordFromCode(WordInForce(language, own[i]), word, sizeof word);
    std::snprintf(ownTexts[i + 1], sizeof ownTexts[i + 1], "%s: %s", name, word);
    ownEntries[i + 1] = ownTexts[i + 1];
    if (own[i] == slot) ownSelected = i + 1;
  }
  OwnSetList(kWordsWindow, 2, ownEntries, ownCount + 1, ownSelected);
}

void Line(const char* text, uint8_t style = kStylePlain) {
  PanelText(&panel, text, style);
  PanelMark(&panel, kPanelLine);
}

void ShowPanel() {
  char t[512];
  PanelClear(&panel);
  std::snprintf(t, sizeof t, "Own Quickwords in %s", LanguageName(language));
  Line(t, kStyleHeading);
  Line(
      "Above: the language, the word, the pairs it could go on (free pairs first, then those of "
      "its first letters), your own words.",
      kStyleNote);
  if (!plain[0]) {
    Line("Type a word or phrase above, choose a pair (or roll it on the keys), then Save.",
         kStyleNote);
  } else if (!codeOk) {
    Line(codeMessage, kStyleHeading);
  } else {
    std::snprintf(t, sizeof t, "Word: \"%s\" (word code \"%s\", %d of 32 characters)", plain, code,
                  static_cast<int>(std::strlen(code)));
    Line(t);
  }
  if (slot) {
    int32_t first, second, a, b;
    PanelText(&panel, "Pair: ");
    // The chords are drawn only when both lookups succeed; the line is ended either way, so the
    // text after it starts on a new one.
    if (LearnSlotChords(slot, &first, &second) && QuickwordSlotRefs(slot, &a, &b)) {
      char la[16], lb[16];
      LearnChordName(a, language, la);
      LearnChordName(b, language, lb);
      PanelChord(&panel, static_cast<uint8_t>(first), la);
      PanelMark(&panel, kPanelRoll);
      PanelChord(&panel, static_cast<uint8_t>(second), lb);
    }
    PanelMark(&panel, kPanelLine);
    char now[160], builtin[33], shown[160];
    WordFromCode(WordInForce(language, slot), now, sizeof now);
    WordBuiltin(language, slot, builtin);
    WordFromCode(builtin, shown, sizeof shown);
    switch (WordPairStateOf(language, slot)) {
      case kPairFree: std::snprintf(t, sizeof t, "It types now: \"%s\" (free)", now); break;
      case kPairBuiltin:
        std::snprintf(t, sizeof t, "It types now: \"%s\" (the built-in word)", now);
        break;
      default:
        std::snprintf(t, sizeof t, "It types now: \"%s\" (your word; built-in: \"%s\")", now,
                      shown);
        break;
    }
    Line(t);
  } else {
    Line("Pair: none chosen. Roll one on the keys, or choose one from the list.", kStyleNote);
  }
  if (message[0]) Line(message, kStyleHeading);
  if (ownTotal == 0) {
    Line(plain[0] ? "None of your own words holds this text." : "No own words yet.", kStyleNote);
  } else {
    // Both formats take a string and a number. With an empty box the string is empty too, which
    // gives "Your words: 3".
    std::snprintf(t, sizeof t, plain[0] ? "Your words with \"%s\": %d" : "Your words%s: %d",
                  plain[0] ? plain : "", static_cast<int>(ownTotal));
    Line(t);
    for (int32_t i = 0; i < ownCount; ++i) {
      char name[48], word[160];
      WordPairName(language, own[i], name);
      WordFromCode(WordInForce(language, own[i]), word, sizeof word);
      std::snprintf(t, sizeof t, "  %s: \"%s\"", name, word);
      Line(t);
    }
  }
  if (WordFaultTotal) {
    std::snprintf(t, sizeof t,
                  "vexa-shortcuts.usr: %d %s, kept as %s (saving leaves those lines alone):",
                  static_cast<int>(WordFaultTotal), WordFaultTotal == 1 ? "fault" : "faults",
                  WordFaultTotal == 1 ? "it is" : "they are");
    Line(t, kStyleHeading);
    for (int32_t i = 0; i < WordFaultCount && i < kFaultsShown; ++i) Line(WordFaults[i].text);
    // With 10 faults, 8 are the most listed and this line says "... and 2 more."
    if (WordFaultTotal > kFaultsShown) {
      std::snprintf(t, sizeof t, "... and %d more.",
                    static_cast<int>(WordFaultTotal - kFaultsShown));
      Line(t);
    }
  }
  PlatShowLearnPanel(kWordsWindow, panel);
}

// The order matters: the lists and the panel show what Rank has just worked out. A message has to
// be set before this call to appear in the panel.
void Refresh() {
  Rank();
  ShowLists();
  ShowPanel();
}

void Save() {
  if (!plain[0] || !codeOk) {
    std::snprintf(message, sizeof message, "%s",
                  plain[0] ? codeMessage
                           : "The word is empty: type the word or phrase the pair should type.");
    Refresh();
    return;
  }
  // A second Save replaces an own word only if pair and code are still those of the refused one.
  // Comparing the code as well keeps a yes given for one word from counting for another.
  const bool replace = confirmSlot == slot && std::strcmp(confirmCode, code) == 0;
  const int32_t r = WordSave(language, slot, code, replace, message, sizeof message);
  // Cleared before the result is looked at, so a confirmation serves one Save; a new refusal sets
  // it again below.
  confirmSlot = 0;
  if (r == kWordHoldsOwn) {
    confirmSlot = slot;
    std::snprintf(confirmCode, sizeof confirmCode, "%s", code);
  }
  if (r == kWordSaved) {
    fileState = WordCheckFile();
    slotChosen = true;  // the pair stays, to show what it types now
  }
  Refresh();
}

void Remove() {
  confirmSlot = 0;
  if (WordRemove(language, slot, message, sizeof message) == kWordSaved)
    fileState = WordCheckFile();
  Refresh();
}

}  // namespace

void OpenWordEditor(const char* word) {
  // Already open: the language and the chosen pair stay. An empty word clears the box here, while
  // a fresh opening ignores it.
  if (WordEditorOpen) {
    PlatOpenLearnWindow(kWordsWindow, kWordsTitle);
    if (word) PlatSetLearnEditText(kWordsWindow, word);
    return;
  }
  // Kept within 1..4 because ShowLists selects row language - 1 of four.
  language = Language >= 1 && Language <= 4 ? Language : 1;
  plain[0] = '\0';
  slot = 0;
  slotChosen = false;
  confirmSlot = 0;
  message[0] = '\0';
  fileState = WordCheckFile();
  OwnForgetLists(kWordsWindow);
  if (!PlatOpenLearnWindow(kWordsWindow, kWordsTitle)) {
    PlatMessageBox("Quickword Editor Window Failed.", "Error", kBoxIconError);
    return;
  }
  // Set only once the window exists, so after a failed opening the next call starts from the
  // beginning.
  WordEditorOpen = 1;
  active = true;
  PlatSetLearnButtons(kWordsWindow, kButtons, 2);
  Refresh();
  if (word && word[0]) PlatSetLearnEditText(kWordsWindow, word);
}

void CloseWordEditor() {
  if (!WordEditorOpen) return;
  // Cleared before the window is closed, so a further call during the closing returns at the test
  // above.
  WordEditorOpen = 0;
  active = false;
  PlatCloseLearnWindow(kWordsWindow);
}

// Takes at most 127 characters; null counts as empty. slotChosen is left alone on purpose:
// WordEditorList chooses the pair first and then sends its word through here.
void WordEditorText(const char* text) {
  std::snprintf(plain, sizeof plain, "%s", text ? text : "");
  confirmSlot = 0;
  message[0] = '\0';
  Refresh();
}

void WordEditorKey(uint32_t vk, bool chorded) {
  (void)chorded;
  if (vk == 0x0D) Save();
}

// The list numbers are those ShowLists gives to OwnSetList: 0 languages, 1 pairs, 2 own words. A
// chosen pair stays chosen when the language changes, and is then shown with that language's word.
void WordEditorList(int32_t list, int32_t index) {
  message[0] = '\0';
  confirmSlot = 0;
  if (list == 0 && index >= 0 && index < 4) {
    language = index + 1;
    Refresh();
  } else if (list == 1 && index >= 0 && index < shownPairCount) {
    slot = shownPairs[index];
    slotChosen = true;
    Refresh();
  } else if (list == 2 && index >= 1 && index <= ownCount) {
    // The own word into the box: to see it, change it or remove it.
    slot = own[index - 1];
    slotChosen = true;
    char word[160];
    WordFromCode(WordInForce(language, slot), word, sizeof word);
    // The box already holds this word, so only the newly chosen pair has to be shown.
    if (std::strcmp(word, plain) == 0) {
      Refresh();
      return;
    }
    PlatSetLearnEditText(kWordsWindow, word);  // comes back as WordEditorText
    // If plain now equals the word, WordEditorText has run and refreshed. If it differs, the
    // chosen pair might not be on show yet, so it is refreshed here.
    if (std::strcmp(word, plain) != 0) Refresh();
  }
}

void WordEditorButton(int32_t index) {
  if (index == kSave) Save();
  if (index == kRemove) Remove();
}

void WordEditorActive(bool isActive) { active = isActive; }

// True tells the caller that the editor has taken the rolled pair as its choice; false means that
// nothing here changed.
bool WordEditorTakesPair(int32_t rolled) {
  if (!WordEditorOpen || !active) return false;
  slot = rolled;
  slotChosen = true;
  confirmSlot = 0;
  message[0] = '\0';
  Refresh();
  return true;
}

void ResetWordEditorState() {
  WordEditorOpen = 0;
  language = 1;
  plain[0] = code[0] = codeMessage[0] = message[0] = '\0';
  codeOk = false;
  slot = confirmSlot = 0;
  slotChosen = active = false;
  fileState = 0;
  pairCount = shownPairCount = ownCount = ownTotal = 0;
  panel.n = 0;
  ResetWordEditState();
}
