// Checks shared by the fuzzers. A failed check ends the run at once with a
// crash, which libFuzzer reports and keeps the input of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/engine.h"
#include "tests/internals.h"

inline void Check(bool ok) {
  if (!ok) __builtin_trap();
}

inline bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
// A text buffer of `size` bytes holds its zero byte.
inline bool Ended(const char* text, size_t size) { return std::memchr(text, 0, size) != nullptr; }
inline bool Flag(uint8_t f) { return f == 0 || f == 1; }

// The chord recogniser stays bounded whatever it is fed: hold timers and the
// longest hold stop at 256 ticks, chord values are six bits, a key is down
// or up.
inline void CheckChordState() {
  const int32_t timers[6] = {TimerA, TimerB, TimerC, TimerD, TimerE, TimerF};
  for (int32_t t : timers) Check(InRange(t, 0, 256));
  Check(InRange(gMaximumTimer, 0, 256));
  Check(InRange(ChordValue, 0, 63));
  Check(InRange(ChordValue0, 0, 63));
  Check(InRange(ChordValue1, 0, 63));
  Check(InRange(ChordValue2, 0, 63));
  const uint8_t down[6] = {Adown, Bdown, Cdown, Ddown, Edown, Fdown};
  for (uint8_t d : down) Check(Flag(d));
}
