// The system services of platform.h on Windows: injected input, the
// low-level keyboard hook, the main window's controls and pictures, the tick
// timer and the serial port.
#include <cstdio>
#include <cstring>

#include "input/input.h"
#include "platform/platform.h"
#include "platform/win32/win32.h"

#include <fcntl.h>
#include <io.h>
#include <mmsystem.h>

HBITMAP hbmVexa = nullptr, hbmVexaA = nullptr, hbmVexaCtr = nullptr, hbmVexaNum = nullptr,
        hbmVexaSym = nullptr, hbmVexaInfo = nullptr, hbmVexaMouse = nullptr;
BITMAP bm = {};
HANDLE hProcess = nullptr;
BOOL gStat = FALSE;
HDC gPaintDC = nullptr;

namespace {

constexpr UINT_PTR kTickTimer = 1;

HHOOK gHook = nullptr;
// The event the hook procedure is handling now, for CallNextHookEx.
KBDLLHOOKSTRUCT* gHookEvent = nullptr;
// What the next hook answered about it.
LRESULT gHookNextResult = 0;

bool gTimerRunning = false;
bool gTimerPeriodRaised = false;

HANDLE hCom = INVALID_HANDLE_VALUE;
DCB dcb = {};
bool gDcbRead = false;

// The system's low-level keyboard hook procedure: hands the hook code, the
// message and the event's virtual-key code, flags and extra information to
// the program's LowLevelKeyboardProc, whose answer it returns (nonzero
// swallows the event; for an event that goes on, the program has asked the
// next hook and passes its answer back).
LRESULT CALLBACK Win32KeyboardHook(int nCode, WPARAM wParam, LPARAM lParam) {
  KBDLLHOOKSTRUCT* event = reinterpret_cast<KBDLLHOOKSTRUCT*>(lParam);
  KBDLLHOOKSTRUCT* outer = gHookEvent;  // the program injects keys from inside
  const LRESULT outerNext = gHookNextResult;
  gHookEvent = event;
  gHookNextResult = 0;
  const uint32_t vk = event ? static_cast<uint32_t>(event->vkCode) : 0;
  const uint32_t flags = event ? static_cast<uint32_t>(event->flags) : 0;
  const uintptr_t extra = event ? static_cast<uintptr_t>(event->dwExtraInfo) : 0;
  const int32_t result =
      LowLevelKeyboardProc(nCode, static_cast<uint32_t>(wParam), vk, flags, extra);
  // The next hook's answer in full, where the program passed it on.
  const LRESULT answer = result == 1 ? 1 : gHookNextResult;
  gHookEvent = outer;
  gHookNextResult = outerNext;
  return answer;
}

// The picture of one resource number, or null.
HBITMAP* PictureSlot(int32_t resource) {
  switch (resource) {
    case IDB_VEXA: return &hbmVexa;
    case IDB_VEXA_A: return &hbmVexaA;
    case IDB_VEXA_CTR: return &hbmVexaCtr;
    case IDB_VEXA_NUM: return &hbmVexaNum;
    case IDB_VEXA_SYM: return &hbmVexaSym;
    case IDB_VEXA_INFO: return &hbmVexaInfo;
    case IDB_VEXA_MOUSE: return &hbmVexaMouse;
    default: return nullptr;
  }
}

// Keeps the toolbar and the status bar out of a picture copy: the main
// window does not clip its children, and the picture reaches into the
// status bar of a window of the built-in size. The edit boxes are painted
// over, as a chart asked for by a command is to be seen at once; a box
// shows itself again when it next repaints.
void ExcludeBars(HDC dc) {
  HWND bars[2] = {hWndToolBar, hWndStatusBar};
  for (HWND bar : bars) {
    if (!bar || !IsWindowVisible(bar)) continue;
    RECT r;
    GetWindowRect(bar, &r);
    MapWindowPoints(HWND_DESKTOP, hWndMain, reinterpret_cast<POINT*>(&r), 2);
    ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
  }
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

// ------------------------------------------------------------ input out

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
  if (!GetKeyboardState(state)) std::memset(state, 0, 256);
}

// ------------------------------------------------------------------ hook

bool PlatHookInstall() {
  if (gHook) return true;
  gHook = SetWindowsHookExA(WH_KEYBOARD_LL, Win32KeyboardHook, GetModuleHandleA(nullptr), 0);
  return gHook != nullptr;
}

void PlatHookRemove() {
  if (gHook) UnhookWindowsHookEx(gHook);
  gHook = nullptr;
}

int32_t PlatHookCallNext(int32_t code, uint32_t message, uint32_t vk) {
  KBDLLHOOKSTRUCT own = {};
  own.vkCode = vk;
  KBDLLHOOKSTRUCT* event = gHookEvent ? gHookEvent : &own;
  LRESULT r = CallNextHookEx(gHook, code, message, reinterpret_cast<LPARAM>(event));
  gHookNextResult = r;
  // The program reads a nonzero answer as swallowed.
  return r == 0 ? 0 : (r == 1 ? 1 : 2);
}

// ---------------------------------------------------------------- window

void PlatStatusText(int32_t part, const char* text) {
  if (!hWndStatusBar) return;
  SendMessageA(hWndStatusBar, SB_SETTEXTA, static_cast<WPARAM>(part),
               reinterpret_cast<LPARAM>(text ? text : ""));
}

void PlatMessageBox(const char* text, const char* caption, uint32_t style, bool owned) {
  MessageBoxA(owned ? hWndMain : nullptr, text, caption, style);
}

void PlatSleep(uint32_t ms) { SleepEx(ms, FALSE); }

void PlatSetHighPriority(bool high) {
  hProcess = GetCurrentProcess();
  gStat = SetPriorityClass(hProcess, high ? HIGH_PRIORITY_CLASS : NORMAL_PRIORITY_CLASS);
}

namespace {

bool CreateEditBox(int x, int y, int w, int h, const char* text) {
  HWND box = CreateWindowExA(0, "EDIT", text, WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL,
                             x, y, w, h, hWndMain, reinterpret_cast<HMENU>(IDC_EDITBOX), hInstBmp,
                             nullptr);
  if (!box) return false;
  hWndEditBox = box;
  return true;
}

}  // namespace

bool PlatCreateSmallEditBox(const char* text) { return CreateEditBox(38, 54, 112, 60, text); }

bool PlatCreateLargeEditBox(const char* text) {
  if (!CreateEditBox(0, 32, 344, 130, text)) return false;
  // the newer box lies on top of the older ones
  SetWindowPos(hWndEditBox, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  return true;
}

bool PlatCreateStatusBar() {
  HWND bar = CreateWindowExA(0, STATUSCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP,
                             0, 0, 0, 0, hWndMain, reinterpret_cast<HMENU>(IDC_STATUSBAR),
                             hInstBmp, nullptr);
  if (!bar) return false;
  hWndStatusBar = bar;
  int edges[3] = {100, 200, -1};
  SendMessageA(bar, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(edges));
  ShowWindow(bar, SW_SHOW);
  return true;
}

bool PlatCreateToolBar() {
  HWND bar = CreateWindowExA(0, TOOLBARCLASSNAMEA, nullptr, WS_CHILD, 0, 0, 0, 0, hWndMain,
                             reinterpret_cast<HMENU>(IDC_TOOLBAR), hInstBmp, nullptr);
  if (!bar) return false;
  hWndToolBar = bar;
  SendMessageA(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageA(bar, TB_SETBITMAPSIZE, 0, MAKELONG(20, 20));
  TBADDBITMAP strip = {hInstBmp, IDB_TOOLSTRIP};
  SendMessageA(bar, TB_ADDBITMAP, 22, reinterpret_cast<LPARAM>(&strip));
  // ten buttons, image k sending command 1081 + k, with a separator between
  // each two
  TBBUTTON buttons[19] = {};
  for (int k = 1; k <= 10; ++k) {
    TBBUTTON& b = buttons[(k - 1) * 2];
    b.iBitmap = k;
    b.idCommand = IDB_TOOLSTRIP + k;
    b.fsState = TBSTATE_ENABLED;
    b.fsStyle = TBSTYLE_BUTTON;
    if (k < 10) {
      TBBUTTON& s = buttons[(k - 1) * 2 + 1];
      s.fsStyle = TBSTYLE_SEP;
    }
  }
  SendMessageA(bar, TB_ADDBUTTONSA, 19, reinterpret_cast<LPARAM>(buttons));
  ShowWindow(bar, SW_SHOW);
  return true;
}

bool PlatLoadPicture(int32_t resource) {
  HBITMAP* slot = PictureSlot(resource);
  if (!slot) return false;
  HBITMAP picture = LoadBitmapA(hInstBmp, MAKEINTRESOURCEA(resource));
  if (!picture) return false;
  if (*slot) DeleteObject(*slot);
  *slot = picture;
  if (resource == IDB_VEXA) GetObjectA(picture, sizeof bm, &bm);
  return true;
}

void PlatPaintPicture(int32_t resource) {
  HBITMAP* slot = PictureSlot(resource);
  if (!slot || !*slot || !hWndMain) return;
  HDC target = gPaintDC;
  const bool own = target == nullptr;
  if (own) target = GetDC(hWndMain);
  if (!target) return;
  const int saved = SaveDC(target);
  ExcludeBars(target);
  HDC memory = CreateCompatibleDC(target);
  if (memory) {
    HGDIOBJ old = SelectObject(memory, *slot);
    BitBlt(target, 0, 30, bm.bmWidth, bm.bmHeight, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
  }
  RestoreDC(target, saved);
  if (own) ReleaseDC(hWndMain, target);
}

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
void PlatStartTimer(uint32_t ms) {
  if (!hWndMain) return;
  if (!gTimerPeriodRaised && timeBeginPeriod(1) == TIMERR_NOERROR) gTimerPeriodRaised = true;
  KeepTimerResolution();
  gTimerRunning = StartWindowTimer(ms);
}

void Win32StopTimer() {
  if (gTimerRunning && hWndMain) KillTimer(hWndMain, kTickTimer);
  gTimerRunning = false;
  if (gTimerPeriodRaised) timeEndPeriod(1);
  gTimerPeriodRaised = false;
}

void PlatPostClose() {
  if (hWndMain) PostMessageA(hWndMain, WM_CLOSE, 0, 0);
}

void PlatDestroyWindow() {
  Win32DeleteDevicePicture();
  if (hWndMain) DestroyWindow(hWndMain);
}

void PlatPostQuit(int32_t code) { PostQuitMessage(code); }

void Win32DeleteDevicePicture() {
  if (hbmVexa) DeleteObject(hbmVexa);
  hbmVexa = nullptr;
}

void Win32DeletePictures() {
  HBITMAP* all[] = {&hbmVexa, &hbmVexaA, &hbmVexaCtr, &hbmVexaNum, &hbmVexaSym, &hbmVexaInfo,
                    &hbmVexaMouse};
  for (HBITMAP* p : all) {
    if (*p) DeleteObject(*p);
    *p = nullptr;
  }
}

// ---------------------------------------------------------------- serial

bool PlatSerialOpen(const char* device) {
  PlatSerialClose();
  if (!device || !*device) return false;
  // "COM10" and above open only through the device namespace; the short
  // names work there as well.
  char path[64];
  const bool prefixed = std::strncmp(device, "\\\\.\\", 4) == 0;
  int n = std::snprintf(path, sizeof path, "%s%s", prefixed ? "" : "\\\\.\\", device);
  if (n < 0 || n >= static_cast<int>(sizeof path)) return false;
  HANDLE h = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  hCom = h;
  gDcbRead = false;
  return true;
}

bool PlatSerialIsOpen() { return hCom != INVALID_HANDLE_VALUE; }

bool PlatSerialGetState(PlatSerialSettings* settings) {
  if (hCom == INVALID_HANDLE_VALUE || !settings) return false;
  DCB now = {};
  now.DCBlength = sizeof now;
  if (!GetCommState(hCom, &now)) return false;
  dcb = now;
  gDcbRead = true;
  settings->baudRate = dcb.BaudRate;
  settings->byteSize = dcb.ByteSize;
  settings->parity = dcb.Parity;
  settings->stopBits = dcb.StopBits;
  settings->fBinary = static_cast<uint8_t>(dcb.fBinary);
  settings->fDtrControl = static_cast<uint8_t>(dcb.fDtrControl);
  settings->fRtsControl = static_cast<uint8_t>(dcb.fRtsControl);
  return true;
}

bool PlatSerialSetState(const PlatSerialSettings& settings) {
  if (hCom == INVALID_HANDLE_VALUE) return false;
  // every field the program does not name keeps the value the port reported
  if (!gDcbRead) {
    PlatSerialSettings ignored;
    if (!PlatSerialGetState(&ignored)) return false;
  }
  DCB next = dcb;
  next.BaudRate = settings.baudRate;
  next.ByteSize = settings.byteSize;
  next.Parity = settings.parity;
  next.StopBits = settings.stopBits;
  next.fBinary = settings.fBinary ? 1 : 0;
  next.fDtrControl = settings.fDtrControl & 3;
  next.fRtsControl = settings.fRtsControl & 3;
  if (!SetCommState(hCom, &next)) return false;
  dcb = next;
  return true;
}

bool PlatSerialSetTimeouts(const PlatSerialTimeouts& t) {
  if (hCom == INVALID_HANDLE_VALUE) return false;
  COMMTIMEOUTS ct = {};
  ct.ReadIntervalTimeout = t.readInterval;
  ct.ReadTotalTimeoutMultiplier = t.readTotalMultiplier;
  ct.ReadTotalTimeoutConstant = t.readTotalConstant;
  ct.WriteTotalTimeoutMultiplier = t.writeTotalMultiplier;
  ct.WriteTotalTimeoutConstant = t.writeTotalConstant;
  return SetCommTimeouts(hCom, &ct) != 0;
}

bool PlatSerialQueueStatus(uint32_t* waiting) {
  if (hCom == INVALID_HANDLE_VALUE || !waiting) return false;
  DWORD errors = 0;
  COMSTAT stat = {};
  if (!ClearCommError(hCom, &errors, &stat)) return false;
  *waiting = stat.cbInQue;
  return true;
}

bool PlatSerialReadByte(uint8_t* byte) {
  if (hCom == INVALID_HANDLE_VALUE || !byte) return false;
  uint8_t b = 0;
  DWORD got = 0;
  // a read that times out without a byte is a failure too: there is nothing
  // to hand on
  if (!ReadFile(hCom, &b, 1, &got, nullptr) || got != 1) return false;
  *byte = b;
  return true;
}

void PlatSerialClose() {
  if (hCom != INVALID_HANDLE_VALUE) CloseHandle(hCom);
  hCom = INVALID_HANDLE_VALUE;
  gDcbRead = false;
}

// ----------------------------------------------------------------- files

namespace {

// A stream on a file handle: text or binary, for writing or for update.
std::FILE* StreamOf(HANDLE h, bool text, bool update) {
  if (h == INVALID_HANDLE_VALUE) return nullptr;
  const int mode = (update ? _O_RDWR : _O_WRONLY) | (text ? _O_TEXT : _O_BINARY);
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), mode);
  if (fd < 0) {
    CloseHandle(h);
    return nullptr;
  }
  std::FILE* f = _fdopen(fd, update ? (text ? "r+" : "r+b") : (text ? "w" : "wb"));
  if (!f) _close(fd);
  return f;
}

}  // namespace

std::FILE* PlatCreateNewFile(const char* path, bool text) {
  // CREATE_NEW fails on any existing name, a link included.
  HANDLE h = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
  return StreamOf(h, text, false);
}

bool PlatRemoveFileNoLink(const char* path) {
  // DeleteFile removes a Windows link itself, but under Wine it removes the
  // file that a Unix link points to and keeps the link. Moving a new file
  // of the program's own over the name replaces the name itself on both,
  // and that file can then be deleted.
  char spare[MAX_PATH + 16];
  const int n = std::snprintf(spare, sizeof spare, "%s.%lu", path,
                              static_cast<unsigned long>(GetCurrentProcessId()));
  if (n < 0 || static_cast<size_t>(n) >= sizeof spare) return false;
  HANDLE h = CreateFileA(spare, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  CloseHandle(h);
  if (!MoveFileExA(spare, path, MOVEFILE_REPLACE_EXISTING)) {
    DeleteFileA(spare);
    return GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES;
  }
  return DeleteFileA(path) != 0;
}

std::FILE* PlatOpenFileNoLink(const char* path, bool text) {
  // The name itself is opened, not what a link points to; a link, a
  // directory or a device is refused. Wine shows a Unix link as the file
  // it points to: the file opened must then be found under the name asked
  // for.
  HANDLE h = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                         OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) return nullptr;
  BY_HANDLE_FILE_INFORMATION info;
  char final[MAX_PATH * 2], full[MAX_PATH * 2];
  const DWORD finalLength = GetFinalPathNameByHandleA(h, final, sizeof final, FILE_NAME_NORMALIZED);
  const DWORD fullLength = GetFullPathNameA(path, sizeof full, full, nullptr);
  const char* named = final;
  if (std::strncmp(named, "\\\\?\\", 4) == 0) named += 4;
  const bool same = finalLength > 0 && finalLength < sizeof final && fullLength > 0 &&
                    fullLength < sizeof full && lstrcmpiA(named, full) == 0;
  if (!same || !GetFileInformationByHandle(h, &info) || GetFileType(h) != FILE_TYPE_DISK ||
      (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY))) {
    CloseHandle(h);
    return nullptr;
  }
  return StreamOf(h, text, true);
}

bool PlatTruncateFile(std::FILE* f, long length) {
  return f && length >= 0 && std::fflush(f) == 0 && _chsize(_fileno(f), length) == 0;
}

bool PlatReplaceFile(const char* from, const char* to) {
  if (!from || !to) return false;
  return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
