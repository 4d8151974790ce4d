// The hook watchdog: finds a keyboard hook that the system removed without
// notice and puts it back.
//
// Windows drops a low-level keyboard hook whose callback took too long,
// and tells no one: the chord keys then reach the application as letters.
// Once a second (every kWatchdogPeriodTicks ticks) the watchdog compares
// the system's last input with the later of the hook's last event and the
// time the hook was last put in place (the program's own keys pass through
// the hook, so they count as seen). Input more than
// kWatchdogMarginMs after that, while the hook is meant to be in, means the
// hook no longer sees what is typed: it is taken out and installed again.
//
// Where the system's signal counts the mouse as well, moving the mouse
// looks the same as a lost hook. A reinstall costs next to nothing, but to
// keep a mouse user from causing one every second, each reinstall that the
// hook sees nothing after doubles the wait before the next one (1, 2, 4, 8,
// then 16 seconds); the first key the hook sees ends the back-off.
#include "input/input.h"

#include "engine/engine.h"
#include "platform/platform.h"

// Start values: ResetWatchdogState.
uint32_t HookEventMs;
uint32_t HookPlacedMs;
uint32_t WatchdogRestarts;
int32_t WatchdogQuiet;

namespace {

int32_t WatchdogTicks;    // ticks since the last check
uint32_t WatchdogFixMs;   // time of the watchdog's last reinstall
int32_t WatchdogStrikes;  // reinstalls in a row that the hook saw nothing after

constexpr uint32_t kWatchdogWaitMs = 1000;  // after a first reinstall
constexpr int32_t kWatchdogMaxStrikes = 5;  // waits of 1, 2, 4, 8 and 16 s

// a is later than b on the wrapping millisecond clock.
bool Later(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) > 0; }

}  // namespace

bool HookWatchdogNeedsTicks() {
  // The system takes a hook out while it handles an event (one that took
  // too long): two checks after the hook's last event find out while the
  // user types on. The hook may never see that event, and the user may
  // rest first: the next key the system passes on (SystemKeyEvent) starts
  // the checks then. A reinstall is a placement like the first (two
  // checks); one that the user's mouse caused needs no more.
  if (!MouseHook || HookFailed) return false;
  return WatchdogQuiet < 2 * kWatchdogPeriodTicks;
}

void SystemKeyEvent() {
  // A hook in place saw the key first (HookAlive), so the checks run
  // already; only a hook that is gone leaves them resting.
  if (!MouseHook || HookFailed || HookWatchdogNeedsTicks()) return;
  WatchdogArm();
}

void HookWatchdogTick() {
  if (WatchdogQuiet < 2 * kWatchdogPeriodTicks) ++WatchdogQuiet;
  if (++WatchdogTicks < kWatchdogPeriodTicks) return;
  WatchdogTicks = 0;
  // Only while the hook is meant to be in: not while the serial port is
  // open, not after a failed installation (never retried).
  if (!MouseHook || HookFailed) return;

  // The hook saw a key after the last reinstall: it works, no back-off.
  if (WatchdogStrikes > 0 && Later(HookEventMs, WatchdogFixMs)) WatchdogStrikes = 0;

  uint32_t input = 0;
  if (!PlatLastSystemInputMs(&input)) return;
  const uint32_t seen = Later(HookEventMs, HookPlacedMs) ? HookEventMs : HookPlacedMs;
  if (static_cast<int32_t>(input - seen) <= kWatchdogMarginMs) return;

  const uint32_t now = PlatNowMs();
  if (WatchdogStrikes > 0) {
    const uint32_t wait = kWatchdogWaitMs << (WatchdogStrikes - 1);
    if (now - WatchdogFixMs < wait) return;
  }
  WatchdogFixMs = now;
  if (WatchdogStrikes < kWatchdogMaxStrikes) ++WatchdogStrikes;
  ++WatchdogRestarts;
  // Out and in again. A refused installation is an installation failure
  // like any other: InstallHook shows its box once and never tries again.
  UnInstallHook();
  InstallHook();
  // While the hook was gone, the releases of the keys held went to the
  // application: those keys are not held any more.
  DropHeldKeys();
}

void ResetWatchdogState() {
  WatchdogQuiet = 0;
  HookEventMs = 0;
  HookPlacedMs = 0;
  WatchdogTicks = 0;
  WatchdogFixMs = 0;
  WatchdogStrikes = 0;
  WatchdogRestarts = 0;
}
