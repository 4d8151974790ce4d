// The mouse mode and the mouse-event primitives.
//
// In the mouse mode every reference that gSK receives comes here instead of
// being typed: single keys and their extensions move the pointer, other
// chords click, drag, turn the wheel and hold Shift or Ctrl for the next
// click. The same packet sender turns the pointing-device packets of the
// infrared keyboard into pointer events.
#include "output/output.h"

#include "engine/engine.h"
#include "input/input.h"
#include "platform/platform.h"
#include "platform/vkeys.h"
#include "tables/refs.h"

// Start values: ResetMouseState.
int32_t dx, dy;
uint8_t gMouseSHIFT, gMouseCtrl, gMouseAlt, gMouseScroll;

namespace {

// The pointer event of the packet being sent: its flags, wheel and mark.
uint32_t dwMFlags;
int32_t dwData, dwMExtraInfo;
// A button's press or release was sent and not its opposite since: each
// goes to the system once per change of the packet's button bit.
uint8_t btLDownDelta, btLUpDelta, btRDownDelta, btRUpDelta;
// The D E F and F E D swipes: how far each has come (0 none ... 3 done).
int32_t gDEFScroll, gFEDScroll;
// The move of the last packet, after its sign and magnitude were read.
int32_t dx_now, dy_now;
// The drag chord holds the left button down until the drop chord or exit.
uint8_t MouseDragHeld;

// Packet flag bits.
constexpr int32_t kPacketLeft = 0x01;
constexpr int32_t kPacketRight = 0x02;
constexpr int32_t kPacketNegX = 0x10;
constexpr int32_t kPacketNegY = 0x20;

// Wheel data of the scroll primitives (positive turns the wheel forward).
constexpr int32_t kWheelNotch = 120;
constexpr int32_t kWheelFast = 240;
constexpr int32_t kWheelSlow = 20;

void SendButtonOrWheel(uint32_t flags, int32_t data) {
  dwMFlags = flags;
  dx = 0;
  dy = 0;
  dwData = data;
  dwMExtraInfo = static_cast<int32_t>(kOwnInputMark);
  InjectMouse(dwMFlags, dx, dy, dwData);
}

// One pointer step made by a chord: sign-and-magnitude packet, wheel 0.
void Step(int32_t flags, int32_t horizontal, int32_t vertical) {
  gSetMousePacket(flags, horizontal, vertical, 0);
  gSendMouse();
}

// Reduces small horizontal motions of the serial pointing device so that
// it can be placed precisely; larger motions pass unchanged. The shaping is
// symmetric: zero stays zero and the direction is kept.
int32_t ShapeHorizontal(int32_t v) {
  int32_t mag = v < 0 ? -v : v;
  int32_t out;
  if (mag == 0)
    out = 0;
  else if (mag < 3)
    out = 1;
  else if (mag < 8)
    out = 2;
  else if (mag < 16)
    out = 3;
  else if (mag < 20)
    out = 5;
  else
    out = mag;
  return v < 0 ? -out : out;
}

}  // namespace

// ------------------------------------------------------------- primitives

void LeftClickDown() { SendButtonOrWheel(kMouseLeftDown, 0); }
void LeftClickUp() {
  MouseDragHeld = 0;
  SendButtonOrWheel(kMouseLeftUp, 0);
}
void RightClickDown() { SendButtonOrWheel(kMouseRightDown, 0); }
void RightClickUp() { SendButtonOrWheel(kMouseRightUp, 0); }
void MiddleClickDown() { SendButtonOrWheel(kMouseMiddleDown, 0); }
void MiddleClickUp() { SendButtonOrWheel(kMouseMiddleUp, 0); }
void ScrollUp() { SendButtonOrWheel(kMouseWheel, -kWheelNotch); }
void ScrollUpFast() { SendButtonOrWheel(kMouseWheel, -kWheelFast); }
void ScrollUpSlow() { SendButtonOrWheel(kMouseWheel, -kWheelSlow); }
void ScrollDown() { SendButtonOrWheel(kMouseWheel, kWheelNotch); }
void ScrollDownFast() { SendButtonOrWheel(kMouseWheel, kWheelFast); }
void ScrollDownSlow() { SendButtonOrWheel(kMouseWheel, kWheelSlow); }

// ------------------------------------------------------------ packet out

void gSendMouse() {
  int32_t b = MouseByte[1];
  dwMFlags = kMouseMove;
  if ((b & kPacketLeft) && btLDownDelta == 0) {
    dwMFlags |= kMouseLeftDown;
    btLDownDelta = 1;
    btLUpDelta = 0;
  }
  if (!(b & kPacketLeft) && btLUpDelta == 0) {
    dwMFlags |= kMouseLeftUp;
    btLUpDelta = 1;
    btLDownDelta = 0;
  }
  if ((b & kPacketRight) && btRDownDelta == 0) {
    dwMFlags |= kMouseRightDown;
    btRDownDelta = 1;
    btRUpDelta = 0;
  }
  if (!(b & kPacketRight) && btRUpDelta == 0) {
    dwMFlags |= kMouseRightUp;
    btRUpDelta = 1;
    btRDownDelta = 0;
  }
  dx = MouseByte[2];
  dy = MouseByte[3];
  dwData = MouseByte[4];
  if (MouseIRdata == 0) {
    // Chord packets: sign and magnitude.
    if (b & kPacketNegX) dx = -dx;
    if (b & kPacketNegY) dy = -dy;
  } else {
    // The pointing device sends leftward motion as 255 minus its size and
    // its vertical axis the other way round.
    dx &= 0xFF;
    dy &= 0xFF;
    if (b & kPacketNegX) dx = -(255 - dx);
    if (!(b & kPacketNegY))
      dy = -dy;
    else
      dy = 255 - dy;
    dx_now = ShapeHorizontal(dx);
    dy_now = dy;
    dx = dx_now;
    dy = dy_now;
  }
  dwMExtraInfo = static_cast<int32_t>(kOwnInputMark);
  InjectMouse(dwMFlags, dx, dy, dwData);
}

// A button that a packet of the pointing device pressed stays down in the
// system until a packet without it arrives; at shut-down no packet will
// come, so it is released here and the edge flags start over.
void ReleasePacketButtons() {
  if (btLDownDelta == 1 || MouseDragHeld == 1) {
    LeftClickUp();
    btLDownDelta = 0;
    btLUpDelta = 1;
  }
  if (btRDownDelta == 1) {
    RightClickUp();
    btRDownDelta = 0;
    btRUpDelta = 1;
  }
}

// ------------------------------------------------------ modifier switches

void EndMouseMode() {
  if (!gMouseMode) return;
  gMouseShiftOFF();
  gMouseCtrlOFF();
  gMouseAltOFF();
  gMouseMode = 0;
  NoticeStateChanged();
}

void gMouseShiftON() {
  if (gMouseSHIFT == 1) return;
  gMouseSHIFT = 1;
  pcKeyDown(kVkShift);
  gMouseDisplay();
}

void gMouseShiftOFF() {
  if (gMouseSHIFT == 0) return;
  gMouseSHIFT = 0;
  pcKeyUp(kVkShift);
  gMouseDisplay();
}

void gMouseCtrlON() {
  if (gMouseCtrl == 1) return;
  gMouseCtrl = 1;
  pcKeyDown(kVkLControl);
  gMouseDisplay();
}

void gMouseCtrlOFF() {
  if (gMouseCtrl == 0) return;
  gMouseCtrl = 0;
  pcKeyUp(kVkLControl);
  gMouseDisplay();
}

void gMouseAltON() {
  if (gMouseAlt == 1) return;
  gMouseAlt = 1;
  pcKeyDown(kVkMenu);
  pcKeyUp(kVkMenu);
  gMouseDisplay();
}

void gMouseAltOFF() {
  if (gMouseAlt == 0) return;
  gMouseAlt = 0;
  pcKeyDown(kVkMenu);
  pcKeyUp(kVkMenu);
  gMouseDisplay();
}

void gMouseScrollON() {
  if (gMouseScroll == 1) return;
  gMouseScroll = 1;
  gMouseDisplay();
}

void gMouseScrollOFF() {
  gMouseShiftOFF();
  gMouseCtrlOFF();
  gMouseAltOFF();
  gDEFScroll = 0;
  gFEDScroll = 0;
  if (gMouseScroll == 1) {
    gMouseScroll = 0;
    gMouseDisplay();
  }
}

void gMouseDisplay() {
  const char* text;
  if (gMouseSHIFT) {
    if (gMouseCtrl)
      text = gMouseAlt ? "Mouse:SH+Ctr+Alt" : "Mouse: SHIFT+Ctrl";
    else
      text = gMouseAlt ? "Mouse: SHIFT+Alt" : " Mouse: SHIFT ";
  } else {
    if (gMouseCtrl)
      text = gMouseAlt ? "Mouse: Alt+Ctrl" : " Mouse: Ctrl ";
    else
      text = gMouseAlt ? " Mouse: Alt " : "Mode: VEXA Mouse ";
  }
  NoticeStatusText(0, text);
}

// ------------------------------------------------------------ the chords

void VEXAmouse(int32_t ref) {
  SetRepeatDelay(26);
  // One line a chord.
  // clang-format off
  switch (ref) {
    // Left column: up-left, left, down-left.
    case 1: gMouseScrollOFF(); Step(0x38, 3, 3); break;
    case 15: gMouseScrollOFF(); Step(0x38, 11, 11); break;
    case 16: gMouseScrollOFF(); Step(0x38, 93, 93); break;
    case 2: gMouseScrollOFF(); Step(0x18, 4, 0); break;
    case 46: gMouseScrollOFF(); Step(0x18, 16, 0); break;
    case 48: gMouseScrollOFF(); Step(0x18, 132, 0); break;
    case 3: gMouseScrollOFF(); Step(0x18, 3, 3); break;
    case 19: gMouseScrollOFF(); Step(0x18, 11, 11); break;
    case 22: gMouseScrollOFF(); Step(0x18, 93, 93); break;

    // Right column: up-right, right, down-right; D E F and F E D swipes.
    case 4:
      if (gFEDScroll == 2) {
        gFEDScroll = 3;
        ScrollUpFast();
      } else {
        gMouseScrollOFF();
        gDEFScroll = 1;
        Step(0x28, 3, 3);
      }
      break;
    case 7: gMouseScrollOFF(); Step(0x28, 11, 11); break;
    case 8: gMouseScrollOFF(); Step(0x28, 93, 93); break;
    case 5:
      if (gDEFScroll == 1) {
        gDEFScroll = 2;
      } else if (gFEDScroll == 1) {
        gFEDScroll = 2;
      } else {
        gMouseScrollOFF();
        Step(0x08, 4, 0);
      }
      break;
    case 50: gMouseScrollOFF(); Step(0x08, 16, 0); break;
    case 52: gMouseScrollOFF(); Step(0x08, 132, 0); break;
    case 6:
      if (gDEFScroll == 2) {
        gDEFScroll = 3;
        ScrollDownFast();
      } else {
        gMouseScrollOFF();
        gFEDScroll = 1;
        Step(0x08, 3, 3);
      }
      break;
    case 11: gMouseScrollOFF(); Step(0x08, 11, 11); break;
    case 14: gMouseScrollOFF(); Step(0x08, 93, 93); break;

    // Top and bottom rows: up and down, or the wheel in the scroll mode.
    case 42:
      if (gMouseScroll) ScrollDown(); else Step(0x28, 0, 4);
      break;
    case 44:
      if (gMouseScroll) ScrollDownFast(); else Step(0x28, 0, 16);
      break;
    case 54: Step(0x28, 0, 132); break;
    case 43:
      if (gMouseScroll) ScrollUp(); else Step(0x08, 0, 4);
      break;
    case 45:
      if (gMouseScroll) ScrollUpFast(); else Step(0x08, 0, 16);
      break;
    case 57: Step(0x08, 0, 132); break;

    // Mode and modifier toggles.
    case ref::kSymb:
      if (gMouseScroll) gMouseScrollOFF(); else gMouseScrollON();
      break;
    case ref::kShift:
      if (gMouseSHIFT == 1) gMouseShiftOFF(); else gMouseShiftON();
      break;
    case ref::kCtrl:
      if (gMouseCtrl == 1) gMouseCtrlOFF(); else gMouseCtrlON();
      break;
    case ref::kAlt:
      if (gMouseAlt == 1) gMouseAltOFF(); else gMouseAltON();
      break;

    // Clicks, drag and drop.
    case 27:
      SetRepeatDelay(AutoRptDelayF);
      LeftClickDown();
      LeftClickUp();
      gMouseScrollOFF();
      break;
    case 23:
      SetRepeatDelay(AutoRptDelayF);
      RightClickDown();
      RightClickUp();
      gMouseScrollOFF();
      break;
    case 40:
      SetRepeatDelay(AutoRptDelayF);
      MiddleClickDown();
      MiddleClickUp();
      gMouseScrollOFF();
      break;
    case 34:
      gMouseScrollOFF();
      LeftClickDown();
      MouseDragHeld = 1;  // held until the drop chord or the program's exit
      break;
    case 33: gMouseScrollOFF(); LeftClickUp(); break;

    // Fast scroll and Ctrl + wheel zoom.
    case 28: gMouseScrollOFF(); ScrollDownFast(); break;
    case 30: gMouseScrollOFF(); ScrollUpFast(); break;
    case 24:
      gMouseScrollOFF();
      gMouseCtrlON();
      ScrollDownSlow();
      gMouseCtrlOFF();
      break;
    case 26:
      gMouseScrollOFF();
      gMouseCtrlON();
      ScrollUpSlow();
      gMouseCtrlOFF();
      break;

    // The 123 chord leaves the mouse mode.
    case ref::kNumbers:
      gCheckShifts(ref::kNumbers);
      gMouseShiftOFF();
      gMouseCtrlOFF();
      gMouseAltOFF();
      SetRepeatDelay(AutoRptDelayF);
      SetPCkeyboard(PCkeyboard);
      break;

    default:
      break;
  }
  // clang-format on
}

void ResetMouseState() {
  dwMFlags = 0;
  dx = dy = dwData = dwMExtraInfo = 0;
  btLDownDelta = 0;
  btLUpDelta = 1;
  btRDownDelta = 0;
  btRUpDelta = 1;
  gMouseSHIFT = gMouseCtrl = gMouseAlt = gMouseScroll = 0;
  gDEFScroll = gFEDScroll = 0;
  dx_now = dy_now = 0;
  MouseDragHeld = 0;
}
