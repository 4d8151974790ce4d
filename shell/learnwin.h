// The windows of the learning aids, as the program runs them: the lookup
// window, the hints while typing (in the lookup window when it is open,
// else in the hint line), and the practice window. What they show comes
// from the learning aids' core (learn/learn.h) for the language and PC
// keyboard setting in force; the windows themselves are the platform's
// (platform.h, "learning windows"), which hand back what the user does
// (ShellLearnText, ShellLearnKey, ShellLearnChoice, ShellLearnClose).
#pragma once

#include <cstdint>

#include "learn/learn.h"
#include "platform/platform.h"
#include "resources/resource.h"

// Commands of the Help menu.
constexpr int32_t kCmdLookup = IDM_LOOKUP;      // the lookup window
constexpr int32_t kCmdPractice = IDM_PRACTICE;  // the practice window
constexpr int32_t kCmdHints = IDM_HINTS;        // the option: hints while typing
constexpr int32_t kCmdSpeedTest = IDM_TIMER;    // Tools: the speed test (also the clock button)
// Runs one of these commands; false for any other id.
bool LearnWindowCommand(int32_t id);

// Window titles.
constexpr const char* kLookupTitle = "VEXA Chord lookup";
constexpr const char* kPracticeTitle = "VEXA Practice";
constexpr const char* kHintTitle = "VEXA Hint";
constexpr const char* kSpeedTitle = "VEXA Speed test";

// ------------------------------------------------------------------ panels
// Building what a panel shows (shell/learnpanel.cpp). Items beyond the
// panel's room are dropped; a text longer than an item holds takes several.
void PanelClear(PlatPanel* panel);
void PanelText(PlatPanel* panel, const char* text, uint8_t style = kStylePlain);
void PanelChord(PlatPanel* panel, uint8_t chord, const char* label);
// A text the user can click (a link): the click comes back as
// ShellLearnAction with `action`.
void PanelLink(PlatPanel* panel, const char* text, uint8_t action);
// kPanelThen, kPanelRoll, kPanelColumn or kPanelLine.
void PanelMark(PlatPanel* panel, uint8_t kind);
// A lookup answer as one line: what it is, its chords, and a note (the
// plane of a character, a Quickword, the language of a word of another
// language). `language` and `pcKeyboard`: the setting the answer is for.
void PanelResult(PlatPanel* panel, const LearnResult& result, int32_t language, int32_t pcKeyboard);
// The chords of a sequence, each with its label, at most `most` of them.
void PanelChords(PlatPanel* panel, const LearnSeq& seq, int32_t most, int32_t kind,
                 int32_t language, int32_t pcKeyboard);
// A line of a practice or a speed test as typed: each character in the
// style of its mark, the first one not typed yet (with `markNext`) as the
// one to type next.
void PanelCells(PlatPanel* panel, const LearnCell* cells, int32_t n, bool markNext);

// ------------------------------------------------------------------ lookup
extern uint8_t LookupOpen;
// Opens the lookup window, or brings it to the front.
void OpenLookup();
void CloseLookup();
// Shows the answers for the text of its edit box (the language or PC
// keyboard setting may have changed).
void RefreshLookup();

// ------------------------------------------------------------------- hints
// How long the hint line stays, in ticks of 10 ms.
constexpr int32_t kHintLineTicks = 800;
extern int32_t HintLineTicks;  // left until the hint line closes; 0 when it is closed
// Run in every tick: a new hint of the core goes to the lookup window when
// that is open, else into the hint line; the hint line closes after its
// time; the lookup follows a change of the language or PC keyboard.
void ShowLearnHints();
// The option on or off (saved in the options file); the hint line closes
// when it goes off.
void SetHintsOption(bool on);
// Closes the hint line now.
void CloseHintLine();

// ---------------------------------------------------------------- practice
extern uint8_t PracticeOpen;
void OpenPractice();
void ClosePractice();
// A lesson is being typed in the practice window (started, not finished).
bool PracticeRunning();

// -------------------------------------------------------------- speed test
extern uint8_t SpeedOpen;
// Opens the speed test window with a new test, or brings it to the front.
void OpenSpeedTest();
// Closes it; a test not finished leaves no result.
void CloseSpeedTest();
// A test is on and its minute not over.
bool SpeedTestRunning();
// The open window's test counts its minute: the shell's part of the tick
// stays awake for its clock.
bool SpeedTestCounting();
// Run at each tick of the shell's part: the time left, and the end of the
// minute.
void SpeedTestTick();

// Between the files of the learning windows.
void LookupText(const char* text);  // the lookup box's text changed
void LookupHint();                  // the hint of the core goes into the lookup window
void LookupFollowSetting();         // answers again after a change of language or PC keyboard
void LookupButton(int32_t index);   // its button: the word on a pair of the user's own
void PracticeText(const char* text);
void PracticeKey(uint32_t vk, bool chorded);
void PracticeChoice(int32_t index);
void PracticeAction(int32_t action);
void SpeedText(const char* text);
void SpeedKey(uint32_t vk);
void ResetLookupState();
void ResetHintLineState();
void ResetPracticeWindowState();
void ResetSpeedWindowState();

// Closes every learning window (the shut-down steps; harmless when
// repeated).
void CloseLearnWindows();
void ResetLearnWindowState();
