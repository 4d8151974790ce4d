// The serial receiver of the infrared chord keyboard.
//
// The keyboard either recognises chords itself and sends codes (key-code
// mode, the initial state) or, after the byte 192, reports the state of its
// six keys after every change (chord-state mode), which then feeds the same
// key state and tick as the PC keyboard hook. Mouse packets 128 ... 255 can
// arrive in both modes.
#include "input/input.h"

#include <cstdio>
#include <cstring>

#include "engine/engine.h"
#include "output/output.h"
#include "platform/platform.h"
#include "tables/refs.h"
#include "tables/tables.h"

// Start values: ResetSerialState.
char pcCommPort[kPortNameRoom];
char PortNum[kPortNameRoom];
char tempstring[128];
uint8_t Chords2COM;

namespace {

// The keys A..F down in the keyboard's last key-state report.
uint8_t AdownPrev, BdownPrev, CdownPrev, DdownPrev, EdownPrev, FdownPrev;

// The open port stopped answering (a receiver pulled out): its keys were
// dropped once, when it went.
bool portLost;

// The port can no longer report releases: every key it reported held goes,
// and the next report starts from all keys up.
void DropReportedKeys() {
  DropHeldKeys();
  AdownPrev = BdownPrev = CdownPrev = DdownPrev = EdownPrev = FdownPrev = 0;
}
constexpr const char* kCannotOpen =
    "THIS PORT CANNOT BE OPENED !\n\nIt may be used by an other application.";

// The port name as the user or the settings file gave it, always ended.
void CopyPortName(char (&out)[sizeof pcCommPort]) {
  std::memcpy(out, pcCommPort, sizeof out);
  out[sizeof out - 1] = '\0';
}

// pcCommPort comes from the menu or from a hand-edited settings file and is
// opened as a device, so only the names COM1 to COM99 (any case, no leading
// zero, nothing after the number) are accepted. The name is used as given.
bool IsSerialPortName(const char* name) {
  size_t n = strnlen(name, sizeof pcCommPort);
  if (n < 4 || n > 5) return false;
  auto up = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
  if (up(name[0]) != 'C' || up(name[1]) != 'O' || up(name[2]) != 'M') return false;
  for (size_t i = 3; i < n; ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return name[3] != '0';
}

// The port open now, or kNoInputSelected when none could be opened.
void SetPortNum(const char* text) {
  std::snprintf(PortNum, sizeof PortNum, "%s", text);
  NoticeStateChanged();
}

}  // namespace

int32_t OpenPort() {
  // The mouse mode ends here. Shift and Ctrl it holds for the pointer (and
  // an Alt it armed) are let go with it: nothing would release them later,
  // and every code from the port would be typed with them.
  EndMouseMode();
  if (!ComMode) return 0;

  char port[sizeof pcCommPort];
  CopyPortName(port);
  if (!IsSerialPortName(port)) {
    PlatMessageBox(kCannotOpen, port, kBoxIconError);
    SetPortNum(kNoInputSelected);
    return 1;
  }
  // The port is opened exclusively: a handle still open would keep it busy.
  ClosePort();
  if (!PlatSerialOpen(port)) {
    PlatMessageBox(kCannotOpen, port, kBoxIconError);
    SetPortNum(kNoInputSelected);
    return 1;
  }

  PlatSerialSettings dcb{};
  if (!PlatSerialGetState(&dcb)) {
    PlatMessageBox("GetCommState failed with error 2", port, kBoxOk);
    return 2;
  }
  dcb.baudRate = 9600;
  dcb.byteSize = 8;
  dcb.parity = 0;
  dcb.stopBits = 0;
  dcb.fBinary = 1;
  dcb.fDtrControl = 1;  // DTR held on
  dcb.fRtsControl = 1;  // RTS held on

  PlatSerialTimeouts timeouts{};
  timeouts.readInterval = 1;
  timeouts.readTotalMultiplier = 100;
  timeouts.readTotalConstant = 1000;
  timeouts.writeTotalMultiplier = 0;
  timeouts.writeTotalConstant = 0;
  if (!PlatSerialSetTimeouts(timeouts)) PlatMessageBox("SetCommTimeouts failed.", port, kBoxOk);

  if (!PlatSerialSetState(dcb)) {
    PlatMessageBox("SetCommState failed with error 3", port, kBoxOk);
    SetPortNum(kNoInputSelected);
    return 3;
  }
  SetPortNum(port);
  return 0;
}

int32_t CheckCom() {
  uint32_t waiting = 0;
  if (!PlatSerialQueueStatus(&waiting)) {
    // A port that vanishes with a key reported held would otherwise leave
    // it held for good, and its auto-repeat typing on.
    if (PlatSerialIsOpen() && !portLost) {
      portLost = true;
      DropReportedKeys();
      NoticeStateChanged();
    }
    return 0;
  }
  if (portLost) {
    // It answers again: a receiver plugged back in.
    portLost = false;
    NoticeStateChanged();
  }
  if (waiting == 0) return 0;
  uint8_t byte = 0;
  if (!PlatSerialReadByte(&byte)) {
    // The byte is lost; it may have been a release.
    DropReportedKeys();
    PlatMessageBox("Port read error!", "COM test", kBoxOk);
    return 1;
  }
  gCheckComInput(byte);
  return 2;
}

void gCheckComInput(int32_t b) {
  b &= 0xFF;
  if (b == ref::kMouseStart) {
    gPortMouseStart();
    return;
  }
  if (MouseIRdata) {
    gPortMouseByte(b);
    return;
  }
  // The interpreter is still counting a packet: its bytes are not codes.
  if (MouseData != 0) return;
  if (b == 192) Chords2COM = 1;
  if (b == 0) return;
  if (!Chords2COM) {
    // The keyboard's codes bypass gSetRef: its own plane shift, two tests in
    // this order, the second seeing the result of the first.
    int32_t code = b;
    if (g123abc && code <= 29) code += 63;
    if (gSYMB && code <= 41) code += 63;
    gCheckInput(code);
    return;
  }
  gUpdateVEXAstatus(b & ~0x40);
}

int32_t gUpdateVEXAstatus(int32_t keys) {
  uint8_t* prev[6] = {&AdownPrev, &BdownPrev, &CdownPrev, &DdownPrev, &EdownPrev, &FdownPrev};
  int32_t before = 0;
  for (int i = 0; i < 6; ++i) before |= *prev[i] << i;
  const bool released = gKeyStateStep(keys, before);

  // Key-state input always runs in the Full mode.
  if (SimpleMode) {
    SimpleMode = 0;
    ShowSerialInputStatus();
    NoticeStateChanged();
  }
  if (released) gSK1();

  for (int i = 0; i < 6; ++i) *prev[i] = static_cast<uint8_t>((keys >> i) & 1);
  return 0;
}

void ClosePort() {
  if (PlatSerialIsOpen()) PlatSerialClose();
  // A port opened next reports its keys afresh.
  AdownPrev = BdownPrev = CdownPrev = DdownPrev = EdownPrev = FdownPrev = 0;
  portLost = false;
}

void ShowSerialInputStatus() {
  std::snprintf(tempstring, sizeof tempstring, "Input: %s%s", PortNum,
                SimpleMode ? " Simple" : " Full mode");
  NoticeStatusText(2, tempstring);
}

bool SerialPortLost() { return portLost; }

void ResetSerialState() {
  std::strcpy(pcCommPort, "COM1");
  std::strcpy(PortNum, "COM1");
  tempstring[0] = 0;
  Chords2COM = 0;
  AdownPrev = BdownPrev = CdownPrev = DdownPrev = EdownPrev = FdownPrev = 0;
  portLost = false;
}
