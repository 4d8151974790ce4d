// The low-level keyboard hook on Windows. Every key event of the system
// goes to the program's hook procedure (LowLevelKeyboardProc), which asks
// the next hook about the events it lets go on (CallNextHookEx).
#include "platform/platform.h"
#include "platform/program.h"
#include "platform/win32/win32.h"

namespace {

HHOOK hook = nullptr;
// The event the hook procedure is handling now, for CallNextHookEx.
KBDLLHOOKSTRUCT* hookEvent = nullptr;
// What the next hook answered about it.
LRESULT hookNextResult = 0;

// The system's low-level keyboard hook procedure: hands the hook code, the
// message and the event's virtual-key code, flags and extra information to
// the program's LowLevelKeyboardProc, whose answer it returns (nonzero
// swallows the event; for an event that goes on, the program has asked the
// next hook and passes its answer back).
LRESULT CALLBACK Win32KeyboardHook(int nCode, WPARAM wParam, LPARAM lParam) {
  KBDLLHOOKSTRUCT* event = reinterpret_cast<KBDLLHOOKSTRUCT*>(lParam);
  KBDLLHOOKSTRUCT* outer = hookEvent;  // the program injects keys from inside
  const LRESULT outerNext = hookNextResult;
  hookEvent = event;
  hookNextResult = 0;
  const uint32_t vk = event ? static_cast<uint32_t>(event->vkCode) : 0;
  const uint32_t flags = event ? static_cast<uint32_t>(event->flags) : 0;
  const uintptr_t extra = event ? static_cast<uintptr_t>(event->dwExtraInfo) : 0;
  const int32_t result =
      LowLevelKeyboardProc(nCode, static_cast<uint32_t>(wParam), vk, flags, extra);
  // The next hook's answer in full, where the program passed it on.
  const LRESULT answer = result == 1 ? 1 : hookNextResult;
  hookEvent = outer;
  hookNextResult = outerNext;
  return answer;
}

}  // namespace

bool PlatHookInstall() {
  if (hook) return true;
  hook = SetWindowsHookExA(WH_KEYBOARD_LL, Win32KeyboardHook, GetModuleHandleA(nullptr), 0);
  return hook != nullptr;
}

void PlatHookRemove() {
  if (hook) UnhookWindowsHookEx(hook);
  hook = nullptr;
}

int32_t PlatHookCallNext(int32_t code, uint32_t message, uint32_t vk) {
  KBDLLHOOKSTRUCT own = {};
  own.vkCode = vk;
  KBDLLHOOKSTRUCT* event = hookEvent ? hookEvent : &own;
  LRESULT r = CallNextHookEx(hook, code, message, reinterpret_cast<LPARAM>(event));
  hookNextResult = r;
  // The program reads a nonzero answer as swallowed.
  return r == 0 ? 0 : (r == 1 ? 1 : 2);
}
