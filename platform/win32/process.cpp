// The program as a process, on Windows: its command line, its own file and
// version, the documents beside it, and one running program per user.
//
// The first program of a user makes a small named shared memory block,
// "Local\vexaw-running-SID": Local names are per sign-in session, and the
// user's security id in the name keeps two users of one session apart too
// (neither may open the other's block). The program writes its main
// window's handle into it as soon as the window exists. A second start finds
// the block, lets the running program take the foreground, posts its window
// the registered message "vexaw-another-start" and ends. The block goes
// when the program that made it ends.
#include "platform/platform.h"
#include "platform/win32/win32.h"

// after windows.h, which they build on
#include <sddl.h>
#include <shellapi.h>
#include <winver.h>

#include <cstdio>
#include <cstring>

namespace {

// What the block holds. Handles of windows have 32 significant bits, also
// in a 64-bit program, so a 32-bit and a 64-bit vexaw find each other.
struct RunningPlace {
  volatile LONG window;   // the main window, 0 before it exists and after it is gone
  volatile LONG process;  // the program's process id
};

HANDLE placeHandle = nullptr;  // held open while the program runs
UINT anotherStartMessage = 0;
RunningPlace* place = nullptr;

// How long a second start waits for the running program's window, which
// is made a moment after the block (the first start may be just there).
constexpr DWORD kWaitForWindowMs = 5000;
constexpr DWORD kPollMs = 50;

// The name of the user's block. False when the user cannot be told.
bool PlaceName(char* out, size_t cap) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
  alignas(8) unsigned char buf[256];
  DWORD size = 0;
  const bool got = GetTokenInformation(token, TokenUser, buf, sizeof buf, &size) != FALSE;
  CloseHandle(token);
  if (!got) return false;
  char* sid = nullptr;
  if (!ConvertSidToStringSidA(reinterpret_cast<TOKEN_USER*>(buf)->User.Sid, &sid)) return false;
  const int n = std::snprintf(out, cap, "Local\\vexaw-running-%s", sid);
  LocalFree(sid);
  return n > 0 && static_cast<size_t>(n) < cap;
}

// A window of this program's class: a handle left in the block may have
// been given to another window since.
bool IsProgramWindow(HWND w) {
  char name[64] = "";
  return w && IsWindow(w) && GetClassNameA(w, name, sizeof name) > 0 &&
         std::strcmp(name, kMainWindowClass) == 0;
}

}  // namespace

UINT Win32AnotherStartMessage() {
  if (anotherStartMessage == 0) anotherStartMessage = RegisterWindowMessageA("vexaw-another-start");
  return anotherStartMessage;
}

void Win32InstanceWindow(HWND window) {
  if (!place) return;
  InterlockedExchange(&place->process, static_cast<LONG>(GetCurrentProcessId()));
  InterlockedExchange(&place->window, static_cast<LONG>(reinterpret_cast<LONG_PTR>(window)));
}

bool PlatClaimInstance() {
  char name[200];
  if (!PlaceName(name, sizeof name)) return true;
  const DWORD start = GetTickCount();
  for (;;) {
    HANDLE h = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                  sizeof(RunningPlace), name);
    if (!h) return true;  // no block to be had: run without one
    const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
    auto* view = static_cast<RunningPlace*>(
        MapViewOfFile(h, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(RunningPlace)));
    if (!view) {
      CloseHandle(h);
      return true;
    }
    if (!existed) {
      // Ours, for as long as the program runs.
      placeHandle = h;
      place = view;
      return true;
    }
    HWND window = reinterpret_cast<HWND>(static_cast<LONG_PTR>(view->window));
    const DWORD process = static_cast<DWORD>(view->process);
    UnmapViewOfFile(view);
    CloseHandle(h);
    if (IsProgramWindow(window)) {
      // This process was started by the user and may give the foreground on.
      AllowSetForegroundWindow(process);
      PostMessageA(window, Win32AnotherStartMessage(), 0, 0);
      return false;
    }
    // The running program has no window yet (it is starting) or any more
    // (it is ending, and its block goes with it): look again.
    if (GetTickCount() - start >= kWaitForWindowMs) {
      MessageBoxA(nullptr, "vexaw is running already, but its window cannot be found.", "vexaw",
                  MB_OK | MB_ICONINFORMATION);
      return false;
    }
    Sleep(kPollMs);
  }
}

const char* PlatCommandLine() {
  // The program's own name comes first, in quotes when it has blanks.
  const char* p = GetCommandLineA();
  if (!p) return "";
  if (*p == '"') {
    ++p;
    while (*p && *p != '"') ++p;
    if (*p == '"') ++p;
  } else {
    while (*p && *p != ' ' && *p != '\t') ++p;
  }
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

void PlatProgramFile(char* out, size_t cap) {
  if (!out || cap == 0) return;
  const DWORD n = GetModuleFileNameA(nullptr, out, static_cast<DWORD>(cap));
  if (n == 0 || n >= cap) out[0] = '\0';
}

void PlatProgramVersion(char* out, size_t cap) {
  if (!out || cap == 0) return;
  out[0] = '\0';
  HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(VS_VERSION_INFO), MAKEINTRESOURCEA(16));
  HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
  const void* data = loaded ? LockResource(loaded) : nullptr;
  const DWORD size = found ? SizeofResource(nullptr, found) : 0;
  if (!data || size == 0 || size > 16384) return;
  // VerQueryValue may write into the block: it reads a copy.
  static unsigned char copy[16384];
  std::memcpy(copy, data, size);
  char* text = nullptr;
  UINT length = 0;
  if (VerQueryValueA(copy, "\\StringFileInfo\\040904E4\\FileVersion",
                     reinterpret_cast<void**>(&text), &length) &&
      text && length > 0)
    std::snprintf(out, cap, "%s", text);
}

int32_t PlatOpenProgramDocument(const char* name, char* where, size_t cap) {
  char path[MAX_PATH];
  PlatProgramFile(path, sizeof path);
  char* slash = std::strrchr(path, '\\');
  if (slash) slash[1] = '\0';
  const size_t folder = std::strlen(path);
  std::snprintf(path + folder, sizeof path - folder, "%s", name ? name : "");
  if (where && cap > 0) std::snprintf(where, cap, "%s", path);
  const DWORD attributes = GetFileAttributesA(path);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return kDocumentMissing;
  // ShellExecute answers above 32 when it started a program for the file.
  const HINSTANCE done = ShellExecuteA(hWndMain, "open", path, nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(done) > 32 ? kDocumentOpened : kDocumentNotOpened;
}
