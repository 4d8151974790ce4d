// The learning windows on Windows: the lookup window (on top of the other
// windows while it is open), the practice window, the speed test, and the
// hint line (a bordered strip that is shown without being activated, so
// the window the user types in keeps the keyboard). Each has a panel
// (learnpaint.cpp); the others have an edit box, the practice window a
// list of its lessons too. What the user does goes to the program as
// ShellLearnText, ShellLearnKey, ShellLearnChoice and ShellLearnClose.
// Texts come in the Windows Western code page and go to the system as
// Unicode; a panel's plain text is its window text, for screen readers.
// Each window follows the display scaling of its screen: every size here is
// in pixels at 100 %, scaled to the window's scaling when it is made and
// again when it comes onto a screen of another scaling, with fonts of its
// own at that scaling (Win32PanelLook).
#include "platform/win32/win32.h"

#include <cstring>
#include <cwchar>

#include "platform/platform.h"
#include "platform/program.h"

namespace {

const wchar_t kWindowClass[] = L"VexawLearnWindow";
const wchar_t kPanelClass[] = L"VexawLearnPanel";
constexpr int kEditId = 1200;
constexpr int kListId = 1201;
constexpr int kPanelId = 1202;
constexpr int kMoreListId = 1210;  // lists 1 and 2: 1211, 1212
constexpr int kButtonId = 1220;    // buttons 0 ..: 1220 ..
constexpr int kGap = 8;
constexpr int kEditH = 26;
constexpr int kHintMaxWidth = 640;
constexpr int kListH = 300;  // a list with its entries dropped down

struct LearnWin {
  HWND window = nullptr;
  HWND edit = nullptr;
  HWND list = nullptr;           // list 0
  HWND lists[kLearnLists] = {};  // lists 1 and 2 (lists[0] unused)
  HWND buttons[kLearnButtons] = {};
  int nButtons = 0;
  HWND panel = nullptr;
  int scroll = 0;       // pixels of the panel scrolled out at the top
  int height = 0;       // of the panel's content
  Win32PanelLook look;  // its scaling and fonts
};

LearnWin wins[kLearnWindowCount];
PlatPanel panels[kLearnWindowCount];
bool classesMade = false;
WNDPROC editBase = nullptr;  // the system's procedure of edit boxes

bool Valid(int32_t w) { return w >= 0 && w < kLearnWindowCount; }

// The controls of each window.
bool HasEdit(int32_t w) { return w != kHintLine && w != kKeysWindow; }
int ListsOf(int32_t w) {
  switch (w) {
    case kPracticeWindow: return 1;
    case kWordsWindow: return 3;
    case kProgramsWindow: return 2;
    default: return 0;
  }
}
bool HasButtons(int32_t w) { return w == kLookupWindow || w >= kWordsWindow; }
HWND ListOf(const LearnWin& win, int32_t list) { return list == 0 ? win.list : win.lists[list]; }

// The number is stored plus one because fresh user data is 0: window 0 is kept as 1, and a window
// not yet numbered gives -1, which Valid turns down. Messages sent during CreateWindowExW
// therefore take the default path.
int32_t IndexOf(HWND hwnd) {
  return static_cast<int32_t>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)) - 1;
}

void SetIndex(HWND hwnd, int32_t w) {
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, static_cast<LONG_PTR>(w) + 1);
}

// A size of 100 % at the window's scaling.
int Px(const LearnWin& win, int pixels) { return Win32Scaled(pixels, win.look.dpi); }

HFONT UiFont(const Win32PanelLook& look) {
  return look.ui ? look.ui : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// The edit box's font: the lookup's is the controls' own, the others' the
// practice line's.
HFONT EditFont(int32_t w, const Win32PanelLook& look) {
  return w == kLookupWindow ? UiFont(look) : Win32PanelFont(look, kStyleTarget);
}

void SetFont(HWND control, HFONT font) {
  if (control) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

// The window's fonts made anew at a scaling and given to its controls; the
// old ones deleted once no control has them.
void SetLook(int32_t w, UINT dpi) {
  LearnWin& win = wins[w];
  Win32PanelLook next;
  Win32MakePanelLook(&next, dpi);
  SetFont(win.edit, EditFont(w, next));
  SetFont(win.list, UiFont(next));
  for (HWND list : win.lists) SetFont(list, UiFont(next));
  for (int i = 0; i < win.nButtons; ++i) SetFont(win.buttons[i], UiFont(next));
  Win32FreePanelLook(&win.look);
  win.look = next;
}

// ------------------------------------------------------------------ panel

void UpdateScroll(int32_t w) {
  LearnWin& win = wins[w];
  if (!win.panel) return;
  RECT r;
  GetClientRect(win.panel, &r);
  HDC dc = GetDC(win.panel);
  const SIZE s = Win32PanelLayout(dc, panels[w], win.look, r.right, 0, false);
  ReleaseDC(win.panel, dc);
  win.height = s.cy;
  const int page = r.bottom;
  const int most = win.height > page ? win.height - page : 0;
  if (win.scroll > most) win.scroll = most;
  if (win.scroll < 0) win.scroll = 0;
  if (w == kHintLine) return;
  SCROLLINFO si = {};
  si.cbSize = sizeof si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  si.nMin = 0;
  si.nMax = win.height > 0 ? win.height - 1 : 0;
  si.nPage = static_cast<UINT>(page);
  si.nPos = win.scroll;
  SetScrollInfo(win.panel, SB_VERT, &si, TRUE);
}

// Callers may pass a position outside the content, since UpdateScroll brings it into range before
// the repaint.
void ScrollTo(int32_t w, int pos) {
  wins[w].scroll = pos;
  UpdateScroll(w);
  InvalidateRect(wins[w].panel, nullptr, FALSE);
}

// The action of the link at a point of a window's panel, where the panel is
// laid out now; 0 for none.
int32_t LinkAt(int32_t w, POINT at) {
  LearnWin& win = wins[w];
  RECT r;
  GetClientRect(win.panel, &r);
  HDC dc = GetDC(win.panel);
  Win32PanelLayout(dc, panels[w], win.look, r.right, -win.scroll, false);
  ReleaseDC(win.panel, dc);
  return Win32PanelLinkAt(at);
}

LRESULT CALLBACK PanelProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const int32_t w = IndexOf(hwnd);
  if (!Valid(w)) return DefWindowProcW(hwnd, msg, wParam, lParam);
  LearnWin& win = wins[w];
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      RECT r;
      GetClientRect(hwnd, &r);
      // drawn off the screen first, so that a new panel does not flicker
      HDC memory = CreateCompatibleDC(dc);
      HBITMAP bitmap =
          CreateCompatibleBitmap(dc, r.right > 0 ? r.right : 1, r.bottom > 0 ? r.bottom : 1);
      HGDIOBJ old = SelectObject(memory, bitmap);
      HBRUSH paper = CreateSolidBrush(Win32PanelBackground());
      FillRect(memory, &r, paper);
      DeleteObject(paper);
      Win32PanelLayout(memory, panels[w], win.look, r.right, -win.scroll, true);
      BitBlt(dc, 0, 0, r.right, r.bottom, memory, 0, 0, SRCCOPY);
      SelectObject(memory, old);
      DeleteObject(bitmap);
      DeleteDC(memory);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_SIZE: UpdateScroll(w); return 0;
    case WM_VSCROLL: {
      RECT r;
      GetClientRect(hwnd, &r);
      int pos = win.scroll;
      switch (LOWORD(wParam)) {
        case SB_LINEUP: pos -= Px(win, 20); break;
        case SB_LINEDOWN: pos += Px(win, 20); break;
        case SB_PAGEUP: pos -= r.bottom; break;
        case SB_PAGEDOWN: pos += r.bottom; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: pos = HIWORD(wParam); break;
        case SB_TOP: pos = 0; break;
        case SB_BOTTOM: pos = win.height; break;
        default: break;
      }
      ScrollTo(w, pos);
      return 0;
    }
    case WM_MOUSEWHEEL:
      ScrollTo(w, win.scroll - GET_WHEEL_DELTA_WPARAM(wParam) * Px(win, 40) / WHEEL_DELTA);
      return 0;
    case WM_MOUSEACTIVATE:
      // a click on the hint line leaves the keyboard where it is
      if (w == kHintLine) return MA_NOACTIVATE;
      break;
    case WM_LBUTTONDOWN: {
      if (w == kHintLine) {
        ShellLearnClose(kHintLine);
        return 0;
      }
      const POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      const int32_t action = LinkAt(w, at);
      if (action) ShellLearnAction(w, action);
      return 0;
    }
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT && w != kHintLine) {
        POINT at;
        GetCursorPos(&at);
        ScreenToClient(hwnd, &at);
        if (LinkAt(w, at)) {
          SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));  // IDC_HAND
          return TRUE;
        }
      }
      break;
    default: break;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// ---------------------------------------------------------------- edit box

LRESULT CALLBACK EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const int32_t w = IndexOf(hwnd);
  if (!Valid(w) || !editBase) return DefWindowProcW(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_KEYDOWN:
      // Both keys stop here and do not reach the edit box's own procedure. The characters made
      // from them arrive separately and are dropped under WM_CHAR.
      if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
        // The program marks the keys it types: those are chords.
        ShellLearnKey(w, static_cast<uint32_t>(wParam), GetMessageExtraInfo() != 0);
        return 0;
      }
      break;
    case WM_CHAR:
      if (wParam == '\r' || wParam == 0x1B) return 0;  // a one-line box: no beep
      break;
    case WM_MOUSEWHEEL:
      // The wheel message goes to the window with the focus, which is normally the edit box, so it
      // is passed on to the panel.
      if (wins[w].panel) return SendMessageW(wins[w].panel, msg, wParam, lParam);
      break;
    default: break;
  }
  return CallWindowProcW(editBase, hwnd, msg, wParam, lParam);
}

// ------------------------------------------------------------------ window

void LayOut(int32_t w) {
  LearnWin& win = wins[w];
  RECT r;
  GetClientRect(win.window, &r);
  const int width = r.right, height = r.bottom;
  const int gap = Px(win, kGap), editH = Px(win, kEditH), listH = Px(win, kListH);
  if (w == kHintLine) {
    MoveWindow(win.panel, 0, 0, width, height, TRUE);
    return;
  }
  if (w == kLookupWindow) {
    MoveWindow(win.edit, gap, gap, width - 2 * gap, editH, TRUE);
    int top = gap + editH + gap;
    const int buttonW = Px(win, 140);
    for (int i = 0; i < win.nButtons; ++i)
      MoveWindow(win.buttons[i], gap + i * (buttonW + gap), top, buttonW, editH, TRUE);
    if (win.nButtons) top += editH + gap;
    MoveWindow(win.panel, 0, top, width, height > top ? height - top : 0, TRUE);
    return;
  }
  if (w >= kWordsWindow) {
    // From the top: the lists and the edit box in the window's order, the
    // row of buttons, then the panel. A list takes the height its font
    // gives it, whatever it is asked for with its entries dropped down.
    int top = gap;
    auto row = [&](HWND control, int h) {
      if (!control) return;
      MoveWindow(control, gap, top, width - 2 * gap, h, TRUE);
      RECT cr;
      GetWindowRect(control, &cr);
      top += (h == listH ? static_cast<int>(cr.bottom - cr.top) : h) + gap / 2;
    };
    if (w == kWordsWindow) {
      row(win.list, listH);
      row(win.edit, editH);
      row(win.lists[1], listH);
      row(win.lists[2], listH);
    } else if (w == kProgramsWindow) {
      row(win.list, listH);
      row(win.edit, editH);
      row(win.lists[1], listH);
    }
    int x = gap;
    const int buttonW = Px(win, 120);
    for (int i = 0; i < win.nButtons; ++i) {
      MoveWindow(win.buttons[i], x, top, buttonW, editH, TRUE);
      x += buttonW + gap;
    }
    if (win.nButtons) top += editH + gap;
    MoveWindow(win.panel, 0, top, width, height > top ? height - top : 0, TRUE);
    return;
  }
  // practice: the list, the panel, and the edit box right under the line;
  // the speed test: the panel and the edit box
  int top = 0;
  if (win.list) {
    MoveWindow(win.list, gap, gap, width - 2 * gap, listH, TRUE);
    RECT lr;
    GetWindowRect(win.list, &lr);
    top = gap + (lr.bottom - lr.top) + gap;
  }
  const int boxH = editH + Px(win, 4);
  const int editTop = height - gap - boxH;
  MoveWindow(win.panel, 0, top, width, editTop - gap > top ? editTop - gap - top : 0, TRUE);
  MoveWindow(win.edit, gap, editTop, width - 2 * gap, boxH, TRUE);
}

// The text of the edit box, in the program's code page.
void EditChanged(int32_t w) {
  // Shared by the windows and overwritten by the next change, so the pointer handed to
  // ShellLearnText holds only until then. Characters outside the code page become "?", and a
  // failed conversion gives an empty text.
  static wchar_t wide[4096];
  static char text[4096];
  GetWindowTextW(wins[w].edit, wide, 4096);
  if (WideCharToMultiByte(1252, 0, wide, -1, text, sizeof text, "?", nullptr) == 0) text[0] = 0;
  ShellLearnText(w, text);
}

void PlaceHint();

LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const int32_t w = IndexOf(hwnd);
  if (!Valid(w)) return DefWindowProcW(hwnd, msg, wParam, lParam);
  LearnWin& win = wins[w];
  switch (msg) {
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == kEditId && HIWORD(wParam) == EN_CHANGE) EditChanged(w);
      for (int32_t l = 0; l < kLearnLists; ++l) {
        HWND list = ListOf(win, l);
        if (list && id == (l == 0 ? kListId : kMoreListId + l) && HIWORD(wParam) == CBN_SELCHANGE)
          ShellLearnListChoice(w, l, static_cast<int32_t>(SendMessageW(list, CB_GETCURSEL, 0, 0)));
      }
      if (id >= kButtonId && id < kButtonId + win.nButtons && HIWORD(wParam) == BN_CLICKED)
        ShellLearnButton(w, id - kButtonId);
      // The dialog keys (the message loop's IsDialogMessage) turn Esc and
      // Enter pressed on a button, on a list or on the window itself into
      // IDCANCEL and IDOK: Esc closes the window wherever the focus is, as
      // it does from the edit box; Enter presses the button that has the
      // focus, and elsewhere acts as it does in the edit box.
      if ((id == IDCANCEL || id == IDOK) && lParam == 0) {
        const bool chorded = GetMessageExtraInfo() != 0;
        if (id == IDOK) {
          const HWND focus = GetFocus();
          for (int i = 0; i < win.nButtons; ++i)
            if (focus && focus == win.buttons[i]) {
              ShellLearnButton(w, i);
              return 0;
            }
        }
        ShellLearnKey(w, id == IDCANCEL ? VK_ESCAPE : VK_RETURN, chorded);
      }
      return 0;
    }
    case WM_SIZE: LayOut(w); return 0;
    case WM_ACTIVATE: {
      const bool active = LOWORD(wParam) != WA_INACTIVE;
      if (active && win.edit) SetFocus(win.edit);
      if (w != kHintLine) ShellLearnActive(w, active);
      return 0;
    }
    case WM_SETFOCUS:
      if (win.edit) SetFocus(win.edit);
      return 0;
    case WM_MOUSEACTIVATE:
      if (w == kHintLine) return MA_NOACTIVATE;
      break;
    case WM_GETMINMAXINFO: {
      MINMAXINFO* m = reinterpret_cast<MINMAXINFO*>(lParam);
      if (w != kHintLine) {
        m->ptMinTrackSize.x = Px(win, 320);
        m->ptMinTrackSize.y = Px(win, 240);
      }
      return 0;
    }
    case kDpiChangedMessage: {
      const UINT dpi = HIWORD(wParam);
      if (dpi == 0 || dpi == win.look.dpi) return 0;
      SetLook(w, dpi);
      if (w == kHintLine) {
        PlaceHint();
      } else {
        const RECT* r = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(hwnd, nullptr, r->left, r->top, r->right - r->left, r->bottom - r->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
      }
      LayOut(w);
      UpdateScroll(w);
      InvalidateRect(win.panel, nullptr, FALSE);
      return 0;
    }
    case WM_CLOSE: ShellLearnClose(w); return 0;
    case WM_DESTROY: {
      // the fonts go once the controls that have them have gone
      const Win32PanelLook look = win.look;
      win = LearnWin();
      win.look = look;
      return 0;
    }
    case WM_NCDESTROY: Win32FreePanelLook(&win.look); return 0;
    default: break;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

bool MakeClasses() {
  if (classesMade) return true;
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = hInstBmp;
  wc.hIcon = LoadIconW(hInstBmp, MAKEINTRESOURCEW(IDI_VEXAW));
  wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kWindowClass;
  if (!RegisterClassExW(&wc)) return false;
  WNDCLASSEXW pc = {};
  pc.cbSize = sizeof pc;
  // A new width wraps the lines differently, so a change of size repaints the whole panel, not
  // just the uncovered strip.
  pc.style = CS_HREDRAW | CS_VREDRAW;
  pc.lpfnWndProc = PanelProc;
  pc.hInstance = hInstBmp;
  pc.hCursor = wc.hCursor;
  pc.lpszClassName = kPanelClass;
  if (!RegisterClassExW(&pc)) return false;
  classesMade = true;
  return true;
}

// A minimised window still counts as visible, but its rectangle is no place to put others beside,
// hence the third test.
bool MainOnScreen() { return hWndMain && IsWindowVisible(hWndMain) && !IsIconic(hWndMain); }

// The screen the learning windows go to: the main window's, or the main
// screen when the main window is not on the screen.
HMONITOR TheScreen() {
  if (MainOnScreen()) return MonitorFromWindow(hWndMain, MONITOR_DEFAULTTONEAREST);
  return MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
}

RECT WorkArea() {
  RECT work = {0, 0, 1024, 768};
  MONITORINFO mi = {};
  mi.cbSize = sizeof mi;
  if (GetMonitorInfoW(TheScreen(), &mi))
    work = mi.rcWork;
  else
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

// Beside the main window, on the screen: right of it, else left of it (a
// gap of `gap` between them).
POINT Beside(int width, int height, int gap) {
  const RECT work = WorkArea();
  POINT p = {work.left + 5 * gap, work.top + 5 * gap};
  if (MainOnScreen()) {
    RECT m;
    GetWindowRect(hWndMain, &m);
    p.x = m.right + gap;
    if (p.x + width > work.right) p.x = m.left - gap - width;
    p.y = m.top;
  }
  if (p.x + width > work.right) p.x = work.right - width;
  if (p.y + height > work.bottom) p.y = work.bottom - height;
  if (p.x < work.left) p.x = work.left;
  if (p.y < work.top) p.y = work.top;
  return p;
}

// The hint line's size for its panel, and its place: under the main window
// (above it when there is no room), or the corner of the screen when the
// main window is not on it; at the scaling of that screen.
void PlaceHint() {
  LearnWin& win = wins[kHintLine];
  const UINT dpi = Win32MonitorDpi(TheScreen());
  if (dpi != win.look.dpi) SetLook(kHintLine, dpi);
  HDC dc = GetDC(win.window);
  SIZE s = Win32PanelLayout(dc, panels[kHintLine], win.look, 0, 0, false);
  const int widest = Px(win, kHintMaxWidth);
  if (s.cx > widest) s = Win32PanelLayout(dc, panels[kHintLine], win.look, widest, 0, false);
  ReleaseDC(win.window, dc);
  const RECT frame = Win32FrameFor(win.window, s.cx, s.cy, win.look.dpi);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  const int gap = Px(win, kGap), apart = Px(win, 2);
  const RECT work = WorkArea();
  int x = work.right - width - gap, y = work.bottom - height - gap;
  if (MainOnScreen()) {
    RECT m;
    GetWindowRect(hWndMain, &m);
    x = m.left;
    y = m.bottom + apart;
    if (y + height > work.bottom) y = m.top - apart - height;
    if (x + width > work.right) x = work.right - width;
    if (x < work.left) x = work.left;
  }
  SetWindowPos(win.window, HWND_TOPMOST, x, y, width, height, SWP_NOACTIVATE);
}

void ApplyPanel(int32_t w) {
  LearnWin& win = wins[w];
  // The content stays in panels until the window is opened.
  if (!win.window) return;
  // Static because the two buffers take 192 KB, a lot for the stack.
  static char text[64 * 1024];
  static wchar_t wide[64 * 1024];
  PlatPanelText(panels[w], text, sizeof text);
  Win32Wide(text, wide, 64 * 1024);
  SetWindowTextW(win.panel, wide);
  // Before UpdateScroll, as it resizes the panel and the scroll range depends on that size.
  if (w == kHintLine) PlaceHint();
  win.scroll = 0;
  UpdateScroll(w);
  InvalidateRect(win.panel, nullptr, FALSE);
}

bool Create(int32_t w, const char* title) {
  if (!MakeClasses()) return false;
  wchar_t caption[128];
  Win32Wide(title, caption, 128);
  LearnWin& win = wins[w];
  DWORD ex = 0, style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
  int width = 480, height = 560;
  if (w == kLookupWindow) ex = WS_EX_TOPMOST;
  if (w == kPracticeWindow) {
    width = 760;
    height = 380;
  }
  if (w == kSpeedWindow) {
    width = 700;
    height = 330;
  }
  if (w == kKeysWindow) {
    width = 520;
    height = 360;
  }
  if (w == kWordsWindow || w == kProgramsWindow) width = 560;
  if (w == kHintLine) {
    ex = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
    style = WS_POPUP | WS_BORDER;
    width = 300;
    height = 40;
  }
  // at the scaling of the screen it goes to, and no larger than that screen
  const UINT dpi = Win32MonitorDpi(TheScreen());
  const RECT work = WorkArea();
  width = Win32Scaled(width, dpi);
  height = Win32Scaled(height, dpi);
  if (width > work.right - work.left) width = work.right - work.left;
  if (height > work.bottom - work.top) height = work.bottom - work.top;
  const POINT at = Beside(width, height, Win32Scaled(kGap, dpi));
  HWND window = CreateWindowExW(ex, kWindowClass, caption, style, at.x, at.y, width, height,
                                nullptr, nullptr, hInstBmp, nullptr);
  if (!window) return false;
  SetIndex(window, w);
  win.window = window;
  const UINT own = Win32DpiOf(window);
  Win32MakePanelLook(&win.look, own);
  if (own != dpi)
    SetWindowPos(window, nullptr, 0, 0, MulDiv(width, static_cast<int>(own), static_cast<int>(dpi)),
                 MulDiv(height, static_cast<int>(own), static_cast<int>(dpi)),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  win.panel = CreateWindowExW(0, kPanelClass, L"",
                              WS_CHILD | WS_VISIBLE | (w == kHintLine ? 0 : WS_VSCROLL), 0, 0, 10,
                              10, window, reinterpret_cast<HMENU>(kPanelId), hInstBmp, nullptr);
  if (win.panel) SetIndex(win.panel, w);
  if (HasEdit(w)) {
    win.edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 10, 10,
                               window, reinterpret_cast<HMENU>(kEditId), hInstBmp, nullptr);
    if (win.edit) {
      SetIndex(win.edit, w);
      SetFont(win.edit, EditFont(w, win.look));
      editBase = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrW(win.edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditProc)));
    }
  }
  bool listsMade = true;
  for (int32_t l = 0; l < ListsOf(w); ++l) {
    HWND list = CreateWindowExW(
        0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, 0,
        0, 10, Win32Scaled(kListH, win.look.dpi), window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(l == 0 ? kListId : kMoreListId + l)), hInstBmp,
        nullptr);
    SetFont(list, UiFont(win.look));
    if (l == 0)
      win.list = list;
    else
      win.lists[l] = list;
    listsMade = listsMade && list;
  }
  if (!win.panel || (HasEdit(w) && !win.edit) || !listsMade) {
    DestroyWindow(window);
    Win32FreePanelLook(&win.look);
    win = LearnWin();
    return false;
  }
  LayOut(w);
  return true;
}

}  // namespace

bool PlatOpenLearnWindow(int32_t w, const char* title) {
  if (!Valid(w)) return false;
  const bool made = wins[w].window != nullptr;
  if (!made && !Create(w, title)) return false;
  LearnWin& win = wins[w];
  if (!made) ApplyPanel(w);
  if (w == kHintLine) {
    PlaceHint();
    ShowWindow(win.window, SW_SHOWNOACTIVATE);
    return true;
  }
  ShowWindow(win.window, IsIconic(win.window) ? SW_RESTORE : SW_SHOW);
  SetForegroundWindow(win.window);
  if (win.edit) SetFocus(win.edit);
  return true;
}

void PlatCloseLearnWindow(int32_t w) {
  if (!Valid(w) || !wins[w].window) return;
  // Kept aside because WM_DESTROY clears the slot while DestroyWindow is still running.
  HWND window = wins[w].window;
  DestroyWindow(window);
  wins[w] = LearnWin();
}

bool PlatLearnWindowIsOpen(int32_t w) {
  return Valid(w) && wins[w].window && IsWindow(wins[w].window);
}

void PlatShowLearnPanel(int32_t w, const PlatPanel& panel) {
  if (!Valid(w)) return;
  // The count is held between 0 and kPanelMaxItems, and just those items are copied, so the
  // caller's panel need not outlive the call.
  const int32_t n = panel.n < 0 ? 0 : panel.n > kPanelMaxItems ? kPanelMaxItems : panel.n;
  std::memcpy(panels[w].item, panel.item, sizeof(PlatPanelItem) * static_cast<size_t>(n));
  panels[w].n = n;
  ApplyPanel(w);
}

void PlatSetLearnEditText(int32_t w, const char* text) {
  if (!Valid(w) || !wins[w].edit) return;
  // Room for 511 characters and the closing zero; Win32Wide gives an empty string for a longer
  // text.
  wchar_t wide[512];
  Win32Wide(text, wide, 512);
  // The edit box reports this as a change too, so the text comes back to the program through
  // ShellLearnText.
  SetWindowTextW(wins[w].edit, wide);
  const LPARAM end = static_cast<LPARAM>(std::wcslen(wide));
  // Start and end are equal, which puts the caret behind the text with nothing selected: "abc"
  // gives 3 and 3.
  SendMessageW(wins[w].edit, EM_SETSEL, static_cast<WPARAM>(end), end);
}

void PlatSetLearnChoices(int32_t w, const char* const* entries, int32_t n, int32_t selected) {
  PlatSetLearnList(w, 0, entries, n, selected);
}

void PlatSetLearnList(int32_t w, int32_t l, const char* const* entries, int32_t n,
                      int32_t selected) {
  if (!Valid(w) || l < 0 || l >= kLearnLists || !ListOf(wins[w], l)) return;
  HWND list = ListOf(wins[w], l);
  SendMessageW(list, CB_RESETCONTENT, 0, 0);
  for (int32_t i = 0; i < n; ++i) {
    wchar_t wide[256];
    Win32Wide(entries[i], wide, 256);
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide));
  }
  SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

void PlatSetLearnButtons(int32_t w, const char* const* labels, int32_t n) {
  if (!Valid(w) || !wins[w].window || !HasButtons(w)) return;
  LearnWin& win = wins[w];
  for (int i = 0; i < win.nButtons; ++i) DestroyWindow(win.buttons[i]);
  win.nButtons = 0;
  for (int32_t i = 0; i < n && i < kLearnButtons; ++i) {
    wchar_t wide[64];
    Win32Wide(labels[i], wide, 64);
    HWND b = CreateWindowExW(0, L"BUTTON", wide, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                             0, 0, 10, 10, win.window,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(kButtonId + i)), hInstBmp,
                             nullptr);
    if (!b) break;
    SetFont(b, UiFont(win.look));
    win.buttons[win.nButtons++] = b;
  }
  LayOut(w);
}
