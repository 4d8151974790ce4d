// The focused program on Windows: a WinEvent hook on the change of the
// foreground window (EVENT_SYSTEM_FOREGROUND, out of context, so it runs in
// this thread's message loop), and, for systems that send no such event
// (Wine sends none), a look at the foreground window's handle ten times a
// second. Only when the foreground window changed is its process asked for
// its executable's name; no key event asks anything. And the programs with
// a window on the screen, for the user to choose from.
#include "platform/platform.h"
#include "platform/program.h"
#include "platform/win32/win32.h"

#include <cstring>
#include <cwchar>

namespace {

HWINEVENTHOOK foregroundHook = nullptr;
UINT_PTR lookTimer = 0;
bool watching = false;
HWND lastForeground = nullptr;
DWORD ownProcess = 0;
constexpr UINT kLookMs = 100;

// The executable's name of a window's process, in the program's code page;
// "" when it cannot be told (a process of another user, a window gone).
void ProgramOf(HWND window, char* out, size_t cap) {
  out[0] = '\0';
  DWORD pid = 0;
  if (!window || !GetWindowThreadProcessId(window, &pid) || pid == 0) return;
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!process) return;
  wchar_t path[MAX_PATH];
  DWORD size = MAX_PATH;
  const BOOL got = QueryFullProcessImageNameW(process, 0, path, &size);
  CloseHandle(process);
  if (!got) return;
  const wchar_t* base = path;
  for (const wchar_t* p = path; *p; ++p)
    if (*p == L'\\' || *p == L'/') base = p + 1;
  if (WideCharToMultiByte(1252, 0, base, -1, out, static_cast<int>(cap), "?", nullptr) == 0)
    out[0] = '\0';
}

void Tell(HWND window) {
  lastForeground = window;
  char name[MAX_PATH];
  ProgramOf(window, name, sizeof name);
  ShellFocusedProgram(name);
}

void CALLBACK ForegroundChanged(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG, DWORD,
                                DWORD) {
  if (event == EVENT_SYSTEM_FOREGROUND && object == OBJID_WINDOW && watching) Tell(window);
}

void CALLBACK LookAtForeground(HWND, UINT, UINT_PTR, DWORD) {
  if (!watching) return;
  HWND now = GetForegroundWindow();
  if (now != lastForeground) Tell(now);
}

struct Running {
  char (*names)[64];
  int32_t cap;
  int32_t n;
};

BOOL CALLBACK AddRunning(HWND window, LPARAM data) {
  Running& r = *reinterpret_cast<Running*>(data);
  if (r.n >= r.cap) return FALSE;
  if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER) || GetWindowTextLengthW(window) == 0)
    return TRUE;
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (pid == ownProcess) return TRUE;
  char name[MAX_PATH];
  ProgramOf(window, name, sizeof name);
  if (!name[0] || std::strlen(name) >= 64) return TRUE;
  for (int32_t i = 0; i < r.n; ++i)
    if (lstrcmpiA(r.names[i], name) == 0) return TRUE;
  lstrcpynA(r.names[r.n++], name, 64);
  return TRUE;
}

}  // namespace

void PlatWatchFocusedProgram(bool on) {
  if (on == watching) return;
  watching = on;
  if (!on) {
    if (foregroundHook) UnhookWinEvent(foregroundHook);
    if (lookTimer) KillTimer(nullptr, lookTimer);
    foregroundHook = nullptr;
    lookTimer = 0;
    lastForeground = nullptr;
    return;
  }
  foregroundHook = SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr,
                                   ForegroundChanged, 0, 0, WINEVENT_OUTOFCONTEXT);
  lookTimer = SetTimer(nullptr, 0, kLookMs, LookAtForeground);
  Tell(GetForegroundWindow());
}

int32_t PlatRunningPrograms(char (*names)[64], int32_t cap) {
  ownProcess = GetCurrentProcessId();
  Running r{names, cap, 0};
  EnumWindows(AddRunning, reinterpret_cast<LPARAM>(&r));
  return r.n;
}
