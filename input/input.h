// Input sources: the keyboard hook with its key sets, and the serial
// receiver of the infrared keyboard.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/engine.h"
#include "input/keysets.h"
#include "platform/platform.h"
#include "platform/program.h"

// ------------------------------------------------------------ input mode
extern uint8_t ComMode;     // input comes from the serial port
extern uint8_t SimpleMode;  // Simple recognition mode (keyboard hook only)
extern uint8_t TestMode;    // Simple TEST mode filter

// The input mode of the PC keys as the Input commands choose it: key set
// `set` (QwertySet), Simple mode, chord-enhanced QWERTY (QwertyMode) and
// Simple TEST, with their repeat delay: the Simple mode's on a fixed key
// set, the Full modes' on every other key set the menu offers (a key set
// that only a settings file gives keeps the delay it has).
void SetInputMode(int32_t set, uint8_t simple, uint8_t qwerty, uint8_t test);
// The same flags and the serial flag as a settings file holds them, taken
// as they stand (the settings reader then opens the port or applies the
// mode with SetInputMode).
void SetSavedInputMode(int32_t set, uint8_t simple, uint8_t qwerty, uint8_t test, uint8_t com);
// Chord key `key` (0 = A ... 5 = F) of the user-defined key set is virtual
// key `vk`.
void SetUserKey(int32_t key, int32_t vk);
// The port a settings file names (PortNum until it is opened); an empty
// name leaves it as it is.
void SetSavedPort(const char* name);
// Opens the port PortNum names (serial input from a settings file).
void OpenSavedPort();
// Whether the hook is in and reads the PC keys as chord keys: not while
// serial input is selected, where the hook is in only because no port
// could be opened ("No input selected!"), and passes every key untouched.
bool PcKeysAsChords();
// Whether the last Esc switched chord input back on; that Esc is then
// taken (a window that closes on Esc leaves it to the chords).
bool TakeEscResumedChords();
void ResetInputModeState();  // mode.cpp

// ----------------------------------------------------------- keyboard hook
extern int32_t QwertySet;  // the key set: 1, 5, 6, 7 and 9 from the menu, 2 to 4 from a file
extern int32_t gVK_A, gVK_B, gVK_C, gVK_D, gVK_E, gVK_F;  // the user-defined keys (set 9)
extern uint8_t QwertyMode;  // chord-enhanced QWERTY: single keys are the PC keys
extern uint8_t VexaON;      // chord input is on (off: the off switch, HQ mode)
extern uint8_t HQ;          // HQ mode: chord input off until Esc, whatever is typed
extern uint8_t MouseHook;   // 1 while the hook is installed
extern uint8_t HookFailed;  // the hook could not be installed; no further try
// The user's last press of Esc switched chord input back on (it was off):
// a window that closes on Esc leaves that one to the chords.
extern uint8_t EscResumedChords;
// G and H of key set 1 are ordinary keys (they work the off switch like
// every other key) instead of the left and right mouse buttons. Written
// only by SetGhLetters, which lets go of a button G or H holds.
extern uint8_t GhLetters;
void SetGhLetters(bool letters);

// The extra information of every key and pointer event the program injects:
// the hook lets such events go on untouched, so the program never reads its
// own output as chord keys.
constexpr uintptr_t kOwnInputMark = 0x56455841;  // "VEXA"
// The typing demonstration's keys: the hook reads them as chord keys.
constexpr uintptr_t kReadBackMark = 0x56455842;

// The hook procedure, LowLevelKeyboardProc, is declared in platform/program.h.
void InstallHook();
// Drops every chord key held down, its hold time and any auto-repeat without
// typing anything, and lets go of the shifts, mouse-mode modifiers and G/H
// buttons the program holds for it: the off switch, and every loss of the
// source that would have reported the keys' releases.
void DropHeldKeys();
// Chord input off as the off switch does it (without its key: HQ mode is
// not entered), and back on as Esc does it: both also set the status texts.
void ChordInputOff();
void ChordInputBackOn();
// Chord input is on: neither the off switch nor HQ mode has it off.
inline bool ChordInputIsOn() { return VexaON != 0 && HQ == 0; }
// The hook's detours, in HookDetour: every key of the user's handed to a
// window above (the user keys set by pressing them) and swallowed; chord
// input off while a program of the user's list has the focus (every key
// goes on to it, Esc too). Written only through the two functions below.
constexpr uint8_t kDetourHandKeys = 1;
constexpr uint8_t kDetourProgram = 2;
// Every key event of the user's goes to NoticeKeyHandedOn and no further
// (on), or the hook works as before (off); the chord keys held are dropped
// first.
void HookHandsKeysOn(bool on);
// Chord input off for the program that has the focus (ChordInputOff), and
// when it loses the focus back as it was before (ChordInputBackOn when it
// was on). While off so, Esc does not switch it on, and the keys of every
// key set go on to the program.
void ChordInputOffForProgram(bool off);
// Lets go of a mouse button that G or H holds down.
void ReleaseHookButtons();
void UnInstallHook();
// The chord source changes to the serial port `port` (a name such as
// "COM3"), or to the PC keyboard for nullptr. The keys held on the old
// source are dropped: they will never report their releases. The hook is
// taken out before a port is opened, and is in afterwards unless a port is
// open.
void SwitchInputSource(const char* port);
void ResetHookState();

// ------------------------------------------------------- hook watchdog
// The system may take a low-level hook out without notice (a callback that
// took too long). The hook procedure notes when it last saw an event (the
// program's own injected keys pass through it too) and InstallHook when it
// last put the hook in; the watchdog compares that with the system's last
// input at a low rate and puts the hook back when the system saw input that
// the hook did not.
extern uint32_t HookEventMs;   // the hook procedure's last event
extern uint32_t HookPlacedMs;  // the hook last put in place

constexpr int32_t kWatchdogPeriodTicks = 100;  // one check a second
constexpr int32_t kWatchdogMarginMs = 250;     // input the hook may lag behind

// Run first in every tick.
void HookWatchdogTick();
extern int32_t WatchdogQuiet;  // ticks since the hook's last event or placement
// The hook was put in place: the watchdog's checks need the tick for a while.
inline void WatchdogArm() {
  WatchdogQuiet = 0;
  NeedTicks();
}
// The hook procedure saw an event (the hook is alive): noted for the
// watchdog (HookEventMs), whose checks then need the tick for a while.
inline void HookAlive() {
  HookEventMs = PlatNowMs();
  WatchdogArm();
}
// The watchdog still needs ticks: the hook is in, and its last event or
// placement is less than two checks ago.
bool HookWatchdogNeedsTicks();
void ResetWatchdogState();

// ----------------------------------------------------------- serial port
// Room for a port name, as the menu gives it or a settings file holds it.
constexpr size_t kPortNameRoom = 64;
extern char pcCommPort[kPortNameRoom];  // the port to open, as the menu or the file names it
extern char PortNum[kPortNameRoom];     // the port open, or kNoInputSelected after a failure
// What PortNum holds after a port could not be opened.
constexpr const char* kNoInputSelected = "No input selected!";

int32_t OpenPort();
int32_t CheckCom();
void gCheckComInput(int32_t b);
int32_t gUpdateVEXAstatus(int32_t keys);
// Closes the port if it is open.
void ClosePort();
// Status part 2 for serial input: "Input: ", the port (or what PortNum
// holds after a failed open) and the mode, built in tempstring.
void ShowSerialInputStatus();
// The open port stopped answering (a receiver pulled out); false again once
// it answers, or when a port is closed.
bool SerialPortLost();
void ResetSerialState();
