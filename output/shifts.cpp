// The shift and mode state machine.
//
// Every shift, modifier and mode is a chord that arms a state for the keys
// that follow. gCheckShifts decides for each reference whether it only
// changes a state (consumed) or must be typed; gShiftsOFF ends the one-shot
// states after a typed key; ClearShifts lets go of every modifier the
// program still holds when it closes.
#include "output/output.h"

#include "engine/engine.h"
#include "input/input.h"
#include "output/chart.h"
#include "platform/platform.h"
#include "platform/vkeys.h"
#include "tables/refs.h"
#include "tables/tables.h"

// Start values: ResetShiftState.
uint8_t gShift, gCAPS, gCtrl, gAlt, gAltGr, gSYMB, g123abc, gFUNC, gSPE, gWIN, gESC, gNumLock,
    gScroll, gMouseMode;
int32_t SpaceShift, Space123;

namespace {

constexpr int32_t kVkAltGrRef = 0x41;  // the key the tables hold for AltGr references

void Show(const char* text) { NoticeStatusText(0, text); }
void Restore() { SetPCkeyboard(PCkeyboard); }
void Tap(int32_t vk) {
  pcKeyDown(vk);
  pcKeyUp(vk);
}

// Punctuation of the letters plane and the symbols of the number and
// symbol planes: they have no meaning under SHIFT or Ctrl.
bool IsShiftlessSymbol(int32_t ref) {
  return (ref >= 31 && ref <= 41) || (ref >= 76 && ref <= 105);
}

// F1-F12 mode: letter reference to function-key reference, 0 if none.
int32_t FunctionKeyRef(int32_t ref) {
  switch (ref) {
    case 1: return 106;
    case 2: return 107;
    case 3: return 108;
    case 4: return 109;
    case 5: return 110;
    case 6: return 111;
    case 8: return 112;
    case 9: return 113;
    case 10: return 114;
    case 7: return 115;
    case 12: return 116;
    case 13: return 117;
    default: return 0;
  }
}

void SymbolModeOff() {
  gSYMB = 0;
  NoticeChartWanted(kPictureLetters);
  Restore();
}

void CapsOff() {
  gCAPS = 0;
  SetCapsLock(1);
  SetCapsLock(0);
}

// The 123 chord: leaves or enters the mouse mode, switches the language
// under Alt, otherwise toggles the number mode.
int32_t Chord123() {
  if (gESC) gESC = 0;
  if (gMouseMode) {
    gMouseMode = 0;
    NoticeChartWanted(kPictureLetters);
    Restore();
    NoticeStateChanged();
    return 1;
  }
  if (gShift) {
    g123abc = 0;
    gShiftOFF();
    gMouseMode = 1;
    NoticeChartWanted(kPictureMouse);
    Show("Mode: VEXA Mouse ");
    NoticeStateChanged();
    return 1;
  }
  if (gAlt) {
    gAlt = 0;
    SwitchLanguage();
    Tap(kVkMenu);
    Restore();
    return 1;
  }
  if (!g123abc) {
    g123abc = 1;
    NoticeChartWanted(kPictureNumbers);
    Show(" Mode: 123  ");
  } else {
    g123abc = 0;
    NoticeChartWanted(kPictureLetters);
    Space123 = 0;
    Restore();
  }
  return 1;
}

// The SHIFT chord: one arms SHIFT, two turn Caps Lock on, a third turns it
// off; during a Shift-selection the second ends the selection instead.
int32_t ChordShift() {
  if (gCAPS) {
    CapsOff();
    Restore();
    return 1;
  }
  if (gShift) {
    gShiftOFF();
    if (Painting) {
      Painting = 0;
    } else {
      gCAPS = 1;
      SetCapsLock(1);
      Show(" Shift: CAPS  ");
      if (SpaceShift == 1) Show(" Shift: CAPS>Space  ");
    }
    return 1;
  }
  gShiftON();
  return 1;
}

// Before a space is typed: CAPS or the number mode may end here.
int32_t Space() {
  if (SpaceShift == 1 && gCAPS) {
    CapsOff();
    gShiftOFF();
    SpaceShift = 0;
  }
  if (Space123 == 1 && g123abc) {
    g123abc = 0;
    Space123 = 0;
    Restore();
  }
  return 0;
}

int32_t Handle(int32_t ref) {
  switch (ref) {
    case ref::kFunctionMode:
      if (!gFUNC) {
        gFUNC = 1;
        Show(" Shift: F1-F12");
      } else {
        gFUNC = 0;
        Restore();
      }
      return 1;
    case ref::kSpecialMode:
      if (!gSPE) {
        gSPE = 1;
        Show(" Shift: SPECIAL");
      } else {
        gSPE = 0;
        Restore();
      }
      return 1;
    case ref::kMenuKey:
    case ref::kWindowsKey: {
      const int32_t vk = (ref == 245) ? kVkApps : kVkLWin;
      if (!gWIN) {
        gWIN = 1;
        Tap(vk);
      } else {
        gWIN = 0;
        pcKeyUp(vk);
        Restore();
      }
      return 1;
    }
    case ref::kSymb:
      if (!gSYMB) {
        gSYMB = 1;
        NoticeChartWanted(kPictureSymbols);
        Show(" Shift: SYMB  ");
      } else {
        SymbolModeOff();
      }
      return 1;
    case ref::kNumbers: return Chord123();
    case ref::kShift: return ChordShift();
    case ref::kShiftOn: gShiftON(); return 1;
    case ref::kShiftOff: gShiftOFF(); return 1;
    case ref::kSpace: return Space();
    case ref::kWordLeft:
    case ref::kWordRight: gCtrl = 1; return 0;
    case ref::kCtrl:
      if (!gCtrl) {
        gCtrl = 1;
        if (!Painting) Show(" Shift:  Ctrl  ");
      } else {
        gCtrl = 0;
        if (!Painting) Restore();
      }
      return 1;
    case ref::kCtrlOff:
      gCtrl = 0;
      pcKeyUp(kVkLControl);
      if (!Painting) Restore();
      return 1;
    case ref::kAlt:
      if (!gAlt) {
        gAlt = 1;
        Tap(kVkMenu);
        Show(" Shift:  Alt  ");
      } else {
        gAlt = 0;
        Tap(kVkMenu);
        Restore();
      }
      return 1;
    case ref::kAltOff:
      gAlt = 0;
      Tap(kVkMenu);
      Restore();
      return 1;
    case ref::kAltGr:
      if (!gAltGr) {
        gAltGr = 1;
        Show(" Shift:  AltGr  ");
      } else {
        gAltGr = 0;
        Restore();
      }
      return 1;
    case ref::kAltGrOff:
      gAltGr = 0;
      pcKeyUp(kVkAltGrRef);
      Restore();
      return 1;
    case ref::kCapsOn:
      gCAPS = 1;
      SetCapsLock(1);
      Show(" Shift:  CAPS  ");
      return 1;
    case ref::kCapsOff:
      CapsOff();
      Restore();
      return 1;
    case ref::kNumLockOn:
      gNumLock = 1;
      SetNumLock(1);
      Show(" Num Lock ON ");
      return 1;
    case ref::kNumLockOff:
      gNumLock = 0;
      SetNumLock(0);
      Restore();
      return 1;
    case ref::kScrollLockOn:
      gScroll = 1;
      SetScroll(1);
      Show(" Scroll Lock ON");
      return 1;
    case ref::kScrollLockOff:
      gScroll = 0;
      SetScroll(0);
      Restore();
      return 1;
    case ref::kEsc:
      if (gESC) {
        gESC = 0;
        return 1;
      }
      if (gSYMB) {
        gSYMB = 0;
        NoticeChartWanted(kPictureLetters);
        gESC = 1;
        Restore();
        return 1;
      }
      return 0;
    default: return 0;
  }
}

}  // namespace

int32_t gCheckShifts(int32_t ref) {
  gSetKeyCode(ref);

  if (gShift && XShifts == 0 && !gAltGr && IsShiftlessSymbol(ref)) return 1;
  if (gCtrl && IsShiftlessSymbol(ref)) return 1;

  if (gSYMB && (ref == 42 || ref == 43)) {
    if (ref == 42)
      ScrollDown();
    else
      ScrollUp();
    if (AutoRpt != 1) SymbolModeOff();
    return 1;
  }

  if (gFUNC) {
    const int32_t fkey = FunctionKeyRef(ref);
    if (fkey) {
      gSK(fkey);
      return 1;
    }
  }

  if (pcKeyCode == 0) return 1;
  if (AutoRpt == 1) return 0;
  return Handle(ref);
}

void gShiftON() {
  gShift = 1;
  Show(" Shift: SHIFT   ");
}

void gShiftOFF() {
  gShift = 0;
  Restore();
}

void gShiftsOFF() {
  if (XShifts != 0) {
    XShifts = 0;
    Restore();
  }
  if (gShift == 1 && AutoRpt == 0 && Painting == 0) gShiftOFF();
  if (gCtrl == 1) {
    gCtrl = 0;
    pcKeyUp(kVkLControl);
    if (Painting != 1) Restore();
  }
  if (gAlt == 1) {
    gAlt = 0;
    pcKeyUp(kVkMenu);
    Restore();
  }
  if (gSYMB == 1) {
    gSYMB = 0;
    NoticeChartWanted(kPictureLetters);
    Restore();
  }
  if (gESC == 1) gESC = 0;
  if (gAltGr == 1) {
    Restore();
    gAltGr = 0;
  }
  if (gFUNC == 1) {
    gFUNC = 0;
    NoticeChartWanted(kPictureLetters);
    Restore();
  }
  if (gWIN == 1) {
    gWIN = 0;
    NoticeChartWanted(kPictureLetters);
    Restore();
  }
  if (gSPE == 1) {
    gSPE = 0;
    NoticeChartWanted(kPictureLetters);
    Restore();
  }
}

void ClearShifts() {
  OutputBegin();
  if (gShift == 1) gShiftOFF();
  if (gCtrl == 1) {
    gCtrl = 0;
    Restore();
    pcKeyUp(kVkLControl);
  }
  if (gAlt == 1) {
    gAlt = 0;
    Restore();
    pcKeyUp(kVkMenu);
  }
  // The mouse mode holds Shift and the left Ctrl for the pointer, and may
  // have Alt armed (tapped once; the OFF switch taps it again to disarm
  // it); none of them may outlive the program.
  if (gMouseSHIFT) gMouseShiftOFF();
  if (gMouseCtrl) gMouseCtrlOFF();
  if (gMouseAlt) gMouseAltOFF();
  // A mouse button held by G or H in the keyboard hook: its key release
  // would reach no hook once the program is gone.
  ReleaseHookButtons();
  ReleasePacketButtons();
  // Last, any key the program pressed and a state change forgot to let go
  // (the left Ctrl pressed at each auto-repeated key, for one, when the Ctrl
  // chord disarms Ctrl before the repeat has ended).
  ReleaseHeldKeys();
  OutputEnd();
}

void ResetShiftState() {
  gShift = gCAPS = gCtrl = gAlt = gAltGr = gSYMB = g123abc = gFUNC = gSPE = gWIN = gESC = gNumLock =
      gScroll = gMouseMode = 0;
  SpaceShift = Space123 = 0;
}
