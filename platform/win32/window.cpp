// The main window's services on Windows other than its controls: message
// boxes, closing and destroying the window, the quit message, and the
// priority of the process.
#include "platform/platform.h"
#include "platform/win32/win32.h"

HANDLE hProcess = nullptr;
BOOL gStat = FALSE;

void PlatMessageBox(const char* text, const char* caption, uint32_t style, bool owned) {
  MessageBoxA(owned ? hWndMain : nullptr, text, caption, style);
}

void PlatSetHighPriority(bool high) {
  hProcess = GetCurrentProcess();
  gStat = SetPriorityClass(hProcess, high ? HIGH_PRIORITY_CLASS : NORMAL_PRIORITY_CLASS);
}

void PlatPostClose() {
  if (hWndMain) PostMessageA(hWndMain, WM_CLOSE, 0, 0);
}

void PlatDestroyWindow() {
  if (hWndMain) DestroyWindow(hWndMain);
}

void PlatPostQuit(int32_t code) { PostQuitMessage(code); }
