// The tick, the key steps and the keystroke output allocate nothing: global
// operator new is counted while thousands of chords go through the engine.
#include <cstdlib>
#include <new>
#include <string>

#include "alloc_count.h"
#include "engine_fixture.h"
#include "output/layoutkeys.h"
#include "tables/refchars.h"

namespace {

class Allocation : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    InstallHook();
    SimSetRecording(false);
  }
  void TearDown() override {
    countAllocations = false;
    SimSetRecording(true);
  }
  static void Press(int mask) {
    for (int k = 0; k < 6; ++k)
      if (mask & (1 << k)) gKeyPressStep(k);
  }
  static void Release(int mask) {
    for (int k = 0; k < 6; ++k)
      if (mask & (1 << k)) gKeyReleaseStep(k);
  }
  // One chord per stretch: press, hold, release, let the stretch end.
  static void Chord(int mask, int hold) {
    Press(mask);
    Ticks(hold);
    Release(mask);
    Ticks(2);
  }
};

TEST_F(Allocation, CounterSeesAllocations) {
  countAllocations = true;
  std::string* s = new std::string(100, 'x');
  countAllocations = false;
  delete s;
  EXPECT_GT(allocations, 0u);
  allocations = 0;
}

TEST_F(Allocation, ChordsTicksAndKeystrokesAllocateNothing) {
  // warm-up outside the count: first-use statics and text capacity of the
  // system model
  Chord(1, 12);
  for (int part = 0; part < 3; ++part) {
    PlatStatusText(part, "a status text longer than any of the program");
    PlatStatusText(part, "");
  }
  allocations = 0;
  countAllocations = true;

  // Full mode: every chord value, short, normal, overlapped and repeating
  for (int round = 0; round < 40; ++round) {
    for (int mask = 1; mask < 64; ++mask) {
      if (gCharRef[mask] == 61 || gCharRef[mask] == 188) continue;  // modes: below
      Chord(mask, 3 + (mask + round) % 20);
    }
    // a rolled pair within the allowance, a split-off long key
    Press(1);
    Ticks(25);
    Press(8);
    Ticks(5);
    Release(1);
    Ticks(10);
    Release(8);
    Ticks(2);
    Press(1);
    Ticks(20);
    Press(8);
    Ticks(12);
    Release(8);
    Ticks(15);
    Release(1);
    Ticks(2);
    // SHIFT, CAPS and back; the numbers plane on and off
    Chord(18, 12);
    Chord(1, 12);
    Chord(18, 12);
    Chord(18, 12);
    Chord(18, 12);
    Chord(63, 12);
    Chord(1, 12);
    Chord(63, 12);
  }
  // auto-repeat of a letter and of a non-repeating reference
  Chord(1, 400);
  Chord(59, 300);

  // Simple mode
  SimpleMode = 1;
  for (int round = 0; round < 20; ++round)
    for (int mask = 1; mask < 64; ++mask) {
      if (gCharRef[mask] == 61 || gCharRef[mask] == 188) continue;
      Chord(mask, 2);
    }
  SimpleMode = 0;

  // every reference through the keystroke output on both tables
  for (int us = 0; us <= 1; ++us) {
    USmode = static_cast<uint8_t>(us);
    for (int lang = 1; lang <= 2; ++lang) {
      Language = lang;
      for (int32_t ref = 0; ref < 256; ++ref) {
        if (ref == 61 || ref == 188 || ref == 59) continue;
        gSK(ref);
      }
    }
  }
  SetCapsLock(1);
  SetCapsLock(0);

  countAllocations = false;
  EXPECT_EQ(allocations, 0u);
}

// Looking up the keys of characters on the focused window's layout: after
// the first use of a layout, no character allocates, whether the layout has
// a key, a dead key or nothing for it.
TEST_F(Allocation, CharactersOnALayoutAllocateNothing) {
  const SimLayout layouts[] = {SimLayout::US, SimLayout::FIN, SimLayout::DE, SimLayout::FR,
                               SimLayout::FI};
  CharStrokes s;
  for (SimLayout layout : layouts) {  // first use of each layout
    SimSetFocusedLayout(layout);
    PlanCharacterFocused(U'a', false, &s);
  }
  allocations = 0;
  countAllocations = true;
  for (SimLayout layout : layouts) {
    SimSetFocusedLayout(layout);
    for (int32_t ref = 0; ref < 260; ++ref)
      PlanCharacterFocused(RefCharacter(ref), RefCharacterKind(ref) == kRefAccent, &s);
    for (uint32_t ch = 0; ch < 0x800; ++ch) PlanCharacterFocused(ch, false, &s);
  }
  countAllocations = false;
  EXPECT_EQ(allocations, 0u);
}

// Typing with the setting "follow the layout": after the first use of a
// layout, no reference allocates, whether it goes out as keys, as a dead
// key, as a Unicode character event or as an accent waiting for its letter.
TEST_F(Allocation, FollowingTheLayoutAllocatesNothingPerCharacter) {
  const SimLayout layouts[] = {SimLayout::US, SimLayout::FIN, SimLayout::DE, SimLayout::FR,
                               SimLayout::FI};
  PCkeyboard = 5;
  SetPCkeyboard(PCkeyboard);
  // warm-up outside the count: first-use statics, each layout's first use
  Chord(1, 12);
  for (int part = 0; part < 3; ++part) {
    PlatStatusText(part, "a status text longer than any of the program");
    PlatStatusText(part, "");
  }
  for (SimLayout layout : layouts) {
    SimSetFocusedLayout(layout);
    gSK(1);
  }
  allocations = 0;
  countAllocations = true;
  for (SimLayout layout : layouts) {
    SimSetFocusedLayout(layout);
    for (int lang = 1; lang <= 2; ++lang) {
      Language = lang;
      for (int32_t ref = 0; ref < 256; ++ref) {
        if (ref == 61 || ref == 188 || ref == 59) continue;
        gSK(ref);
        gSK(5);  // a letter after it, for the accents
      }
    }
    for (int mask = 1; mask < 64; ++mask) {
      if (gCharRef[mask] == 61 || gCharRef[mask] == 188) continue;
      Chord(mask, 3 + mask % 20);
    }
  }
  countAllocations = false;
  EXPECT_EQ(allocations, 0u);
}

}  // namespace
