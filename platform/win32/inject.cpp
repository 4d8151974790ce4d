// Injected input on Windows: the events of one output in one SendInput
// call, and the thread's keyboard state.
#include <cstring>

#include "platform/platform.h"
#include "platform/win32/win32.h"

// Fills a fixed stack array and sends it in parts of at most 512, in order: 1000 events go as 512,
// then 488. Other input can come between two parts, but not within one.
void PlatSendInput(const PlatInputEvent* events, size_t n) {
  if (!events || n == 0) return;
  constexpr size_t kRoom = 512;
  INPUT inputs[kRoom];
  while (n > 0) {
    const size_t part = n < kRoom ? n : kRoom;
    for (size_t i = 0; i < part; ++i) {
      const PlatInputEvent& e = events[i];
      INPUT& in = inputs[i];
      in = INPUT{};
      if (e.mouse) {
        in.type = INPUT_MOUSE;
        in.mi.dx = e.dx;
        in.mi.dy = e.dy;
        in.mi.mouseData = static_cast<DWORD>(e.data);
        in.mi.dwFlags = e.flags;
        in.mi.dwExtraInfo = static_cast<ULONG_PTR>(e.extra);
      } else {
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = e.vk;
        in.ki.wScan = e.scan;
        in.ki.dwFlags = e.flags;
        in.ki.dwExtraInfo = static_cast<ULONG_PTR>(e.extra);
      }
    }
    SendInput(static_cast<UINT>(part), inputs, sizeof(INPUT));
    events += part;
    n -= part;
  }
}

void PlatGetKeyboardState(uint8_t state[256]) {
  // On failure every key reads as up and every toggle as off.
  if (!GetKeyboardState(state)) std::memset(state, 0, 256);
}

// The top bit means down now, whatever messages the thread has yet to read, unlike
// PlatGetKeyboardState.
bool PlatKeyHeld(uint8_t vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }
