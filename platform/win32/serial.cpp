// The serial port on Windows: the port device opened as a file, its line
// settings, time-outs, queue status and one-byte reads.
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "platform/win32/win32.h"

namespace {

HANDLE hCom = INVALID_HANDLE_VALUE;
DCB dcb = {};
bool dcbRead = false;

}  // namespace

bool PlatSerialOpen(const char* device) {
  PlatSerialClose();
  if (!device || !*device) return false;
  // "COM10" and above open only through the device namespace; the short
  // names work there as well.
  char path[64];
  const bool prefixed = std::strncmp(device, "\\\\.\\", 4) == 0;
  int n = std::snprintf(path, sizeof path, "%s%s", prefixed ? "" : "\\\\.\\", device);
  if (n < 0 || n >= static_cast<int>(sizeof path)) return false;
  HANDLE h = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  hCom = h;
  dcbRead = false;
  return true;
}

bool PlatSerialIsOpen() { return hCom != INVALID_HANDLE_VALUE; }

bool PlatSerialGetState(PlatSerialSettings* settings) {
  if (hCom == INVALID_HANDLE_VALUE || !settings) return false;
  DCB now = {};
  now.DCBlength = sizeof now;
  if (!GetCommState(hCom, &now)) return false;
  dcb = now;
  dcbRead = true;
  settings->baudRate = dcb.BaudRate;
  settings->byteSize = dcb.ByteSize;
  settings->parity = dcb.Parity;
  settings->stopBits = dcb.StopBits;
  settings->fBinary = static_cast<uint8_t>(dcb.fBinary);
  settings->fDtrControl = static_cast<uint8_t>(dcb.fDtrControl);
  settings->fRtsControl = static_cast<uint8_t>(dcb.fRtsControl);
  return true;
}

bool PlatSerialSetState(const PlatSerialSettings& settings) {
  if (hCom == INVALID_HANDLE_VALUE) return false;
  // every field the program does not name keeps the value the port reported
  if (!dcbRead) {
    PlatSerialSettings ignored;
    if (!PlatSerialGetState(&ignored)) return false;
  }
  DCB next = dcb;
  next.BaudRate = settings.baudRate;
  next.ByteSize = settings.byteSize;
  next.Parity = settings.parity;
  next.StopBits = settings.stopBits;
  next.fBinary = settings.fBinary ? 1 : 0;
  next.fDtrControl = settings.fDtrControl & 3;
  next.fRtsControl = settings.fRtsControl & 3;
  if (!SetCommState(hCom, &next)) return false;
  dcb = next;
  return true;
}

bool PlatSerialSetTimeouts(const PlatSerialTimeouts& t) {
  if (hCom == INVALID_HANDLE_VALUE) return false;
  COMMTIMEOUTS ct = {};
  ct.ReadIntervalTimeout = t.readInterval;
  ct.ReadTotalTimeoutMultiplier = t.readTotalMultiplier;
  ct.ReadTotalTimeoutConstant = t.readTotalConstant;
  ct.WriteTotalTimeoutMultiplier = t.writeTotalMultiplier;
  ct.WriteTotalTimeoutConstant = t.writeTotalConstant;
  return SetCommTimeouts(hCom, &ct) != 0;
}

bool PlatSerialQueueStatus(uint32_t* waiting) {
  if (hCom == INVALID_HANDLE_VALUE || !waiting) return false;
  DWORD errors = 0;
  COMSTAT stat = {};
  if (!ClearCommError(hCom, &errors, &stat)) return false;
  *waiting = stat.cbInQue;
  return true;
}

bool PlatSerialReadByte(uint8_t* byte) {
  if (hCom == INVALID_HANDLE_VALUE || !byte) return false;
  uint8_t b = 0;
  DWORD got = 0;
  // a read that times out without a byte is a failure too: there is nothing
  // to hand on
  if (!ReadFile(hCom, &b, 1, &got, nullptr) || got != 1) return false;
  *byte = b;
  return true;
}

void PlatSerialClose() {
  if (hCom != INVALID_HANDLE_VALUE) CloseHandle(hCom);
  hCom = INVALID_HANDLE_VALUE;
  dcbRead = false;
}
