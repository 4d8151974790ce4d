// The reference numbers the program decides by, named. A chord's entry in
// the chord code table is a reference; the keystroke tables give each one
// its key, and the engine, the shift states, the Quickword sender, the
// mouse mode, the learning aids and the chart generator test for these.
//
// 1 to 63 and 188 are the letters plane (1 to 26 the letters a to z); the
// numbers and symbols planes are the letters plane's references plus
// kPlaneShift (64 to 104); 105 to 252 are keys and commands no chord gives
// directly (function keys, the off codes of the shift states, AltGr forms);
// 128 and 255 frame a mouse packet and 253 says that all keys are up.
#pragma once

#include <cstdint>

namespace ref {

// ---------------------------------------------------------- letters plane
inline constexpr int32_t kLetterA = 1;  // a; the letters go on to z = 26
inline constexpr int32_t kLetterZ = 26;
inline constexpr int32_t kLastLetter = 30;  // 27 to 30: the letters past z
inline constexpr int32_t kPeriod = 31;
inline constexpr int32_t kComma = 32;
inline constexpr int32_t kExclamation = 33;
inline constexpr int32_t kQuestion = 34;
inline constexpr int32_t kHyphen = 35;
inline constexpr int32_t kApostrophe = 36;
inline constexpr int32_t kBackslash = 37;
inline constexpr int32_t kSlash = 38;
inline constexpr int32_t kLastSign = 41;  // the last sign of the letters plane
inline constexpr int32_t kUp = 42;
inline constexpr int32_t kDown = 43;
inline constexpr int32_t kPageUp = 44;
inline constexpr int32_t kPageDown = 45;
inline constexpr int32_t kBackspace = 46;
inline constexpr int32_t kLeft = 47;
inline constexpr int32_t kWordLeft = 48;  // Ctrl + Left
inline constexpr int32_t kHome = 49;
inline constexpr int32_t kSpace = 50;
inline constexpr int32_t kRight = 51;
inline constexpr int32_t kWordRight = 52;  // Ctrl + Right
inline constexpr int32_t kEnd = 53;
inline constexpr int32_t kEnter = 54;
inline constexpr int32_t kTab = 55;
inline constexpr int32_t kEsc = 56;
inline constexpr int32_t kDelete = 57;
inline constexpr int32_t kInsert = 58;
inline constexpr int32_t kShiftOn = 59;  // Shift held until kShiftOff
inline constexpr int32_t kSymb = 60;     // the symbols plane on or off
inline constexpr int32_t kNumbers = 61;  // the 123 chord: the numbers plane
inline constexpr int32_t kCtrl = 62;
inline constexpr int32_t kAlt = 63;
inline constexpr int32_t kShift = 188;  // SHIFT: the next character capital

// The numbers and symbols planes: a letters-plane reference plus this.
inline constexpr int32_t kPlaneShift = 63;
inline constexpr int32_t kPlus = 78;  // the plus sign of the numbers plane

// ----------------------------------------------- keys and commands past 104
inline constexpr int32_t kF1 = 106;  // F1 to F12 are 106 to 117
inline constexpr int32_t kF12 = 117;
inline constexpr int32_t kAltGr = 118;
inline constexpr int32_t kCapsOn = 119;
inline constexpr int32_t kNumLockOn = 120;
inline constexpr int32_t kScrollLockOn = 124;
inline constexpr int32_t kShiftOff = 187;
inline constexpr int32_t kCtrlOff = 190;
inline constexpr int32_t kAltOff = 191;
inline constexpr int32_t kFunctionMode = 242;  // the F1-F12 mode on or off
inline constexpr int32_t kSpecialMode = 243;
inline constexpr int32_t kWindowsKey = 244;
inline constexpr int32_t kMenuKey = 245;
inline constexpr int32_t kAltGrOff = 246;
inline constexpr int32_t kCapsOff = 247;
inline constexpr int32_t kNumLockOff = 248;
inline constexpr int32_t kScrollLockOff = 252;

// --------------------------------------------------------- interpreter codes
inline constexpr int32_t kMouseStart = 128;  // a mouse packet begins
inline constexpr int32_t kAllKeysUp = 253;   // every chord key is up: a stretch ends
inline constexpr int32_t kMouseEnd = 255;    // a mouse packet ends

}  // namespace ref
