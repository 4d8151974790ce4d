// The tick timer on Windows, and sleeping.
#include "platform/platform.h"
#include "platform/win32/win32.h"

#include <mmsystem.h>

namespace {

constexpr UINT_PTR kTickTimer = 1;

bool timerRunning = false;
bool timerPeriodRaised = false;
UINT periodMs = 10;

// The first tick after a rest (see PlatStartTimer): a one-shot timer of the
// thread pool posts it as WM_TIMER with this id.
constexpr WPARAM kFirstTick = 2;
HANDLE firstTimer = nullptr;  // the one-shot, until its tick has come
LONGLONG stoppedAt = 0;       // QueryPerformanceCounter at the last stop; 0: none

void CALLBACK PostFirstTick(PVOID window, BOOLEAN) {
  PostMessageA(static_cast<HWND>(window), WM_TIMER, kFirstTick, 0);
}

// The milliseconds until the tick that a timer of `period` started at the
// last stop would give next: at least 0, less than `period`. `period` when
// there was no stop.
UINT UntilGridTick(UINT period) {
  LARGE_INTEGER now, frequency;
  if (stoppedAt == 0 || !QueryPerformanceCounter(&now) || !QueryPerformanceFrequency(&frequency) ||
      frequency.QuadPart <= 0)
    return period;
  const LONGLONG periodCounts = frequency.QuadPart * period / 1000;
  if (periodCounts <= 0) return period;
  const LONGLONG into = (now.QuadPart - stoppedAt) % periodCounts;
  return static_cast<UINT>((periodCounts - into) * 1000 / frequency.QuadPart);
}

// Windows 11 may ignore a raised timer resolution while the program's window
// is hidden or covered, which is the normal case for a driver whose user
// types into another application. This asks the system to honour it (and not
// to slow the process down) anyway. Older systems lack the call; Wine may
// refuse it; either way the program goes on with what it has.
void KeepTimerResolution() {
  struct PowerThrottlingState {
    ULONG Version;
    ULONG ControlMask;
    ULONG StateMask;
  };
  using SetProcessInformationFn = BOOL(WINAPI*)(HANDLE, int, LPVOID, DWORD);
  constexpr int kProcessPowerThrottling = 4;
  constexpr ULONG kThrottleExecutionSpeed = 0x1;
  constexpr ULONG kThrottleIgnoreTimerResolution = 0x4;
  HMODULE kernel = GetModuleHandleA("kernel32.dll");
  if (!kernel) return;
  auto fn = reinterpret_cast<SetProcessInformationFn>(
      reinterpret_cast<void*>(GetProcAddress(kernel, "SetProcessInformation")));
  if (!fn) return;
  PowerThrottlingState state = {1, kThrottleExecutionSpeed | kThrottleIgnoreTimerResolution, 0};
  fn(GetCurrentProcess(), kProcessPowerThrottling, &state, sizeof state);
}

// Starts window timer 1 without coalescing where the system offers that
// (Windows 8 and later may otherwise shift a timer by up to a tick to save
// power), else as a plain window timer.
bool StartWindowTimer(UINT ms) {
  using SetCoalescableTimerFn = UINT_PTR(WINAPI*)(HWND, UINT_PTR, UINT, TIMERPROC, ULONG);
  constexpr ULONG kNoCoalescing = 0xFFFFFFFF;
  HMODULE user = GetModuleHandleA("user32.dll");
  auto fn = user ? reinterpret_cast<SetCoalescableTimerFn>(
                       reinterpret_cast<void*>(GetProcAddress(user, "SetCoalescableTimer")))
                 : nullptr;
  if (fn && fn(hWndMain, kTickTimer, ms, nullptr, kNoCoalescing)) return true;
  return SetTimer(hWndMain, kTickTimer, ms, nullptr) != 0;
}

}  // namespace

// The tick. A window timer of 10 ms is rounded up to the system timer's
// period, which is 15.6 ms on a Windows that nobody has asked for more; every
// hold time of the chord engine would then be half as long again as meant.
// So the program raises the system timer resolution to 1 ms for as long as
// its timer runs (timeBeginPeriod, given back by Win32StopTimer), asks
// Windows 11 to keep that resolution while the window is covered, and starts
// timer 1 without coalescing. The ticks stay ordinary WM_TIMER messages of
// the main window: one message, one tick, and a late tick is still one
// message, as the engine expects. A waitable timer or a timer thread would
// either change the message loop or post ticks that pile up while the
// program is busy.
//
// Started again after a rest, the timer's first tick comes when the tick
// of a timer that had run on since the stop would have come: 0 to 10 ms
// after the key that starts it, as every tick fell before the timer rested,
// not one whole period later, which is the shortest a window timer gives
// (USER_TIMER_MINIMUM). A one-shot timer of the thread pool posts that one
// tick; the window timer starts at it. The chord that starts the timer is
// timed as it was while the timer ran all the time.
void PlatStartTimer(uint32_t ms) {
  if (!hWndMain) return;
  if (!timerPeriodRaised && timeBeginPeriod(1) == TIMERR_NOERROR) timerPeriodRaised = true;
  KeepTimerResolution();
  periodMs = ms;
  const UINT first = UntilGridTick(ms);
  if (first < ms && CreateTimerQueueTimer(&firstTimer, nullptr, PostFirstTick, hWndMain, first, 0,
                                          WT_EXECUTEONLYONCE | WT_EXECUTEINTIMERTHREAD))
    return;
  firstTimer = nullptr;
  timerRunning = StartWindowTimer(ms);
}

bool Win32TimerMessage(WPARAM id) {
  if (id != kFirstTick) return true;
  // Posted by a one-shot that a stop has deleted since: no tick.
  if (!firstTimer) return false;
  // It has run (it posted this): deleted without waiting.
  DeleteTimerQueueTimer(nullptr, firstTimer, nullptr);
  firstTimer = nullptr;
  timerRunning = StartWindowTimer(periodMs);
  return true;
}

void PlatStopTimer() { Win32StopTimer(); }

void Win32StopTimer() {
  LARGE_INTEGER now;
  if ((timerRunning || firstTimer) && QueryPerformanceCounter(&now)) stoppedAt = now.QuadPart;
  // Waits for the one-shot's callback if it runs now; the tick it may have
  // posted is then not taken (Win32TimerMessage).
  if (firstTimer) DeleteTimerQueueTimer(nullptr, firstTimer, INVALID_HANDLE_VALUE);
  firstTimer = nullptr;
  if (timerRunning && hWndMain) KillTimer(hWndMain, kTickTimer);
  timerRunning = false;
  if (timerPeriodRaised) timeEndPeriod(1);
  timerPeriodRaised = false;
}

void PlatSleep(uint32_t ms) { SleepEx(ms, FALSE); }
