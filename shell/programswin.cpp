// The programs in which chord input is off: the rule (the focused program
// told by the platform when the focus changes, never per key) and its
// window, where a program is typed or chosen from the running ones, added
// and taken off the list. The list's logic is learn/programs.
#include <cstdio>
#include <cstring>

#include "input/input.h"
#include "learn/programs.h"
#include "platform/platform.h"
#include "platform/program.h"
#include "shell/desktop.h"
#include "shell/learnwin.h"
#include "shell/ownwin.h"
#include "shell/shell.h"

uint8_t ProgramsWindowOpen;

namespace {

enum Button : int32_t { kAdd = 0, kRemove = 1 };
constexpr const char* kButtons[] = {"Add", "Remove"};
constexpr int32_t kRunningMax = 64;

bool watching;
char focused[kProgramNameMax * 4 + 1];  // the focused program as last told
int32_t offBy = -1;                     // the rule that has chord input off now, -1 none
char offName[kProgramNameMax + 1];

char typed[256];
int32_t chosenRule = -1;
char message[kProgramMessageMax];
char readMessage[kProgramMessageMax * 2];
char running[kRunningMax][64];
int32_t runningCount;
PlatPanel panel;

void Line(const char* text, uint8_t style = kStylePlain) {
  PanelText(&panel, text, style);
  PanelMark(&panel, kPanelLine);
}

// Watching the focus only while there is a rule: an empty list costs
// nothing at all.
void Watch() {
  const bool want = ProgramRuleCount > 0;
  if (want == watching) return;
  watching = want;
  PlatWatchFocusedProgram(want);
  if (!want) ShellFocusedProgram("");
}

void Apply() {
  // The rule is for the PC keys: while they are not read (a serial port
  // is the chord source) it switches nothing.
  const int32_t rule = MouseHook ? ProgramRuleOf(focused) : -1;
  if (rule == offBy && (rule < 0 || std::strcmp(offName, ProgramRules[rule]) == 0)) return;
  // The rule is in place before chord input changes: the icon's tooltip,
  // told of the change, names the program.
  offBy = rule;
  if (rule >= 0) {
    std::snprintf(offName, sizeof offName, "%s", ProgramRules[rule]);
    ChordInputOffForProgram(true);
    char t[96];
    std::snprintf(t, sizeof t, " Off in %s ", offName);
    StatusText(1, t);
  } else {
    offName[0] = '\0';
    ChordInputOffForProgram(false);
  }
  ShowDesktopState();
}

// The first entry of the list of running programs says what it is for.
constexpr const char* kRunningPrompt = "Running programs: choose one to put its name below";

void ShowLists() {
  const char* entries[kRunningMax + 1] = {kRunningPrompt};
  for (int32_t i = 0; i < runningCount; ++i) entries[i + 1] = running[i];
  OwnSetList(kProgramsWindow, 0, entries, runningCount + 1, 0);
  const char* rules[kProgramRulesMax];
  for (int32_t i = 0; i < ProgramRuleCount; ++i) rules[i] = ProgramRules[i];
  if (chosenRule >= ProgramRuleCount) chosenRule = ProgramRuleCount - 1;
  OwnSetList(kProgramsWindow, 1, rules, ProgramRuleCount, chosenRule);
}

void ShowPanel() {
  char t[512];
  PanelClear(&panel);
  Line(
      "Chord input is off while one of these programs has the focus, and on again when it "
      "loses it.",
      kStyleHeading);
  Line(
      "Type a program's name (notepad.exe) or choose a running program in the first list, then "
      "Add. Choose one in the second list to Remove it.",
      kStyleNote);
  if (ProgramRuleCount == 0) {
    Line("No programs on the list.");
  } else {
    std::snprintf(t, sizeof t, "On the list (%d):", static_cast<int>(ProgramRuleCount));
    Line(t);
    constexpr int32_t kShown = 20;  // the second list has them all
    for (int32_t i = 0; i < ProgramRuleCount && i < kShown; ++i) {
      std::snprintf(t, sizeof t, "  %.63s", ProgramRules[i]);
      Line(t);
    }
    if (ProgramRuleCount > kShown) {
      std::snprintf(t, sizeof t, "  ... and %d more.", static_cast<int>(ProgramRuleCount - kShown));
      Line(t);
    }
  }
  if (message[0]) Line(message, kStyleHeading);
  if (readMessage[0]) Line(readMessage, kStyleHeading);
  PlatShowLearnPanel(kProgramsWindow, panel);
}

void Refresh() {
  ShowLists();
  ShowPanel();
}

void Changed() {
  Watch();
  Apply();
  Refresh();
}

void Add() {
  if (AddProgramRule(typed, message, sizeof message)) {
    chosenRule = ProgramRuleCount - 1;
    PlatSetLearnEditText(kProgramsWindow, "");
  }
  Changed();
}

}  // namespace

void ShellFocusedProgram(const char* program) {
  std::snprintf(focused, sizeof focused, "%s", program ? program : "");
  Apply();
}

void StartProgramRules() {
  ReadProgramRules(readMessage, sizeof readMessage);
  if (readMessage[0]) PlatMessageBox(readMessage, "VEXA - Chords off in programs", kBoxIconWarning);
  Watch();
}

void StopProgramRules() {
  if (watching) PlatWatchFocusedProgram(false);
  watching = false;
}

void OpenProgramsWindow() {
  if (ProgramsWindowOpen) {
    PlatOpenLearnWindow(kProgramsWindow, kProgramsTitle);
    return;
  }
  typed[0] = '\0';
  message[0] = '\0';
  chosenRule = ProgramRuleCount ? 0 : -1;
  runningCount = PlatRunningPrograms(running, kRunningMax);
  OwnForgetLists(kProgramsWindow);
  if (!PlatOpenLearnWindow(kProgramsWindow, kProgramsTitle)) {
    PlatMessageBox("Programs Window Failed.", "Error", kBoxIconError);
    return;
  }
  ProgramsWindowOpen = 1;
  PlatSetLearnButtons(kProgramsWindow, kButtons, 2);
  Refresh();
}

void CloseProgramsWindow() {
  if (!ProgramsWindowOpen) return;
  ProgramsWindowOpen = 0;
  PlatCloseLearnWindow(kProgramsWindow);
}

void ProgramsWindowText(const char* text) {
  std::snprintf(typed, sizeof typed, "%s", text ? text : "");
}

void ProgramsWindowKey(uint32_t vk, bool chorded) {
  (void)chorded;
  if (vk == 0x0D) Add();
}

void ProgramsWindowList(int32_t list, int32_t index) {
  if (list == 0 && index >= 1 && index <= runningCount)
    PlatSetLearnEditText(kProgramsWindow, running[index - 1]);
  if (list == 1 && index >= 0 && index < ProgramRuleCount) chosenRule = index;
}

void ProgramsWindowButton(int32_t index) {
  if (index == kAdd) Add();
  if (index == kRemove) {
    if (RemoveProgramRule(chosenRule, message, sizeof message) && chosenRule >= ProgramRuleCount)
      chosenRule = ProgramRuleCount - 1;
    Changed();
  }
}

void ProgramsWindowActive(bool active) {
  // Programs may have started or ended while another window was in front.
  if (!active) return;
  runningCount = PlatRunningPrograms(running, kRunningMax);
  ShowLists();
}

const char* ChordsOffProgram() { return offBy >= 0 ? offName : nullptr; }

void ResetProgramsWindowState() {
  ProgramsWindowOpen = 0;
  watching = false;
  focused[0] = offName[0] = typed[0] = message[0] = readMessage[0] = '\0';
  offBy = chosenRule = -1;
  runningCount = 0;
  panel.n = 0;
  ResetProgramRulesState();
}
