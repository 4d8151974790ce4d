// The serial receiver of the infrared chord keyboard.
#include "input/input.h"

#include <cstring>

char pcCommPort[16] = "COM1";
char PortNum[32] = "COM1";
uint8_t Chords2COM = 0;
uint8_t AdownPrev = 0, BdownPrev = 0, CdownPrev = 0, DdownPrev = 0, EdownPrev = 0, FdownPrev = 0;

int32_t OpenPort() { return 1; }
int32_t CheckCom() { return 0; }
void gCheckComInput(int32_t) {}
int32_t gUpdateVEXAstatus(int32_t) { return 0; }
void ClosePort() {}

void ResetSerialState() {
  std::strcpy(pcCommPort, "COM1");
  std::strcpy(PortNum, "COM1");
  Chords2COM = 0;
  AdownPrev = BdownPrev = CdownPrev = DdownPrev = EdownPrev = FdownPrev = 0;
}
