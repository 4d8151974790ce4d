// The serial port of the simulated system: the devices that exist, bytes
// queued by the test or scenario until read, and the port's faults.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sim/sim.h"
#include "platform/sim/sim_internal.h"

namespace {

// Keeps one simulated serial port in a single shared state that the Sim functions set up and the
// Plat functions act on. Bytes queued by a test wait in a buffer until they are read one at a
// time, whether the port was open or not when they were queued. Fault switches make the matching
// calls fail; they stay set until changed or reset, except the read fault, which the next read
// uses up. The device list starts empty, so an open succeeds only after a reset or an explicit
// list has filled it.
struct SerialState {
  std::vector<std::string> devices;
  std::vector<uint8_t> queue;
  size_t head = 0;
  bool open = false;
  bool failOpen = false, failGet = false, failSet = false, failTimeouts = false;
  bool failReadOnce = false, vanished = false;
  size_t waits = 0;
  PlatSerialSettings settings = {};
};

SerialState& S() {
  static SerialState s;
  return s;
}

std::string Upper(const char* name) {
  std::string n = name ? name : "";
  // The cast matters because toupper is undefined for negative values other than EOF, which a
  // plain char above 127 can be.
  for (auto& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return n;
}

}  // namespace

void SimResetSerial() {
  SerialState& s = S();
  s = SerialState();
  for (int i = 1; i <= 7; ++i) s.devices.push_back("COM" + std::to_string(i));
}

void SimSerialBytes(const uint8_t* bytes, size_t n) {
  SerialState& s = S();
  s.queue.insert(s.queue.end(), bytes, bytes + n);
}
size_t SimSerialPending() { return S().queue.size() - S().head; }

void SimFailSerialOpen(bool fail) { S().failOpen = fail; }
void SimFailSerialGetState(bool fail) { S().failGet = fail; }
void SimFailSerialSetState(bool fail) { S().failSet = fail; }
void SimFailSerialTimeouts(bool fail) { S().failTimeouts = fail; }
void SimFailSerialReadOnce() { S().failReadOnce = true; }
void SimClearSerialReadFault() { S().failReadOnce = false; }
void SimSerialVanish(bool gone) { S().vanished = gone; }
void SimSetSerialDevices(const std::vector<std::string>& names) {
  S().devices.clear();
  for (const auto& n : names) S().devices.push_back(Upper(n.c_str()));
}

bool PlatSerialOpen(const char* device) {
  SerialState& s = S();
  std::string name = Upper(device);
  // Device names set by a test are upper-cased too, so "com3" finds "COM3".
  bool exists = std::find(s.devices.begin(), s.devices.end(), name) != s.devices.end();
  if (s.failOpen || !exists || s.vanished) {
    if (SimRecording()) SimRecord("serial open " + name + " failed");
    return false;
  }
  s.open = true;
  // Each successful open, even of a port already open, puts the settings back to these; queued
  // bytes stay.
  s.settings = PlatSerialSettings{1200, 7, 2, 2, 0, 0, 0};
  if (SimRecording()) SimRecord("serial open " + name);
  return true;
}

bool PlatSerialIsOpen() { return S().open; }

bool PlatSerialGetState(PlatSerialSettings* settings) {
  if (S().failGet) return false;
  *settings = S().settings;
  return true;
}

bool PlatSerialSetState(const PlatSerialSettings& st) {
  if (SimRecording()) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "serial state %u %u %u %u %u %u %u", st.baudRate, st.byteSize,
                  st.parity, st.stopBits, st.fBinary, st.fDtrControl, st.fRtsControl);
    SimRecord(buf);
  }
  // The fault is checked after logging, so a refused change still shows in the log while the old
  // settings remain.
  if (S().failSet) return false;
  S().settings = st;
  return true;
}

bool PlatSerialSetTimeouts(const PlatSerialTimeouts& t) {
  if (SimRecording()) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "serial timeouts %u %u %u %u %u", t.readInterval,
                  t.readTotalMultiplier, t.readTotalConstant, t.writeTotalMultiplier,
                  t.writeTotalConstant);
    SimRecord(buf);
  }
  return !S().failTimeouts;
}

bool PlatSerialQueueStatus(uint32_t* waiting) {
  SerialState& s = S();
  if (!s.open || s.vanished) return false;
  *waiting = static_cast<uint32_t>(s.queue.size() - s.head);
  return true;
}

bool PlatSerialReadByte(uint8_t* byte) {
  SerialState& s = S();
  if (!s.open || s.vanished || s.failReadOnce || s.head >= s.queue.size()) {
    // a failed read loses the byte it would have read
    if (s.failReadOnce && s.head < s.queue.size()) ++s.head;
    // Any failed read clears the fault, also one that failed because the port was closed or the
    // queue empty.
    s.failReadOnce = false;
    if (SimRecording()) SimRecord("serial read failed");
    return false;
  }
  *byte = s.queue[s.head++];
  // With three bytes queued, two reads leave head at 2 and one byte pending; the third empties the
  // buffer and returns head to 0, so consumed bytes do not pile up.
  if (s.head == s.queue.size()) {
    s.queue.clear();
    s.head = 0;
  }
  return true;
}

// No byte arrives and no message comes during a wait: the scenario's next
// line (or the test's next call) is what ends it, so it returns at once.
bool PlatSerialWaitForInput() {
  SerialState& s = S();
  if (!s.open || s.vanished) return false;
  ++s.waits;
  return true;
}
size_t SimSerialWaits() { return S().waits; }

void PlatSerialClose() {
  SerialState& s = S();
  // Closing a closed port does nothing and logs nothing.
  if (s.open) {
    s.open = false;
    if (SimRecording()) SimRecord("serial close");
  }
}
