// The windows of the user's own settings: the Quickword editor, the user
// keys set by pressing them, and the programs in which chord input is off.
// Their logic is portable (learn/wordedit.h, learn/keycapture.h,
// learn/programs.h); the windows are the platform's learning windows
// (platform.h: kWordsWindow, kKeysWindow, kProgramsWindow), which hand back
// what the user does through shell/learnwin.cpp.
#pragma once

#include <cstdint>

#include "resources/resource.h"

// Commands of the Tools menu.
constexpr int32_t kCmdWordEditor = IDM_WORD_EDITOR;
constexpr int32_t kCmdUserKeys = IDM_USER_KEYS;
constexpr int32_t kCmdProgramRules = IDM_PROGRAM_RULES;
// Runs one of these commands; false for any other id.
bool OwnWindowCommand(int32_t id);

constexpr const char* kWordsTitle = "VEXA Quickword editor";
constexpr const char* kKeysTitle = "VEXA User keys";
constexpr const char* kProgramsTitle = "VEXA Chords off in programs";

// ------------------------------------------------------- Quickword editor
extern uint8_t WordEditorOpen;
// Opens the editor (or brings it to the front) with `word` (plain text,
// nullptr: keep what it holds) in its edit box, for the language in force.
void OpenWordEditor(const char* word);
void CloseWordEditor();
// What the window hands back.
void WordEditorText(const char* text);
void WordEditorKey(uint32_t vk, bool chorded);
void WordEditorList(int32_t list, int32_t index);
void WordEditorButton(int32_t index);
void WordEditorActive(bool active);
// The notice of a rolled pair: the open, active editor takes it.
bool WordEditorTakesPair(int32_t slot);
void ResetWordEditorState();

// -------------------------------------------------------------- user keys
extern uint8_t KeysWindowOpen;
void OpenKeysWindow();
void CloseKeysWindow();
void KeysWindowButton(int32_t index);
void KeysWindowActive(bool active);
// The notice of a key handed on by the hook.
void KeysWindowKey(uint32_t vk, bool down);
void ResetKeysWindowState();

// --------------------------------------------------- programs, chords off
extern uint8_t ProgramsWindowOpen;
void OpenProgramsWindow();
void CloseProgramsWindow();
void ProgramsWindowText(const char* text);
void ProgramsWindowKey(uint32_t vk, bool chorded);
void ProgramsWindowList(int32_t list, int32_t index);
void ProgramsWindowButton(int32_t index);
void ProgramsWindowActive(bool active);
// At the end of start-up: reads the list from the options file (telling of
// what is wrong there) and starts watching the focused program.
void StartProgramRules();
void StopProgramRules();
// The program whose rule has chord input off now, nullptr when none.
const char* ChordsOffProgram();
void ResetProgramsWindowState();

// Sets a list of one of these windows when it differs from what it was last
// given (PlatSetLearnList); a window forgets its lists when it opens.
void OwnSetList(int32_t window, int32_t list, const char* const* entries, int32_t n,
                int32_t selected);
void OwnForgetLists(int32_t window);

// Closes every one of these windows (the shut-down steps).
void CloseOwnWindows();
void ResetOwnWindowState();
