// Output: keystroke synthesis, the shift and mode state machine, the
// Quickword sender and the mouse mode.
#pragma once

#include <cstdint>

#include "output/notices.h"

// ---------------------------------------------------------- injection
// Every event injected between OutputBegin and the matching OutputEnd goes
// to the system in one call at the outermost OutputEnd (they nest); outside
// them each event goes at once. One output (a reference, a Quickword, a
// mouse action) is one such batch.
void OutputBegin();
void OutputEnd();
// The outermost batch now open, as a number that differs from the one
// before it; 0 when no batch is open. What an output asks the system once
// (the focused window's layout) holds for the rest of its batch.
uint32_t OutputBatch();
// One key event; `mark` is kOwnInputMark, or kReadBackMark for the typing
// demonstration's keys, which the hook reads as chord keys.
void InjectKey(uint8_t vk, uint8_t scan, uint32_t flags, uintptr_t mark);
// One half of a Unicode character event: one UTF-16 unit of a character,
// pressed or released, which types that character whatever the layout.
void InjectUnicode(uint16_t unit, bool up);
// One pointer event: relative move, buttons and wheel.
void InjectMouse(uint32_t flags, int32_t moveX, int32_t moveY, int32_t data);
// The system's keyboard state, with the lock keys pressed in the waiting
// batch already counted in their toggle bits.
void ReadKeyboardState(uint8_t state[256]);
void ResetInjectState();  // inject.cpp

// ------------------------------------------ language and PC keyboard
// The settings the output types by; the settings file holds them, the menu
// commands and the Alt + 123 chord change them.
extern int32_t Language;    // output language: 1 English, 2 Finnish, 3 Swedish, 4 German
extern int32_t NativeLang;  // the language Alt + 123 switches to from English
extern int32_t PCkeyboard;  // PC keyboard setting: 1 US/UK, 2 and 3 FIN/SWE, 4 German, 5 follow
// The PC keyboard setting "follow the layout", and its flag: 1 while every
// character is typed as the focused window's layout has it.
constexpr int32_t kPCkeyboardFollow = 5;
extern uint8_t FollowMode;  // 1: characters typed as the focused window's layout has them
extern uint8_t USmode;      // 1: the US/UK keystroke tables, 0: FIN/SWE (also German)

// The status text of part 1 for `language` (" Lang: English" for any other).
const char* LanguageText(int32_t language);
// Shows the text of `language` in part 1; Language stays as it is.
void SetLanguage(int32_t language);
// The keystroke tables for PC keyboard setting `layout`: USmode and
// FollowMode.
void ChoosePCkeyboardTables(int32_t layout);
// The status text of part 0 for `layout` (" PC kbd: US/UK" for any other).
const char* PCkeyboardText(int32_t layout);
// The tables of `layout`, then its text in part 0; PCkeyboard stays as it
// is. Every mode and shift that wrote part 0 puts it back with this.
void SetPCkeyboard(int32_t layout);
// The language commands: Language and NativeLang become `language`, shown.
void ChooseLanguage(int32_t language);
// The PC keyboard commands: PCkeyboard becomes `layout`, its tables and text.
void ChoosePCkeyboard(int32_t layout);
// Alt + 123: English, or back to the native language; shown.
void SwitchLanguage();
// The four values as the settings file keeps them, taken as they are
// (nothing is shown or chosen: window creation does that).
struct OutputSettings {
  int32_t language;
  int32_t nativeLang;
  int32_t pcKeyboard;
  uint8_t usMode;
};
OutputSettings CurrentOutputSettings();
void SetOutputSettings(const OutputSettings& settings);
void ResetLanguageState();  // language.cpp

// --------------------------------------------------- keystroke synthesis
extern int32_t pcKeyCode;
extern int32_t XShifts;   // the word sender's shift for the next key (2: AltGr)
extern uint8_t Painting;  // a Quickword command selects text: its shifts show no status text
// Finnish vowel harmony of the word sender: the word before had a, o or u
// (0) or only front vowels (1), for the endings that follow it.
extern uint8_t AccentedVovelsTEMP, AccentedVovels, AccentedVovelsSPACE;

void gSK(int32_t ref);
void gPressKey(int32_t vk);
void gPressKey1();
// pcKeyCode: the key of reference `ref` in the FIN/SWE table, 0 for a code
// outside the tables.
void gSetKeyCode(int32_t ref);
void pcKeyDown(int32_t vk);
void pcKeyUp(int32_t vk);
// Releases every key the program pressed and still holds down.
void ReleaseHeldKeys();
void SetCapsLock(int32_t on);
void SetNumLock(int32_t on);
void SetScroll(int32_t on);
void ResetSynthState();

// ------------------------------------------------ following the layout
// With the PC keyboard setting "follow the layout" (FollowMode): types a
// reference that means a character as that character on the layout of the
// focused window (its keys, with Shift, AltGr or a dead key, or a Unicode
// character event), and the word sender's AltGr forms as theirs. False for
// a key rather than a character, and for a character typed with Ctrl or
// Alt armed: the keystroke tables type those. An accent for the next letter
// that the layout has no dead key for waits, and the next letter comes out
// accented (a space: the accent alone).
bool TypeOnLayout(int32_t ref);
// A waiting accent is typed as it is (before a key that is no letter).
void TypeWaitingAccent();
void DropWaitingAccent();
// Whether the keys that the keystroke tables type while following the
// layout come from the US/UK tables (else FIN/SWE): the tables of the
// setting that fits the focused window's layout.
bool FollowUsesUsTables();
// The PC keyboard setting that fits a layout of the system (a PlatLayoutId):
// 1 US/UK for the US and UK layouts, 2 FIN/SWE for the Finnish and Swedish
// ones, 4 for the German one, kPCkeyboardFollow for every other (and for
// variants of these, such as US-International or Dvorak).
int32_t PCkeyboardOfLayout(uint32_t layout);
void ResetFollowState();

// ------------------------------------------------ shift and mode states
extern uint8_t gShift, gCAPS, gCtrl, gAlt, gAltGr, gSYMB, g123abc, gFUNC, gSPE, gWIN, gESC,
    gNumLock, gScroll, gMouseMode;
// The next Space ends CAPS (SpaceShift 1) or the numbers plane (Space123
// 1), as a Quickword command armed it.
extern int32_t SpaceShift, Space123;

int32_t gCheckShifts(int32_t ref);
void gShiftON();
void gShiftOFF();
void gShiftsOFF();
void ClearShifts();
void ResetShiftState();

// ------------------------------------------------------ Quickword sender

// The eleven Quickword chords as references, in the order of their slot
// blocks: . , ! ? - ' Up Down Backspace Space SHIFT.
constexpr int32_t kQuickwordChords[11] = {31, 32, 33, 34, 35, 36, 42, 43, 46, 50, 188};
// The references of the two chords that pick Quickword slot 1..781, the one
// typed first in *first: slots 1 to 451 are a Quickword chord first (block
// k of 41 slots) and then the chord at position j (the references 1 to 36,
// then the Quickword chords Up, Down, Backspace, Space, SHIFT); slots 452 to
// 781 are a chord of references 1 to 30 first and then the Quickword chord
// of block k (30 slots each). False for any other slot.
bool QuickwordSlotRefs(int32_t slot, int32_t* first, int32_t* second);

void gSendShortcut();
void gSendShortcutSelect();
void gSendRest();
void SENDSTR(const char* text);
void SENDCHAR(const char* ch);
void ResetQuickwordState();
// The pair functions: each sets sc1 and sc2 for the pair in QuickwordByte
// slots 1 and 2 and may type something itself.
void gSendSC_Period();
void gSendSC_Comma();
void gSendSC_Exclamation();
void gSendSC_Question();
void gSendSC_Hyphen();
void gSendSC_Apostrophe();
void gSendSC_UpArrow();
void gSendSC_DownArrow();
void gSendSC_BackSpace();
void gSendSC_Space();
void gSendSC_Shift();
void gSendSC_Period2();
void gSendSC_Comma2();
void gSendSC_Exclamation2();
void gSendSC_Question2();
void gSendSC_Hyphen2();
void gSendSC_Apostrophe2();
void gSendSC_UpArrow2();
void gSendSC_DownArrow2();
void gSendSC_BackSpace2();
void gSendSC_Space2();
void gSendSC_Shift2();
void gSendSC_WordLeft();
void gSendSC_WordRight();
void gSendSC_Symb();
void gSendSC_Symb2();
void gSendSC_BackSlash2();
void gSendSC_Slash2();
void gSendSC_123abc2();
void gSendSC_PgUp2();
void gSendSC_PgDn2();

// ------------------------------------------------------------ mouse mode
// The modifiers and the scroll mode the mouse mode holds (1 on).
extern uint8_t gMouseSHIFT, gMouseCtrl, gMouseAlt, gMouseScroll;

void VEXAmouse(int32_t ref);
void gSendMouse();
void LeftClickDown();
void LeftClickUp();
void RightClickDown();
void RightClickUp();
void MiddleClickDown();
void MiddleClickUp();
void ScrollUp();
void ScrollUpFast();
void ScrollUpSlow();
void ScrollDown();
void ScrollDownFast();
void ScrollDownSlow();
void gMouseShiftON();
void gMouseShiftOFF();
void gMouseCtrlON();
void gMouseCtrlOFF();
void gMouseAltON();
void gMouseAltOFF();
void gMouseScrollON();
void gMouseScrollOFF();
void gMouseDisplay();
// Ends the mouse mode, letting go of the Shift and Ctrl it holds for the
// pointer and of an Alt it armed (nothing for the mouse mode off).
void EndMouseMode();
void ResetMouseState();
// Releases the mouse buttons that pointing-device packets or a drag that was
// never dropped left down.
void ReleasePacketButtons();
