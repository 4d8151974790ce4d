// Input sources: the keyboard hook with its key sets, and the serial
// receiver of the infrared keyboard.
#pragma once

#include <cstdint>

// ----------------------------------------------------------- keyboard hook
extern int32_t QwertySet;
extern int32_t gVK_A, gVK_B, gVK_C, gVK_D, gVK_E, gVK_F;
extern uint8_t QwertyMode;
extern uint8_t VexaON;
extern uint8_t HQ;
extern int32_t qCode1;
extern uint8_t mLdown, mRdown;
extern uint8_t MouseHook;   // 1 while the hook is installed
extern uint8_t HookFailed;

// The hook procedure: nonzero swallows the event, 0 lets it go on.
int32_t LowLevelKeyboardProc(int32_t code, uint32_t message, uint32_t vk);
void InstallHook();
void UnInstallHook();
void ResetHookState();

// ----------------------------------------------------------- serial port
extern char pcCommPort[16];
extern char PortNum[32];
extern uint8_t Chords2COM;
extern uint8_t AdownPrev, BdownPrev, CdownPrev, DdownPrev, EdownPrev, FdownPrev;

int32_t OpenPort();
int32_t CheckCom();
void gCheckComInput(int32_t b);
int32_t gUpdateVEXAstatus(int32_t keys);
// Closes the port if it is open.
void ClosePort();
void ResetSerialState();
