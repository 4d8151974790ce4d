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

uint32_t gHookEventMs = 0;
uint32_t gHookPlacedMs = 0;
int32_t gWatchdogTicks = 0;
uint32_t gWatchdogFixMs = 0;
int32_t gWatchdogStrikes = 0;
uint32_t gWatchdogRestarts = 0;

namespace {

constexpr uint32_t kWatchdogWaitMs = 1000;     // after a first reinstall
constexpr int32_t kWatchdogMaxStrikes = 5;     // waits of 1, 2, 4, 8 and 16 s

// a is later than b on the wrapping millisecond clock.
bool Later(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) > 0; }

}  // namespace

void HookWatchdogTick() {
  if (++gWatchdogTicks < kWatchdogPeriodTicks) return;
  gWatchdogTicks = 0;
  // Only while the hook is meant to be in: not while the serial port is
  // open, not after a failed installation (never retried).
  if (!MouseHook || HookFailed) return;

  // The hook saw a key after the last reinstall: it works, no back-off.
  if (gWatchdogStrikes > 0 && Later(gHookEventMs, gWatchdogFixMs)) gWatchdogStrikes = 0;

  uint32_t input = 0;
  if (!PlatLastSystemInputMs(&input)) return;
  const uint32_t seen = Later(gHookEventMs, gHookPlacedMs) ? gHookEventMs : gHookPlacedMs;
  if (static_cast<int32_t>(input - seen) <= kWatchdogMarginMs) return;

  const uint32_t now = PlatNowMs();
  if (gWatchdogStrikes > 0) {
    const uint32_t wait = kWatchdogWaitMs << (gWatchdogStrikes - 1);
    if (now - gWatchdogFixMs < wait) return;
  }
  gWatchdogFixMs = now;
  if (gWatchdogStrikes < kWatchdogMaxStrikes) ++gWatchdogStrikes;
  ++gWatchdogRestarts;
  // Out and in again. A refused installation is an installation failure
  // like any other: InstallHook shows its box once and never tries again.
  UnInstallHook();
  InstallHook();
  // While the hook was gone, the releases of the keys held went to the
  // application: those keys are not held any more.
  DropHeldKeys();
}

void ResetWatchdogState() {
  gHookEventMs = 0;
  gHookPlacedMs = 0;
  gWatchdogTicks = 0;
  gWatchdogFixMs = 0;
  gWatchdogStrikes = 0;
  gWatchdogRestarts = 0;
}
