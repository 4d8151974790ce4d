// vexaprobe: looks at the running vexaw window from another process under
// the same Wine server, the way a user would see it, and plays the menu.
//
//   vexaprobe wait SECS          wait until the main window exists
//   vexaprobe gone SECS          wait until it has gone
//   vexaprobe text               text of the newest edit box (escaped)
//   vexaprobe edits              number of edit boxes (id 1100)
//   vexaprobe editpos            screen point inside the newest edit box
//   vexaprobe editlist           one line per edit box (id 1100): "shown" or
//                                "hidden", its size "WxH", the screen point of
//                                its middle "X Y", then its text (escaped)
//   vexaprobe tips               the texts of every tooltip control's tools,
//                                one a line (escaped): the notification-area
//                                icons' tooltips are among them
//   vexaprobe popup SECS         wait for an open popup menu, print its screen
//                                rectangle "left top right bottom"
//   vexaprobe clear              empty the newest edit box
//   vexaprobe status N           text of status-bar part N (escaped)
//   vexaprobe command ID         post WM_COMMAND ID to the main window
//   vexaprobe close              post WM_CLOSE to the main window
//   vexaprobe box CAPTION SECS   wait for a message box, print its text
//   vexaprobe dismiss CAPTION    press OK on the message box
//   vexaprobe boxes              list the open message boxes
//   vexaprobe windows            list the top-level windows
//   vexaprobe cursor             pointer position "x y"
//   vexaprobe setcursor X Y      move the pointer
//   vexaprobe noaccel            turn pointer acceleration off, saved
//   vexaprobe slowoutput MS SECS hold each injected key event (vexaw's) MS ms
//                                in a keyboard hook of its own, for SECS s
//                                (files "hooked", "output" and "ended" in the
//                                working directory say when it is ready, when
//                                the first such event came and when none came
//                                for 50 ms after one)
//   vexaprobe hold FILE STOP     open FILE sharing it with no one (as an
//                                editor may), print "held", and keep it so
//                                until a file STOP is there (60 s at most)
//   vexaprobe keytimes SECS FILE a window of its own, "vexaprobe keys", with an
//                                edit box that has the focus, and a keyboard
//                                hook installed after vexaw's, so it sees each
//                                event first; for SECS s (or until a file
//                                "stop" appears in the working directory)
//                                notes the time of each key event and of each
//                                character that arrives in the box, and then
//                                writes one line each to FILE: "down T VK",
//                                "up T VK" (the X server's keys), "inj T VK",
//                                "injup T VK" (injected, vexaw's), "char T
//                                CODE" (UTF-16), T in µs
//                                of the performance counter; touches "hooked"
//                                when it is ready
//
// and, for the release checks, about files rather than the window:
//   vexaprobe folder NAME        a folder of the user: appdata, localappdata,
//                                programs (Start menu), startup
//   vexaprobe shortcut LNK       the shortcut's "target=", "dir=" (working
//                                folder) and "args=" lines, as Windows reads it
//   vexaprobe version EXE        "file=" and "product=" version numbers, then
//                                the "FileVersion=" and "ProductVersion=" texts
//   vexaprobe manifest EXE       the application manifest built into EXE
//   vexaprobe place              the main window's frame on the screen and its
//                                client area: "X Y WIDTH HEIGHT CW CH"
//   vexaprobe memory             the main window's process: "working=KB
//                                peak=KB commit=KB" (commit: private bytes)
//   vexaprobe time ID1 ID2 N     send WM_COMMAND ID1, ID2, ID1, ... N times to
//                                the main window, each waited for; print the
//                                median and the least time of one, in µs
//   vexaprobe apptext TITLE      text of the edit control of another program's
//                                window titled TITLE (escaped), e.g. Notepad's
//
// and for vexaw's learning windows (the lookup, the practice window, the
// hint line), found by their title:
//   vexaprobe learn TITLE        what its panel shows: the panel's window text,
//                                as the program writes it (escaped)
//   vexaprobe learnedit TITLE    text of its edit box (escaped)
//   vexaprobe learnlist TITLE    the entry chosen in its list (escaped)
//   vexaprobe learnlistn TITLE N the entry chosen in its list N (from 1, in
//                                the window's order: the Quickword editor's
//                                languages, pairs, own words)
//   vexaprobe learnbutton TITLE LABEL  clicks its button LABEL
//   vexaprobe learnfocus TITLE   the control of it that has the keyboard
//                                focus: its class and text ("Button Save"),
//                                "window" for the window itself
//   vexaprobe learnpos TITLE     screen point inside its edit box
//   vexaprobe learnsize TITLE    its frame's size "W H"; with an edit box,
//                                then that box's height and how wide its
//                                font sets its text but the last character
//                                (from the box's own character positions)
//   vexaprobe foreground         title of the window that has the keyboard
//                                focus's top-level window (escaped)
//
// Texts are printed on one line as UTF-8 with \r \n \t \\ and \xNN escapes,
// so that the shell can compare them exactly; folder, shortcut, version and
// manifest print plain UTF-8 lines. Exit code 0 on success, 1 when the thing
// looked for is not there, 2 on a usage error.
#include <windows.h>

#include <commctrl.h>
#include <fcntl.h>
#include <io.h>
#include <psapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

const char kTitle[] = "VEXA Monitor/Driver v.0.71";
const int kEditId = 1100;
const int kStatusId = 1090;
const UINT kTimeoutMs = 3000;

void PrintEscaped(const wchar_t* w) {
  char utf8[8192];
  int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, utf8, sizeof utf8, nullptr, nullptr);
  if (n <= 0) utf8[0] = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8); *p; ++p) {
    switch (*p) {
      case '\r': fputs("\\r", stdout); break;
      case '\n': fputs("\\n", stdout); break;
      case '\t': fputs("\\t", stdout); break;
      case '\\': fputs("\\\\", stdout); break;
      default:
        if (*p < 0x20 || *p == 0x7f)
          printf("\\x%02x", *p);
        else
          fputc(*p, stdout);
    }
  }
  fputc('\n', stdout);
}

HWND MainWindow() { return FindWindowA(nullptr, kTitle); }

// A child of a learning window by its class.
HWND LearnChild(const char* title, const char* cls) {
  HWND top = FindWindowA(nullptr, title);
  HWND child = top ? FindWindowExA(top, nullptr, cls, nullptr) : nullptr;
  if (!child) fprintf(stderr, "vexaprobe: no window \"%s\" with a %s\n", title, cls);
  return child;
}

// The edit box created last: children are listed in the order of their
// creation, so this is the last one with the edit-box id.
HWND NewestEdit(HWND main, int* count) {
  HWND found = nullptr;
  int n = 0;
  for (HWND c = GetWindow(main, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    char cls[64] = "";
    GetClassNameA(c, cls, sizeof cls);
    if (GetDlgCtrlID(c) == kEditId && lstrcmpiA(cls, "Edit") == 0) {
      found = c;
      ++n;
    }
  }
  if (count) *count = n;
  return found;
}

HWND NeedMain() {
  HWND w = MainWindow();
  if (!w) {
    fprintf(stderr, "vexaprobe: no window titled \"%s\"\n", kTitle);
    exit(1);
  }
  return w;
}

HWND NeedEdit(HWND main) {
  HWND e = NewestEdit(main, nullptr);
  if (!e) {
    fprintf(stderr, "vexaprobe: the window has no edit box\n");
    exit(1);
  }
  return e;
}

bool WindowText(HWND w, wchar_t* buf, int size) {
  DWORD_PTR len = 0;
  buf[0] = 0;
  // WM_GETTEXT is carried across processes by the system.
  return SendMessageTimeoutW(w, WM_GETTEXT, size, reinterpret_cast<LPARAM>(buf), SMTO_ABORTIFHUNG,
                             kTimeoutMs, &len) != 0;
}

// The process that owns window w, opened for reading and writing memory
// there (null when it cannot be).
HANDLE OpenOwner(HWND w) {
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  return OpenProcess(
      PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_QUERY_INFORMATION, FALSE,
      pid);
}

// Status-bar texts are not carried across processes: the text buffer must
// lie in the process that owns the bar.
bool StatusText(HWND bar, int part, wchar_t* buf, int size) {
  HANDLE proc = OpenOwner(bar);
  if (!proc) return false;
  bool ok = false;
  DWORD_PTR len = 0;
  if (SendMessageTimeoutW(bar, SB_GETTEXTLENGTHW, part, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &len)) {
    size_t chars = LOWORD(len);
    if (static_cast<int>(chars) >= size) chars = size - 1;
    SIZE_T bytes = (LOWORD(len) + 1) * sizeof(wchar_t);
    void* remote = VirtualAllocEx(proc, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (remote) {
      DWORD_PTR r = 0;
      if (SendMessageTimeoutW(bar, SB_GETTEXTW, part, reinterpret_cast<LPARAM>(remote),
                              SMTO_ABORTIFHUNG, kTimeoutMs, &r)) {
        SIZE_T got = 0;
        if (ReadProcessMemory(proc, remote, buf, chars * sizeof(wchar_t), &got)) {
          buf[chars] = 0;
          ok = true;
        }
      }
      VirtualFreeEx(proc, remote, 0, MEM_RELEASE);
    }
  }
  CloseHandle(proc);
  return ok;
}

// Message boxes: top-level dialogs; the text is the static control with the
// longest text.
void BoxText(HWND box, wchar_t* out, int size) {
  out[0] = 0;
  for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    char cls[64] = "";
    GetClassNameA(c, cls, sizeof cls);
    if (lstrcmpiA(cls, "Static") != 0) continue;
    wchar_t t[2048];
    if (WindowText(c, t, 2048) && wcslen(t) > wcslen(out) && static_cast<int>(wcslen(t)) < size)
      wcscpy(out, t);
  }
}

struct BoxSearch {
  const char* caption;  // null: every box
  HWND found;
  bool list;
};

BOOL CALLBACK BoxEnum(HWND w, LPARAM lp) {
  BoxSearch* s = reinterpret_cast<BoxSearch*>(lp);
  char cls[64] = "";
  GetClassNameA(w, cls, sizeof cls);
  if (strcmp(cls, "#32770") != 0 || !IsWindowVisible(w)) return TRUE;
  char cap[512] = "";
  GetWindowTextA(w, cap, sizeof cap);
  if (s->list) {
    wchar_t t[2048];
    BoxText(w, t, 2048);
    printf("%s\t", cap);
    PrintEscaped(t);
    return TRUE;
  }
  if (strcmp(cap, s->caption) == 0) {
    s->found = w;
    return FALSE;
  }
  return TRUE;
}

HWND FindBox(const char* caption) {
  BoxSearch s{caption, nullptr, false};
  EnumWindows(BoxEnum, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

BOOL CALLBACK ListEnum(HWND w, LPARAM) {
  char cls[128] = "", cap[512] = "";
  GetClassNameA(w, cls, sizeof cls);
  GetWindowTextA(w, cap, sizeof cap);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  printf("%p pid=%lu visible=%d class=%s title=%s\n", static_cast<void*>(w),
         static_cast<unsigned long>(pid), IsWindowVisible(w) ? 1 : 0, cls, cap);
  return TRUE;
}

double Seconds(const char* s) { return s ? atof(s) : 10.0; }

// slowoutput: a second low-level keyboard hook, installed after vexaw's, so
// it sees each event first; injected events (the tests' X server keys are
// not, so these are vexaw's) are held up in it, which stretches an output
// of vexaw's to a length a test can press a key in.
DWORD slowMs = 0;
bool sawOutput = false;
DWORD lastOutputMs = 0;  // when the last such event went on

// No injected event for this long after one: the output has ended.
const DWORD kOutputQuietMs = 50;

void Touch(const char* name) {
  FILE* f = fopen(name, "w");
  if (f) fclose(f);
}

LRESULT CALLBACK SlowHook(int code, WPARAM wParam, LPARAM lParam) {
  const KBDLLHOOKSTRUCT* e = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
  if (code == HC_ACTION && e && (e->flags & LLKHF_INJECTED)) {
    if (!sawOutput) {
      sawOutput = true;
      Touch("output");
    }
    Sleep(slowMs);
    lastOutputMs = GetTickCount();
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

int SlowOutput(DWORD ms, double secs) {
  slowMs = ms;
  HHOOK hook = SetWindowsHookExA(WH_KEYBOARD_LL, SlowHook, GetModuleHandleA(nullptr), 0);
  if (!hook) {
    fprintf(stderr, "vexaprobe: no keyboard hook\n");
    return 1;
  }
  Touch("hooked");
  const DWORD end = GetTickCount() + static_cast<DWORD>(secs * 1000);
  SetTimer(nullptr, 0, 10, nullptr);
  bool ended = false;
  MSG m;
  while (static_cast<LONG>(GetTickCount() - end) < 0 && GetMessageA(&m, nullptr, 0, 0) > 0) {
    DispatchMessageA(&m);
    if (sawOutput && !ended && GetTickCount() - lastOutputMs >= kOutputQuietMs) {
      ended = true;
      Touch("ended");
    }
  }
  UnhookWindowsHookEx(hook);
  return sawOutput ? 0 : 1;
}

// keytimes: when each key event reaches the hooks, and when each
// character reaches the edit box, on one clock.
struct KeyTime {
  char kind;  // 'd' down, 'u' up, 'i' and 'j' injected down and up, 'c' character
  LONGLONG t;
  unsigned code;
};
KeyTime* keyTimes = nullptr;
size_t keyTimeCount = 0;
const size_t kKeyTimesMax = 200000;

void NoteKeyTime(char kind, unsigned code) {
  if (keyTimeCount >= kKeyTimesMax) return;
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  keyTimes[keyTimeCount++] = {kind, now.QuadPart, code};
}

LRESULT CALLBACK KeyTimesHook(int code, WPARAM wParam, LPARAM lParam) {
  const KBDLLHOOKSTRUCT* e = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
  if (code == HC_ACTION && e) {
    const bool up = (e->flags & LLKHF_UP) != 0;
    if (e->flags & LLKHF_INJECTED)
      NoteKeyTime(up ? 'j' : 'i', e->vkCode);
    else
      NoteKeyTime(up ? 'u' : 'd', e->vkCode);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

int KeyTimes(double secs, const char* file) {
  keyTimes = new KeyTime[kKeyTimesMax];
  HWND top = CreateWindowExW(0, L"STATIC", L"vexaprobe keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 700,
                             100, 400, 300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  HWND edit = top ? CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0,
                                    400, 300, top, nullptr, GetModuleHandleW(nullptr), nullptr)
                  : nullptr;
  HHOOK hook = edit ? SetWindowsHookExA(WH_KEYBOARD_LL, KeyTimesHook, GetModuleHandleA(nullptr), 0)
                    : nullptr;
  if (!hook) {
    fprintf(stderr, "vexaprobe: no window or no keyboard hook\n");
    return 1;
  }
  SetForegroundWindow(top);
  SetFocus(edit);
  Touch("hooked");
  const DWORD end = GetTickCount() + static_cast<DWORD>(secs * 1000);
  MSG m;
  for (;;) {
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (m.message == WM_CHAR && m.hwnd == edit) NoteKeyTime('c', static_cast<unsigned>(m.wParam));
      TranslateMessage(&m);
      DispatchMessageW(&m);
    }
    if (static_cast<LONG>(GetTickCount() - end) >= 0) break;
    if (GetFileAttributesA("stop") != INVALID_FILE_ATTRIBUTES) break;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
  }
  UnhookWindowsHookEx(hook);
  FILE* f = fopen(file, "wb");  // lines for the shell: \n alone
  if (!f) return 1;
  LARGE_INTEGER freq;
  QueryPerformanceFrequency(&freq);
  const LONGLONG t0 = keyTimeCount ? keyTimes[0].t : 0;
  for (size_t i = 0; i < keyTimeCount; ++i) {
    const KeyTime& k = keyTimes[i];
    const char* kind = k.kind == 'd'   ? "down"
                       : k.kind == 'u' ? "up"
                       : k.kind == 'i' ? "inj"
                       : k.kind == 'j' ? "injup"
                                       : "char";
    fprintf(f, "%s %.0f %u\n", kind,
            static_cast<double>(k.t - t0) * 1e6 / static_cast<double>(freq.QuadPart), k.code);
  }
  fclose(f);
  DestroyWindow(top);
  return 0;
}

// The tools of a tooltip control of another process (the shell's, for the
// notification area): the structures and the text lie in that process.
BOOL CALLBACK TipsEnum(HWND w, LPARAM) {
  char cls[64] = "";
  GetClassNameA(w, cls, sizeof cls);
  if (lstrcmpiA(cls, TOOLTIPS_CLASSA) != 0) return TRUE;
  HANDLE proc = OpenOwner(w);
  if (!proc) return TRUE;
  const int kChars = 1024;
  SIZE_T bytes = sizeof(TTTOOLINFOW) + kChars * sizeof(wchar_t);
  char* remote = static_cast<char*>(
      VirtualAllocEx(proc, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  if (remote) {
    wchar_t* remoteText = reinterpret_cast<wchar_t*>(remote + sizeof(TTTOOLINFOW));
    DWORD_PTR count = 0;
    SendMessageTimeoutW(w, TTM_GETTOOLCOUNT, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &count);
    for (DWORD_PTR i = 0; i < count; ++i) {
      TTTOOLINFOW ti{};
      ti.cbSize = sizeof ti;
      ti.lpszText = remoteText;
      SIZE_T done = 0;
      DWORD_PTR r = 0;
      if (!WriteProcessMemory(proc, remote, &ti, sizeof ti, &done) ||
          !SendMessageTimeoutW(w, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(remote),
                               SMTO_ABORTIFHUNG, kTimeoutMs, &r) ||
          !r)
        continue;
      ReadProcessMemory(proc, remote, &ti, sizeof ti, &done);
      ti.lpszText = remoteText;
      wchar_t empty = 0;
      WriteProcessMemory(proc, remoteText, &empty, sizeof empty, &done);
      WriteProcessMemory(proc, remote, &ti, sizeof ti, &done);
      SendMessageTimeoutW(w, TTM_GETTEXTW, kChars, reinterpret_cast<LPARAM>(remote),
                          SMTO_ABORTIFHUNG, kTimeoutMs, &r);
      wchar_t text[kChars];
      if (ReadProcessMemory(proc, remoteText, text, sizeof text, &done)) {
        text[kChars - 1] = 0;
        PrintEscaped(text);
      }
    }
    VirtualFreeEx(proc, remote, 0, MEM_RELEASE);
  }
  CloseHandle(proc);
  return TRUE;
}

int Usage() {
  fputs(
      "usage: vexaprobe wait|gone SECS | text | edits | editpos | editlist | clear |\n"
      "       status N | tips | popup SECS |\n"
      "       command ID | close | box CAPTION SECS | dismiss CAPTION | boxes |\n"
      "       windows | cursor | setcursor X Y | noaccel | slowoutput MS SECS |\n"
      "       folder NAME | shortcut LNK | version EXE | manifest EXE | place | memory |\n"
      "       time ID1 ID2 N |\n"
      "       apptext TITLE |\n"
      "       learn TITLE | learnedit TITLE | learnlist TITLE | learnlistn TITLE N |\n"
      "       learnbutton TITLE LABEL | learnfocus TITLE | learnpos TITLE | learnsize TITLE | "
      "foreground |\n"
      "       hold FILE STOP\n",
      stderr);
  return 2;
}

void PrintUtf8Line(const char* label, const wchar_t* w) {
  char utf8[4096];
  if (WideCharToMultiByte(CP_UTF8, 0, w, -1, utf8, sizeof utf8, nullptr, nullptr) <= 0) utf8[0] = 0;
  printf("%s%s\n", label, utf8);
}

std::wstring Wide(const char* s) {
  int n = MultiByteToWideChar(CP_UTF8, 0, s, -1, nullptr, 0);
  std::wstring w(n > 0 ? n : 1, L'\0');
  if (n > 0) MultiByteToWideChar(CP_UTF8, 0, s, -1, &w[0], n);
  w.resize(wcslen(w.c_str()));
  return w;
}

int KnownFolder(const char* name) {
  struct Known {
    const char* name;
    int csidl;
  } const known[] = {{"appdata", CSIDL_APPDATA},
                     {"localappdata", CSIDL_LOCAL_APPDATA},
                     {"programs", CSIDL_PROGRAMS},
                     {"startup", CSIDL_STARTUP}};
  for (const Known& k : known) {
    if (strcmp(name, k.name) != 0) continue;
    wchar_t path[MAX_PATH];
    if (FAILED(SHGetFolderPathW(nullptr, k.csidl, nullptr, SHGFP_TYPE_CURRENT, path))) return 1;
    PrintUtf8Line("", path);
    return 0;
  }
  return Usage();
}

// Reads a shortcut through the shell's own link object, as Explorer and the
// Start menu do when they start it.
int Shortcut(const char* lnk) {
  if (FAILED(CoInitialize(nullptr))) return 1;
  IShellLinkW* link = nullptr;
  IPersistFile* file = nullptr;
  int rc = 1;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&link))) &&
      SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
      SUCCEEDED(file->Load(Wide(lnk).c_str(), STGM_READ))) {
    wchar_t target[MAX_PATH] = L"", dir[MAX_PATH] = L"", args[1024] = L"";
    link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH);
    link->GetWorkingDirectory(dir, MAX_PATH);
    link->GetArguments(args, 1024);
    PrintUtf8Line("target=", target);
    PrintUtf8Line("dir=", dir);
    PrintUtf8Line("args=", args);
    rc = 0;
  } else {
    fprintf(stderr, "vexaprobe: cannot read the shortcut %s\n", lnk);
  }
  if (file) file->Release();
  if (link) link->Release();
  CoUninitialize();
  return rc;
}

int Version(const char* exe) {
  std::wstring path = Wide(exe);
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
  if (size == 0) {
    fprintf(stderr, "vexaprobe: %s has no version resource\n", exe);
    return 1;
  }
  std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
  if (!GetFileVersionInfoW(path.c_str(), 0, size, &data[0])) return 1;
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT len = 0;
  if (!VerQueryValueW(&data[0], L"\\", reinterpret_cast<void**>(&fixed), &len) || !fixed) return 1;
  auto four = [](const char* label, DWORD ms, DWORD ls) {
    printf("%s=%u.%u.%u.%u\n", label, unsigned{HIWORD(ms)}, unsigned{LOWORD(ms)},
           unsigned{HIWORD(ls)}, unsigned{LOWORD(ls)});
  };
  four("file", fixed->dwFileVersionMS, fixed->dwFileVersionLS);
  four("product", fixed->dwProductVersionMS, fixed->dwProductVersionLS);
  for (const wchar_t* name : {L"FileVersion", L"ProductVersion"}) {
    std::wstring key = std::wstring(L"\\StringFileInfo\\040904E4\\") + name;
    wchar_t* text = nullptr;
    if (!VerQueryValueW(&data[0], key.c_str(), reinterpret_cast<void**>(&text), &len) || !text)
      text = const_cast<wchar_t*>(L"");
    std::string label;
    for (const wchar_t* c = name; *c; ++c) label += static_cast<char>(*c);
    label += '=';
    PrintUtf8Line(label.c_str(), text);
  }
  return 0;
}

int Manifest(const char* exe) {
  HMODULE m = LoadLibraryExW(Wide(exe).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!m) return 1;
  int rc = 1;
  HRSRC r = FindResourceW(m, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  if (HGLOBAL g = r ? LoadResource(m, r) : nullptr) {
    fwrite(LockResource(g), 1, SizeofResource(m, r), stdout);
    fputc('\n', stdout);
    rc = 0;
  } else {
    fprintf(stderr, "vexaprobe: %s has no manifest\n", exe);
  }
  FreeLibrary(m);
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc < 2) return Usage();
  const char* cmd = argv[1];
  const char* arg = argc > 2 ? argv[2] : nullptr;

  if (!strcmp(cmd, "wait") || !strcmp(cmd, "gone")) {
    bool want = !strcmp(cmd, "wait");
    DWORD end = GetTickCount() + static_cast<DWORD>(Seconds(arg) * 1000);
    for (;;) {
      HWND w = MainWindow();
      bool there = w && IsWindowVisible(w) && (!want || NewestEdit(w, nullptr));
      if (there == want) return 0;
      if (static_cast<LONG>(GetTickCount() - end) >= 0) break;
      Sleep(50);
    }
    fprintf(stderr, "vexaprobe: the window %s\n", want ? "did not appear" : "is still there");
    return 1;
  }
  if (!strcmp(cmd, "text")) {
    static wchar_t buf[65536];
    if (!WindowText(NeedEdit(NeedMain()), buf, 65536)) return 1;
    PrintEscaped(buf);
    return 0;
  }
  if (!strcmp(cmd, "edits")) {
    int n = 0;
    NewestEdit(NeedMain(), &n);
    printf("%d\n", n);
    return 0;
  }
  if (!strcmp(cmd, "editlist")) {
    HWND main = NeedMain();
    for (HWND c = GetWindow(main, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
      char cls[64] = "";
      GetClassNameA(c, cls, sizeof cls);
      if (GetDlgCtrlID(c) != kEditId || lstrcmpiA(cls, "Edit") != 0) continue;
      RECT r{};
      GetWindowRect(c, &r);
      static wchar_t buf[65536];
      WindowText(c, buf, 65536);
      printf("%s %ldx%ld %ld %ld ", IsWindowVisible(c) ? "shown" : "hidden", r.right - r.left,
             r.bottom - r.top, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
      PrintEscaped(buf);
    }
    return 0;
  }
  if (!strcmp(cmd, "popup")) {
    DWORD end = GetTickCount() + static_cast<DWORD>(Seconds(arg) * 1000);
    for (;;) {
      HWND m = FindWindowA("#32768", nullptr);
      RECT r{};
      if (m && IsWindowVisible(m) && GetWindowRect(m, &r)) {
        printf("%ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
        return 0;
      }
      if (static_cast<LONG>(GetTickCount() - end) >= 0) break;
      Sleep(50);
    }
    fprintf(stderr, "vexaprobe: no popup menu\n");
    return 1;
  }
  if (!strcmp(cmd, "tips")) {
    EnumWindows(TipsEnum, 0);
    return 0;
  }
  if (!strcmp(cmd, "editpos")) {
    RECT r;
    if (!GetWindowRect(NeedEdit(NeedMain()), &r)) return 1;
    printf("%ld %ld\n", r.left + 12, r.top + 12);
    return 0;
  }
  if (!strcmp(cmd, "clear")) {
    DWORD_PTR res = 0;
    return SendMessageTimeoutW(NeedEdit(NeedMain()), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""),
                               SMTO_ABORTIFHUNG, kTimeoutMs, &res)
               ? 0
               : 1;
  }
  if (!strcmp(cmd, "status")) {
    if (!arg) return Usage();
    HWND bar = GetDlgItem(NeedMain(), kStatusId);
    if (!bar) {
      fprintf(stderr, "vexaprobe: the window has no status bar\n");
      return 1;
    }
    wchar_t buf[1024];
    if (!StatusText(bar, atoi(arg), buf, 1024)) {
      fprintf(stderr, "vexaprobe: cannot read status part %s\n", arg);
      return 1;
    }
    PrintEscaped(buf);
    return 0;
  }
  if (!strcmp(cmd, "command")) {
    if (!arg) return Usage();
    return PostMessageA(NeedMain(), WM_COMMAND, MAKEWPARAM(atoi(arg), 0), 0) ? 0 : 1;
  }
  if (!strcmp(cmd, "close")) return PostMessageA(NeedMain(), WM_CLOSE, 0, 0) ? 0 : 1;
  if (!strcmp(cmd, "box")) {
    if (!arg) return Usage();
    DWORD end = GetTickCount() + static_cast<DWORD>(Seconds(argc > 3 ? argv[3] : nullptr) * 1000);
    for (;;) {
      HWND b = FindBox(arg);
      if (b) {
        wchar_t t[2048];
        BoxText(b, t, 2048);
        PrintEscaped(t);
        return 0;
      }
      if (static_cast<LONG>(GetTickCount() - end) >= 0) break;
      Sleep(50);
    }
    fprintf(stderr, "vexaprobe: no message box captioned \"%s\"\n", arg);
    return 1;
  }
  if (!strcmp(cmd, "dismiss")) {
    if (!arg) return Usage();
    HWND b = FindBox(arg);
    if (!b) {
      fprintf(stderr, "vexaprobe: no message box captioned \"%s\"\n", arg);
      return 1;
    }
    PostMessageA(b, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(b, IDOK)));
    return 0;
  }
  if (!strcmp(cmd, "boxes")) {
    BoxSearch s{nullptr, nullptr, true};
    EnumWindows(BoxEnum, reinterpret_cast<LPARAM>(&s));
    return 0;
  }
  if (!strcmp(cmd, "windows")) {
    EnumWindows(ListEnum, 0);
    return 0;
  }
  if (!strcmp(cmd, "cursor")) {
    POINT p;
    if (!GetCursorPos(&p)) return 1;
    printf("%ld %ld\n", p.x, p.y);
    return 0;
  }
  if (!strcmp(cmd, "setcursor")) {
    if (argc < 4) return Usage();
    return SetCursorPos(atoi(argv[2]), atoi(argv[3])) ? 0 : 1;
  }
  if (!strcmp(cmd, "folder")) return arg ? KnownFolder(arg) : Usage();
  if (!strcmp(cmd, "shortcut")) return arg ? Shortcut(arg) : Usage();
  if (!strcmp(cmd, "version")) return arg ? Version(arg) : Usage();
  if (!strcmp(cmd, "manifest")) return arg ? Manifest(arg) : Usage();
  if (!strcmp(cmd, "place")) {
    HWND w = NeedMain();
    RECT r, c;
    if (!GetWindowRect(w, &r) || !GetClientRect(w, &c)) return 1;
    printf("%ld %ld %ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top, c.right,
           c.bottom);
    return 0;
  }
  if (!strcmp(cmd, "time")) {
    if (argc < 5) return Usage();
    HWND w = NeedMain();
    const WPARAM ids[2] = {static_cast<WPARAM>(atoi(argv[2])), static_cast<WPARAM>(atoi(argv[3]))};
    const int n = atoi(argv[4]);
    if (n <= 0) return Usage();
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    double* t = new double[static_cast<size_t>(n)];
    for (int i = 0; i < n; ++i) {
      LARGE_INTEGER a, b;
      DWORD_PTR r = 0;
      QueryPerformanceCounter(&a);
      SendMessageTimeoutA(w, WM_COMMAND, ids[i & 1], 0, SMTO_ABORTIFHUNG, kTimeoutMs, &r);
      QueryPerformanceCounter(&b);
      t[i] = static_cast<double>(b.QuadPart - a.QuadPart) * 1e6 / static_cast<double>(f.QuadPart);
    }
    std::sort(t, t + n);
    printf("%.0f %.0f\n", t[n / 2], t[0]);
    delete[] t;
    return 0;
  }
  if (!strcmp(cmd, "memory")) {
    HANDLE proc = OpenOwner(NeedMain());
    PROCESS_MEMORY_COUNTERS_EX m = {};
    m.cb = sizeof m;
    const bool ok = proc && GetProcessMemoryInfo(
                                proc, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&m), sizeof m);
    if (proc) CloseHandle(proc);
    if (!ok) return 1;
    printf("working=%zu peak=%zu commit=%zu\n", m.WorkingSetSize / 1024,
           m.PeakWorkingSetSize / 1024, m.PagefileUsage / 1024);
    return 0;
  }
  if (!strcmp(cmd, "apptext")) {
    if (!arg) return Usage();
    HWND top = FindWindowA(nullptr, arg);
    HWND edit = top ? FindWindowExA(top, nullptr, "Edit", nullptr) : nullptr;
    if (!edit) {
      fprintf(stderr, "vexaprobe: no window \"%s\" with an edit control\n", arg);
      return 1;
    }
    static wchar_t buf[65536];
    if (!WindowText(edit, buf, 65536)) return 1;
    PrintEscaped(buf);
    return 0;
  }
  if (!strcmp(cmd, "learn") || !strcmp(cmd, "learnedit") || !strcmp(cmd, "learnlist")) {
    if (!arg) return Usage();
    const char* cls = !strcmp(cmd, "learn")       ? "VexawLearnPanel"
                      : !strcmp(cmd, "learnedit") ? "Edit"
                                                  : "ComboBox";
    HWND child = LearnChild(arg, cls);
    if (!child) return 1;
    static wchar_t buf[65536];
    if (!WindowText(child, buf, 65536)) return 1;
    PrintEscaped(buf);
    return 0;
  }
  if (!strcmp(cmd, "learnlistn")) {
    if (argc < 4) return Usage();
    HWND top = FindWindowA(nullptr, arg);
    HWND list = nullptr;
    for (int n = atoi(argv[3]); top && n > 0; --n)
      list = FindWindowExA(top, list, "ComboBox", nullptr);
    if (!list) return 1;
    static wchar_t buf[4096];
    if (!WindowText(list, buf, 4096)) return 1;
    PrintEscaped(buf);
    return 0;
  }
  if (!strcmp(cmd, "learnbutton")) {
    if (argc < 4) return Usage();
    HWND top = FindWindowA(nullptr, arg);
    HWND button = top ? FindWindowExA(top, nullptr, "Button", argv[3]) : nullptr;
    if (!button) {
      fprintf(stderr, "vexaprobe: no button \"%s\" in \"%s\"\n", argv[3], arg);
      return 1;
    }
    PostMessageA(button, BM_CLICK, 0, 0);
    return 0;
  }
  if (!strcmp(cmd, "learnfocus")) {
    if (!arg) return Usage();
    HWND top = FindWindowA(nullptr, arg);
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (!top || !GetGUIThreadInfo(GetWindowThreadProcessId(top, nullptr), &info)) return 1;
    if (info.hwndFocus == top) {
      printf("window\n");
      return 0;
    }
    if (!info.hwndFocus || GetParent(info.hwndFocus) != top) return 1;
    char cls[64] = "";
    GetClassNameA(info.hwndFocus, cls, sizeof cls);
    static wchar_t buf[1024];
    if (!WindowText(info.hwndFocus, buf, 1024)) buf[0] = 0;
    printf("%s ", cls);
    PrintEscaped(buf);
    return 0;
  }
  if (!strcmp(cmd, "learnpos")) {
    if (!arg) return Usage();
    HWND edit = LearnChild(arg, "Edit");
    RECT r;
    if (!edit || !GetWindowRect(edit, &r)) return 1;
    printf("%ld %ld\n", r.left + 12, r.top + 8);
    return 0;
  }
  if (!strcmp(cmd, "learnsize")) {
    if (!arg) return Usage();
    HWND top = FindWindowA(nullptr, arg);
    RECT r;
    if (!top || !GetWindowRect(top, &r)) return 1;
    printf("%ld %ld", r.right - r.left, r.bottom - r.top);
    HWND edit = FindWindowExA(top, nullptr, "Edit", nullptr);
    RECT e;
    if (edit && GetWindowRect(edit, &e)) {
      const LRESULT n = SendMessageA(edit, WM_GETTEXTLENGTH, 0, 0);
      const LRESULT first = SendMessageA(edit, EM_POSFROMCHAR, 0, 0);
      const LRESULT last = n > 1 ? SendMessageA(edit, EM_POSFROMCHAR, n - 1, 0) : first;
      const int width = first == -1 || last == -1
                            ? 0
                            : static_cast<short>(LOWORD(last)) - static_cast<short>(LOWORD(first));
      printf(" %ld %d", e.bottom - e.top, width);
    }
    printf("\n");
    return 0;
  }
  if (!strcmp(cmd, "foreground")) {
    HWND f = GetForegroundWindow();
    static wchar_t buf[1024];
    if (!f || !WindowText(f, buf, 1024)) buf[0] = 0;
    PrintEscaped(buf);
    return 0;
  }
  if (!strcmp(cmd, "slowoutput")) {
    if (argc < 4) return Usage();
    return SlowOutput(static_cast<DWORD>(atoi(argv[2])), Seconds(argv[3]));
  }
  if (!strcmp(cmd, "hold")) {
    if (argc < 4) return Usage();
    HANDLE h = CreateFileA(arg, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      fprintf(stderr, "vexaprobe: cannot open \"%s\" (error %lu)\n", arg, GetLastError());
      return 1;
    }
    printf("held\n");
    fflush(stdout);
    for (int i = 0; i < 1200 && GetFileAttributesA(argv[3]) == INVALID_FILE_ATTRIBUTES; ++i)
      Sleep(50);
    CloseHandle(h);
    return 0;
  }
  if (!strcmp(cmd, "keytimes")) {
    if (argc < 4) return Usage();
    return KeyTimes(Seconds(argv[2]), argv[3]);
  }
  if (!strcmp(cmd, "noaccel")) {
    int off[3] = {0, 0, 0};
    return SystemParametersInfoA(SPI_SETMOUSE, 0, off, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE) ? 0
                                                                                             : 1;
  }
  return Usage();
}
