// The mouse mode and the mouse-event primitives.
#include "output/output.h"

uint32_t dwMFlags = 0;
int32_t dx = 0, dy = 0, dwData = 0, dwMExtraInfo = 0;
uint8_t btLDownDelta = 0, btLUpDelta = 1, btRDownDelta = 0, btRUpDelta = 1;
uint8_t gMouseSHIFT = 0, gMouseCtrl = 0, gMouseAlt = 0, gMouseScroll = 0;
int32_t gDEFScroll = 0, gFEDScroll = 0;
int32_t dx_now = 0, dy_now = 0;

void VEXAmouse(int32_t) {}
void gSendMouse() {}
void LeftClickDown() {}
void LeftClickUp() {}
void RightClickDown() {}
void RightClickUp() {}
void MiddleClickDown() {}
void MiddleClickUp() {}
void ScrollUp() {}
void ScrollUpFast() {}
void ScrollUpSlow() {}
void ScrollDown() {}
void ScrollDownFast() {}
void ScrollDownSlow() {}
void gMouseShiftON() {}
void gMouseShiftOFF() {}
void gMouseCtrlON() {}
void gMouseCtrlOFF() {}
void gMouseAltON() {}
void gMouseAltOFF() {}
void gMouseScrollON() {}
void gMouseScrollOFF() {}
void gMouseDisplay() {}

void ResetMouseState() {
  dwMFlags = 0;
  dx = dy = dwData = dwMExtraInfo = 0;
  btLDownDelta = 0; btLUpDelta = 1; btRDownDelta = 0; btRUpDelta = 1;
  gMouseSHIFT = gMouseCtrl = gMouseAlt = gMouseScroll = 0;
  gDEFScroll = gFEDScroll = 0;
  dx_now = dy_now = 0;
}
