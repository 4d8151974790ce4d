// The serial port on Windows: the port device opened as a file, its line
// settings, time-outs, queue status and one-byte reads, and the wait for
// its next byte.
//
// The port is opened for overlapped use so that the main loop can wait for
// a byte and the thread's messages at once: the wait starts a one-byte read
// (the watch) and sleeps in MsgWaitForMultipleObjectsEx on its event. The
// byte the watch took is held and handed out first, and counted with the
// input queue, so the program sees the bytes in their order as before.
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "platform/win32/win32.h"

namespace {

HANDLE hCom = INVALID_HANDLE_VALUE;
DCB dcb = {};
bool dcbRead = false;

// The read time-outs the program asked for (the port's own are off).
PlatSerialTimeouts readTimeouts = {};

// How long a one-byte read may wait for its byte under the program's
// time-outs, in ms: no limit when none is set, none at all when the
// interval alone is MAXDWORD (return what is there).
DWORD ReadLimit() {
  const PlatSerialTimeouts& t = readTimeouts;
  if (t.readInterval == MAXDWORD && t.readTotalMultiplier == 0 && t.readTotalConstant == 0)
    return 0;
  if (t.readTotalMultiplier == 0 && t.readTotalConstant == 0) return INFINITE;
  // a byte at once when one is there, else the first within the constant
  if (t.readInterval == MAXDWORD && t.readTotalMultiplier == MAXDWORD) return t.readTotalConstant;
  const uint64_t ms = uint64_t{t.readTotalMultiplier} + t.readTotalConstant;
  return ms >= INFINITE ? INFINITE - 1 : static_cast<DWORD>(ms);
}

// Waits for the overlapped read `o` within the read limit; one that is not
// done by then is cancelled. False when it failed or was cancelled; *got
// holds what it read.
bool FinishRead(OVERLAPPED* o, DWORD* got) {
  *got = 0;
  if (WaitForSingleObject(o->hEvent, ReadLimit()) != WAIT_OBJECT_0) CancelIo(hCom);
  return GetOverlappedResult(hCom, o, got, TRUE) != 0;
}

// The watch: a one-byte read left pending while the loop waits.
OVERLAPPED watch = {};
HANDLE watchEvent = nullptr;
uint8_t watchByte = 0;
bool watching = false;
// The byte a finished watch read, not yet handed out.
bool held = false;
uint8_t heldByte = 0;
// The last watch ended without a byte (an error, or it was cancelled):
// the next wait is the caller's poll, so that a failing port cannot make
// the loop spin.
bool watchEnded = false;

// Collects a watch that has finished; with `block`, waits for it first
// (within the program's read time-outs).
void CollectWatch(bool block) {
  if (!watching) return;
  DWORD got = 0;
  bool ok = false;
  if (block) {
    ok = FinishRead(&watch, &got);
  } else {
    ok = GetOverlappedResult(hCom, &watch, &got, FALSE) != 0;
    if (!ok && GetLastError() == ERROR_IO_INCOMPLETE) return;
  }
  watching = false;
  if (ok && got == 1) {
    held = true;
    heldByte = watchByte;
  } else {
    watchEnded = true;
  }
}

// The event of the port's reads, made once: the watch's and, while no
// watch is pending, the program's own one-byte reads. Null when none can
// be made.
HANDLE ReadEvent() {
  if (!watchEvent) watchEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  return watchEvent;
}

// Starts the watch unless one is pending or a byte is held; false when the
// port cannot take one.
bool StartWatch() {
  if (watching || held) return true;
  if (!ReadEvent()) return false;
  ResetEvent(watchEvent);
  watch = {};
  watch.hEvent = watchEvent;
  DWORD got = 0;
  if (!ReadFile(hCom, &watchByte, 1, &got, &watch) && GetLastError() != ERROR_IO_PENDING)
    return false;
  // finished at once or pending: its result comes through the event
  watching = true;
  return true;
}

// Ends a pending watch before the handle goes.
void CancelWatch() {
  if (watching) {
    CancelIo(hCom);
    // a cancelled read ends at once; the bound keeps a device that never
    // answers from holding the program
    WaitForSingleObject(watchEvent, 1000);
    DWORD got = 0;
    GetOverlappedResult(hCom, &watch, &got, FALSE);
  }
  watching = false;
  held = false;
  watchEnded = false;
}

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
  HANDLE h = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                         FILE_FLAG_OVERLAPPED, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  hCom = h;
  dcbRead = false;
  readTimeouts = {};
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
  // The port's own reads wait for their byte without a time-out, so that
  // the watch sleeps until one comes; the program's reads get the read
  // time-outs asked for here from ReadWithin.
  COMMTIMEOUTS ct = {};
  ct.WriteTotalTimeoutMultiplier = t.writeTotalMultiplier;
  ct.WriteTotalTimeoutConstant = t.writeTotalConstant;
  if (!SetCommTimeouts(hCom, &ct)) return false;
  readTimeouts = t;
  return true;
}

bool PlatSerialQueueStatus(uint32_t* waiting) {
  if (hCom == INVALID_HANDLE_VALUE || !waiting) return false;
  CollectWatch(false);
  DWORD errors = 0;
  COMSTAT stat = {};
  if (!ClearCommError(hCom, &errors, &stat)) return false;
  *waiting = stat.cbInQue + (held ? 1 : 0);
  return true;
}

bool PlatSerialReadByte(uint8_t* byte) {
  if (hCom == INVALID_HANDLE_VALUE || !byte) return false;
  // a byte that arrived while the watch was pending comes to the watch
  CollectWatch(true);
  if (held) {
    held = false;
    *byte = heldByte;
    return true;
  }
  // no watch is pending now (collected above), so its event is free
  OVERLAPPED o = {};
  o.hEvent = ReadEvent();
  if (!o.hEvent) return false;
  ResetEvent(o.hEvent);
  uint8_t b = 0;
  DWORD got = 0;
  bool ok = ReadFile(hCom, &b, 1, &got, &o) != 0;
  if (!ok && GetLastError() == ERROR_IO_PENDING) ok = FinishRead(&o, &got);
  // a read that times out without a byte is a failure too: there is nothing
  // to hand on
  if (!ok || got != 1) return false;
  *byte = b;
  return true;
}

bool PlatSerialWaitForInput() {
  if (hCom == INVALID_HANDLE_VALUE) return false;
  CollectWatch(false);
  if (held) return true;
  if (watchEnded) {
    watchEnded = false;
    return false;
  }
  if (!StartWatch()) return false;
  // MWMO_INPUTAVAILABLE: a message already in the queue ends it at once too
  MsgWaitForMultipleObjectsEx(1, &watchEvent, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  return true;
}

void PlatSerialClose() {
  if (hCom != INVALID_HANDLE_VALUE) {
    CancelWatch();
    CloseHandle(hCom);
  }
  hCom = INVALID_HANDLE_VALUE;
  dcbRead = false;
}
