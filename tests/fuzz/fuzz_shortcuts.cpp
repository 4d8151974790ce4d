// Fuzz target for the shortcuts-file reader: any bytes as the contents of
// "vexa-shortcuts.usr". Every entry must stay within its size with its zero
// byte, and every slot must hold exactly what a plain reading of its line
// gives: the five fields of a line whose five bars lie within its first 254
// characters, the built-in words otherwise.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tables/tables.h"
#include "tests/fuzz/fuzz_checks.h"

namespace {

char gEn[802][33], gFi[802][33], gXx[802][33], gYy[802][33], gLabel[802][5];

// The expected entry of a field: at most `max` bytes, up to a zero byte.
std::string Field(const std::string& f, size_t max) {
  std::string s = f.substr(0, max);
  size_t nul = s.find('\0');
  return nul == std::string::npos ? s : s.substr(0, nul);
}

void CheckEntry(const char* entry, size_t size, const std::string& expected) {
  Check(entry[size - 1] == 0);
  Check(std::string(entry) == expected);
  for (size_t i = expected.size(); i < size; ++i) Check(entry[i] == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool started = false;
  if (!started) {
    SetBuiltinWords();
    std::memcpy(gEn, SCen, sizeof gEn);
    std::memcpy(gFi, SCfi, sizeof gFi);
    std::memcpy(gXx, SCxx, sizeof gXx);
    std::memcpy(gYy, SCyy, sizeof gYy);
    std::memcpy(gLabel, Chrd, sizeof gLabel);
    started = true;
  } else {
    std::memcpy(SCen, gEn, sizeof gEn);
    std::memcpy(SCfi, gFi, sizeof gFi);
    std::memcpy(SCxx, gXx, sizeof gXx);
    std::memcpy(SCyy, gYy, sizeof gYy);
    std::memcpy(Chrd, gLabel, sizeof gLabel);
  }

  // The reader gets its own copy, so that reading past the end is caught.
  char* copy = static_cast<char*>(std::malloc(size ? size : 1));
  if (size) std::memcpy(copy, data, size);
  int32_t read = ReadShortcutsText(copy, size);
  std::free(copy);

  const std::string text(reinterpret_cast<const char*>(data), size);
  size_t pos = 0;
  int32_t count = 0, firstBad = 0;
  for (int32_t slot = 1; slot <= 781; ++slot) {
    bool full = false;
    std::string f[5];
    if (pos < text.size()) {
      size_t nl = text.find('\n', pos);
      size_t end = nl == std::string::npos ? text.size() : nl;
      std::string line = text.substr(pos, end - pos).substr(0, 254);
      pos = nl == std::string::npos ? text.size() : nl + 1;
      size_t from = 0;
      int bars = 0;
      for (; bars < 5; ++bars) {
        size_t bar = line.find('|', from);
        if (bar == std::string::npos) break;
        f[bars] = line.substr(from, bar - from);
        from = bar + 1;
      }
      full = bars == 5;
    }
    Check(UsrSlotRead[slot] == (full ? 1 : 0));
    if (full) {
      ++count;
      CheckEntry(Chrd[slot], 5, Field(f[0], 2));
      CheckEntry(SCen[slot], 33, Field(f[1], 32));
      CheckEntry(SCfi[slot], 33, Field(f[2], 32));
      CheckEntry(SCxx[slot], 33, Field(f[3], 32));
      CheckEntry(SCyy[slot], 33, Field(f[4], 32));
    } else {
      if (firstBad == 0) firstBad = slot;
      CheckEntry(Chrd[slot], 5, gLabel[slot]);
      CheckEntry(SCen[slot], 33, gEn[slot]);
      CheckEntry(SCfi[slot], 33, gFi[slot]);
      CheckEntry(SCxx[slot], 33, gXx[slot]);
      CheckEntry(SCyy[slot], 33, gYy[slot]);
    }
  }
  Check(read == count);
  Check(UsrBadLine == firstBad);
  for (int32_t slot = 0; slot <= 801; ++slot) {
    if (slot >= 1 && slot <= 781) continue;
    CheckEntry(SCen[slot], 33, gEn[slot]);
    CheckEntry(Chrd[slot], 5, gLabel[slot]);
  }
  Check(Lc == 2 && Le == 32 && Lf == 32 && Lx == 32 && Ly == 32);
  return 0;
}
