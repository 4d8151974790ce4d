// The lookup window: the user types a word, a character or a command name
// into its edit box, on the PC keyboard or as chords, and sees at once its
// chords as the charts draw them, with the words of all four languages that
// begin with the text. While the window is open it also shows the hints.
#include <cstdio>
#include <cstring>

#include "learn/learn.h"
#include "output/output.h"
#include "shell/learnwin.h"
#include "shell/ownwin.h"
#include "shell/shell.h"

uint8_t LookupOpen;

namespace {

// The most answers shown; the window scrolls.
constexpr int32_t kLookupAnswers = 40;

char queryText[64];
LearnResult answers[kLookupAnswers];
int32_t answerCount;
int32_t answerTotal;
int32_t answeredLanguage, answeredKeyboard;
// The PC keys the answers name (none with serial input): a change of the
// key set or of the input shows them anew.
uint8_t answeredKeys[6];
bool answeredWithKeys;
uint32_t hintSerial;  // the hint shown in the window, 0 none
PlatPanel panel;

const char* KeyboardName(int32_t pcKeyboard) {
  switch (pcKeyboard) {
    case 2:
    case 3: return "FIN/SWE PC keyboard";
    case 4: return "German PC keyboard";
    case 5: return "PC keyboard following the layout";
    default: return "US/UK PC keyboard";
  }
}

void Show() {
  PanelClear(&panel);
  char line[128];
  std::snprintf(line, sizeof line, "%s, %s", LanguageName(Language), KeyboardName(PCkeyboard));
  PanelText(&panel, line, kStyleNote);
  PanelMark(&panel, kPanelLine);
  if (!queryText[0]) {
    PanelText(&panel,
              "Type a word, a character or a command (Enter, F5, Ctrl+C, Mouse mode ...), on "
              "the PC keyboard or as chords.",
              kStyleNote);
    PanelMark(&panel, kPanelLine);
  } else if (answerTotal == 0) {
    std::snprintf(line, sizeof line, "Nothing has chords for \"%s\" here.", queryText);
    PanelText(&panel, line, kStyleNote);
    PanelMark(&panel, kPanelLine);
  }
  for (int32_t i = 0; i < answerCount; ++i)
    PanelResult(&panel, answers[i], answeredLanguage, answeredKeyboard);
  if (answerTotal > answerCount) {
    std::snprintf(line, sizeof line, "%d more: type more letters.",
                  static_cast<int>(answerTotal - answerCount));
    PanelText(&panel, line, kStyleNote);
    PanelMark(&panel, kPanelLine);
  }
  if (hintSerial != 0 && hintSerial == LearnHintShown.serial) {
    PanelText(&panel, "Hint: ", kStyleNote);
    PanelResult(&panel, LearnHintShown.word, Language, PCkeyboard);
  }
  PlatShowLearnPanel(kLookupWindow, panel);
}

bool KeysChanged() {
  uint8_t keys[6] = {};
  const bool with = LearnInputKeys(keys);
  return with != answeredWithKeys || (with && std::memcmp(keys, answeredKeys, 6) != 0);
}

void Query() {
  answeredLanguage = Language;
  answeredKeyboard = PCkeyboard;
  std::memset(answeredKeys, 0, sizeof answeredKeys);
  answeredWithKeys = LearnInputKeys(answeredKeys);
  answerCount = answerTotal = 0;
  if (queryText[0])
    answerCount =
        LearnQuery(queryText, Language, PCkeyboard, answers, kLookupAnswers, &answerTotal);
}

}  // namespace

void OpenLookup() {
  if (LookupOpen) {
    PlatOpenLearnWindow(kLookupWindow, kLookupTitle);
    return;
  }
  queryText[0] = '\0';
  Query();
  Show();
  if (!PlatOpenLearnWindow(kLookupWindow, kLookupTitle)) {
    PlatMessageBox("Lookup Window Failed.", "Error", kBoxIconError);
    return;
  }
  LookupOpen = 1;
  // The word shown, on a pair of the user's own.
  const char* const buttons[] = {"Own Quickword..."};
  PlatSetLearnButtons(kLookupWindow, buttons, 1);
}

void LookupButton(int32_t index) {
  if (index != 0) return;
  // A Quickword ends with a space, so that the next word starts apart.
  char word[sizeof queryText + 1];
  const size_t n = std::strlen(queryText);
  std::snprintf(word, sizeof word, "%s%s", queryText, n && queryText[n - 1] != ' ' ? " " : "");
  OpenWordEditor(word);
}

void CloseLookup() {
  if (!LookupOpen) return;
  LookupOpen = 0;
  hintSerial = 0;
  PlatCloseLearnWindow(kLookupWindow);
}

void RefreshLookup() {
  if (!LookupOpen) return;
  Query();
  Show();
}

// The hint goes into the open window, under its answers.
void LookupHint() {
  hintSerial = LearnHintShown.serial;
  Show();
}

void LookupText(const char* text) {
  std::snprintf(queryText, sizeof queryText, "%s", text ? text : "");
  RefreshLookup();
}

void LookupFollowSetting() {
  if (LookupOpen &&
      (answeredLanguage != Language || answeredKeyboard != PCkeyboard || KeysChanged()))
    RefreshLookup();
}

void ResetLookupState() {
  LookupOpen = 0;
  queryText[0] = '\0';
  answerCount = answerTotal = 0;
  answeredLanguage = answeredKeyboard = 0;
  std::memset(answeredKeys, 0, sizeof answeredKeys);
  answeredWithKeys = false;
  hintSerial = 0;
  panel.n = 0;
}
