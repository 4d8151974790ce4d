// The simulated system: its event log, its counts of the program's calls,
// and SimReset. The services themselves are in one file each, along the
// same lines as the Windows ones: inject.cpp, hook.cpp, window.cpp,
// controls.cpp, timer.cpp, clock.cpp, serial.cpp, files.cpp, layouts.cpp,
// process.cpp;
// textmodel.cpp turns the keys the application saw into its text.
#include "platform/sim/sim.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/sim/sim_internal.h"

bool simRecording = true;
bool simDesktopLog = false;
bool simFileLog = false;
SimCallCounts simCounts;

namespace {

std::vector<std::string> lines;

}  // namespace

void SimRecord(const std::string& line) { lines.push_back(line); }

std::string SimQuote(const char* text) {
  std::string out = "\"";
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text ? text : ""); *p; ++p) {
    unsigned char c = *p;
    if (c == '\n') {
      out += "\\n";
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
  return out;
}

void SimReset() {
  lines.clear();
  simRecording = true;
  simDesktopLog = false;
  simFileLog = false;
  simCounts = SimCallCounts();
  SimResetInput();
  SimResetHook();
  SimResetWindow();
  SimResetControls();
  SimResetTimer();
  SimResetClock();
  SimResetSerial();
  SimResetLayouts();
  SimResetDesktop();
  SimResetPicture();
  SimResetLearnWindows();
  SimResetPrograms();
  SimResetFiles();
  SimResetProcess();
}

std::string SimLogText() {
  std::string out;
  for (const auto& l : lines) {
    out += l;
    out += '\n';
  }
  return out;
}
size_t SimLogSize() { return lines.size(); }
std::string SimLogLine(size_t i) { return i < lines.size() ? lines[i] : std::string(); }
void SimClearLog() { lines.clear(); }
void SimSetRecording(bool on) { simRecording = on; }
void SimLogDesktop(bool on) { simDesktopLog = on; }
void SimLogFiles(bool on) { simFileLog = on; }

SimCallCounts SimCounts() { return simCounts; }

namespace {

// The characters of 0x80..0x9F in the Windows Western code page (the
// unassigned ones stand for themselves).
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

}  // namespace

void SimAppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

size_t SimUtf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::string SimUtf8(const char* text) {
  std::string out;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text ? text : ""); *p; ++p) {
    uint32_t c = *p;
    if (c >= 0x80 && c < 0xA0) c = kCp1252High[c - 0x80];
    SimAppendUtf8(out, c);
  }
  return out;
}

std::string SimCp1252(const std::string& utf8) {
  std::string out;
  size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    const size_t n = SimUtf8Length(c);
    // the lead byte of n > 1 bytes carries 7 - n bits of the character
    uint32_t u = n == 1 ? c : c & (0xFFu >> (n + 1));
    for (size_t k = 1; k < n && i + k < utf8.size(); ++k)
      u = (u << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += n;
    char b = '?';
    if (u < 0x80 || (u >= 0xA0 && u < 0x100)) {
      b = static_cast<char>(u);
    } else {
      for (uint32_t k = 0; k < 32; ++k)
        if (kCp1252High[k] == u) b = static_cast<char>(0x80 + k);
    }
    out += b;
  }
  return out;
}
