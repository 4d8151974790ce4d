// The input-code interpreter: plane shift, mouse-packet collection and the
// Quickword sequencer in front of the output.
#include "engine/engine.h"

int32_t KeyCode = 0;
int32_t MouseData = 0;
int32_t MouseByte[5] = {0, 0, 0, 0, 0};
uint8_t MouseIRdata = 0;
int32_t QuickwordData = 0;
int32_t QuickwordByte[4] = {0, 0, 0, 0};

void gSK1() {}
int32_t gSetRef(int32_t ref) { return ref; }
void gSK2(int32_t) {}
int32_t gCheckInput(int32_t) { return 0; }

void ResetInterpState() {
  KeyCode = 0;
  MouseData = 0;
  for (auto& b : MouseByte) b = 0;
  MouseIRdata = 0;
  QuickwordData = 0;
  for (auto& b : QuickwordByte) b = 0;
}
