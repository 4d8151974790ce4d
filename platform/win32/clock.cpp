// The clock and the system's last-input time for the hook watchdog.
//
// The keyboard's own signal is raw input: a message-only window registered
// for keyboard raw input with RIDEV_INPUTSINK receives a WM_INPUT for every
// key event of the system, also while another application has the focus.
// Its posting time is the time of the key. Mouse movement does not move it,
// so a user working with the mouse never makes the watchdog reinstall the
// hook. Raw input is trusted only once it has delivered a key: until then
// (and where registration fails) the time comes from GetLastInputInfo,
// which counts mouse input and injected events too.
#include "platform/platform.h"
#include "platform/program.h"
#include "platform/win32/win32.h"

namespace {

constexpr const char* kRawClass = "VexawRawKeyboard";

bool rawTried = false;
bool rawSeen = false;
DWORD rawLastMs = 0;
HWND rawWindow = nullptr;

LRESULT CALLBACK RawInputProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INPUT) {
    // Registered for keyboards only: every WM_INPUT is a key event.
    rawLastMs = static_cast<DWORD>(GetMessageTime());
    rawSeen = true;
    // A key that no hook of the program saw starts the watchdog's checks.
    SystemKeyEvent();
  }
  // DefWindowProc also frees the raw input data of WM_INPUT.
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

void StartRawInput() {
  rawTried = true;
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA wc = {};
  wc.lpfnWndProc = RawInputProc;
  wc.hInstance = instance;
  wc.lpszClassName = kRawClass;
  if (!RegisterClassA(&wc)) return;
  rawWindow =
      CreateWindowExA(0, kRawClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
  if (!rawWindow) return;
  RAWINPUTDEVICE device = {};
  device.usUsagePage = 0x01;  // generic desktop controls
  device.usUsage = 0x06;      // keyboard
  device.dwFlags = RIDEV_INPUTSINK;
  device.hwndTarget = rawWindow;
  if (!RegisterRawInputDevices(&device, 1, sizeof device)) {
    DestroyWindow(rawWindow);
    rawWindow = nullptr;
  }
}

}  // namespace

uint32_t PlatNowMs() { return static_cast<uint32_t>(GetTickCount()); }

bool PlatLastSystemInputMs(uint32_t* ms) {
  // Started on first use, from the tick on the GUI thread that owns the
  // window, so that its messages arrive through the program's own loop.
  if (!rawTried) StartRawInput();
  if (rawSeen) {
    *ms = static_cast<uint32_t>(rawLastMs);
    return true;
  }
  LASTINPUTINFO info = {};
  info.cbSize = sizeof info;
  if (!GetLastInputInfo(&info)) return false;
  *ms = static_cast<uint32_t>(info.dwTime);
  return true;
}
