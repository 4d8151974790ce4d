// The main window's controls and pictures on Windows: the edit boxes (their
// places and prompts), the status bar with its texts and parts, the
// toolbar, and the seven chart pictures loaded from the resources and
// copied into the window around its controls.
#include "platform/platform.h"
#include "platform/win32/win32.h"

HBITMAP hbmVexa = nullptr, hbmVexaA = nullptr, hbmVexaCtr = nullptr, hbmVexaNum = nullptr,
        hbmVexaSym = nullptr, hbmVexaInfo = nullptr, hbmVexaMouse = nullptr;
BITMAP bm = {};
HDC hPaintDC = nullptr;
HWND hWndSmallEdit = nullptr;
HWND hWndLargeEdit = nullptr;

namespace {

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

// Keeps every child control out of a picture copy (the window clips its
// children too, but a copy into the window's own device context is made
// safe here as well): the toolbar, the status bar and the edit boxes lie
// over or beside the picture, and a picture never covers one of them.
void ExcludeChildren(HDC dc) {
  for (HWND c = GetWindow(hWndMain, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    if (!IsWindowVisible(c)) continue;
    RECT r;
    GetWindowRect(c, &r);
    MapWindowPoints(HWND_DESKTOP, hWndMain, reinterpret_cast<POINT*>(&r), 2);
    ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
  }
}

// An edit box's prompt: while the box holds it untouched, the box's first
// focus selects it, so that the first character typed replaces it. A click
// that gives the box the focus selects it as well, instead of putting the
// caret where it landed. The text the box was made with stays its text
// until something is typed.
struct PromptBox {
  HWND box;
  WNDPROC next;
  char prompt[64];
};
PromptBox prompts[2];  // the small and the large edit box

PromptBox* PromptOf(HWND box) {
  for (PromptBox& p : prompts)
    if (p.box == box) return &p;
  return nullptr;
}

bool HoldsPrompt(const PromptBox& p) {
  char text[sizeof p.prompt + 1];
  const int n = GetWindowTextA(p.box, text, static_cast<int>(sizeof text));
  return p.prompt[0] && n >= 0 && lstrcmpA(text, p.prompt) == 0;
}

LRESULT CALLBACK PromptBoxProc(HWND box, UINT msg, WPARAM wParam, LPARAM lParam) {
  PromptBox* p = PromptOf(box);
  if (!p) return DefWindowProcA(box, msg, wParam, lParam);
  if (msg == WM_LBUTTONDOWN && GetFocus() != box && HoldsPrompt(*p)) {
    SetFocus(box);
    return 0;
  }
  const LRESULT r = CallWindowProcA(p->next, box, msg, wParam, lParam);
  if (msg == WM_SETFOCUS && HoldsPrompt(*p)) SendMessageA(box, EM_SETSEL, 0, -1);
  return r;
}

void SetPrompt(int which, HWND box, const char* prompt) {
  PromptBox& p = prompts[which];
  if (p.box != box) {
    p.box = box;
    p.next = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PromptBoxProc)));
  }
  lstrcpynA(p.prompt, prompt ? prompt : "", static_cast<int>(sizeof p.prompt));
}

// The small edit box's strip under the picture: two lines of its font. The
// window grows to hold it when it is too short, and shrinks back by as much
// when the box returns over the display, unless the user has changed its
// size meanwhile.
int32_t smallPlace = 0;
int grownBy = 0;
int grownHeight = 0;  // the window's height once grown

int StripTop() { return 30 + (bm.bmHeight > 0 ? bm.bmHeight : 134) + 2; }

int StripHeight() {
  HDC dc = GetDC(hWndSmallEdit);
  if (!dc) return 36;
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(hWndSmallEdit, WM_GETFONT, 0, 0));
  HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
  TEXTMETRICA tm = {};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(hWndSmallEdit, dc);
  return 2 * static_cast<int>(tm.tmHeight) + 4;
}

int BarHeight(HWND bar) {
  if (!bar || !IsWindowVisible(bar)) return 0;
  RECT r;
  GetWindowRect(bar, &r);
  return r.bottom - r.top;
}

void FitStrip() {
  const int height = StripHeight();
  RECT client;
  GetClientRect(hWndMain, &client);
  const int need = StripTop() + height + BarHeight(hWndStatusBar);
  if (client.bottom < need) {
    RECT w;
    GetWindowRect(hWndMain, &w);
    const int more = need - client.bottom;
    grownBy += more;
    grownHeight = w.bottom - w.top + more;
    SetWindowPos(hWndMain, nullptr, 0, 0, w.right - w.left, grownHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    GetClientRect(hWndMain, &client);
  }
  SetWindowPos(hWndSmallEdit, HWND_TOP, 0, StripTop(), client.right, height, SWP_SHOWWINDOW);
}

void ShrinkBack() {
  if (grownBy <= 0) return;
  RECT w;
  GetWindowRect(hWndMain, &w);
  if (w.bottom - w.top == grownHeight && !IsIconic(hWndMain) && !IsZoomed(hWndMain))
    SetWindowPos(hWndMain, nullptr, 0, 0, w.right - w.left, grownHeight - grownBy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  grownBy = 0;
}

// The small edit box's place over the device's display, where it is made.
constexpr int kSmallX = 38, kSmallY = 54, kSmallWidth = 112, kSmallHeight = 60;

HWND CreateEditBox(int x, int y, int w, int h, const char* text) {
  HWND box =
      CreateWindowExA(0, "EDIT", text, WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, x, y,
                      w, h, hWndMain, reinterpret_cast<HMENU>(IDC_EDITBOX), hInstBmp, nullptr);
  if (box) hWndEditBox = box;
  return box;
}

}  // namespace

bool PlatCreateSmallEditBox(const char* text) {
  HWND box = CreateEditBox(kSmallX, kSmallY, kSmallWidth, kSmallHeight, text);
  if (!box) return false;
  hWndSmallEdit = box;
  SetPrompt(0, box, text);
  return true;
}

bool PlatCreateLargeEditBox(const char* text) {
  HWND box = CreateEditBox(0, 32, 344, 130, text);
  if (!box) return false;
  hWndLargeEdit = box;
  SetPrompt(1, box, text);
  // in front of the small box
  SetWindowPos(box, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  return true;
}

void PlatRaiseLargeEditBox(const char* text, bool newText) {
  if (!hWndLargeEdit) return;
  if (newText) {
    SetWindowTextA(hWndLargeEdit, text);
    SetPrompt(1, hWndLargeEdit, text);
  }
  SetWindowPos(hWndLargeEdit, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
}

void PlatHideLargeEditBox() {
  if (hWndLargeEdit) ShowWindow(hWndLargeEdit, SW_HIDE);
}

void PlatPlaceSmallEditBox(int32_t place) {
  if (!hWndSmallEdit || !hWndMain) return;
  smallPlace = place;
  switch (place) {
    case 1: FitStrip(); break;
    case 2: ShowWindow(hWndSmallEdit, SW_HIDE); break;
    default:
      ShrinkBack();
      SetWindowPos(hWndSmallEdit, HWND_TOP, kSmallX, kSmallY, kSmallWidth, kSmallHeight,
                   SWP_SHOWWINDOW);
      break;
  }
}

void Win32FollowSize() {
  if (smallPlace != 1 || !hWndSmallEdit || !hWndMain) return;
  RECT client;
  GetClientRect(hWndMain, &client);
  SetWindowPos(hWndSmallEdit, nullptr, 0, StripTop(), client.right, StripHeight(),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

bool PlatCreateStatusBar() {
  HWND bar =
      CreateWindowExA(0, STATUSCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0,
                      0, hWndMain, reinterpret_cast<HMENU>(IDC_STATUSBAR), hInstBmp, nullptr);
  if (!bar) return false;
  hWndStatusBar = bar;
  PlatStatusParts(100, 200);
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
    const size_t at = static_cast<size_t>(k - 1) * 2;
    TBBUTTON& b = buttons[at];
    b.iBitmap = k;
    b.idCommand = IDB_TOOLSTRIP + k;
    b.fsState = TBSTATE_ENABLED;
    b.fsStyle = TBSTYLE_BUTTON;
    if (k < 10) {
      TBBUTTON& s = buttons[at + 1];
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
  HDC target = hPaintDC;
  const bool own = target == nullptr;
  if (own) target = GetDC(hWndMain);
  if (!target) return;
  const int saved = SaveDC(target);
  ExcludeChildren(target);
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

int32_t PlatStatusTextWidth(const char* text) {
  if (!hWndStatusBar) return 0;
  HDC dc = GetDC(hWndStatusBar);
  if (!dc) return 0;
  // The bar's own font (its default is the system's status font).
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(hWndStatusBar, WM_GETFONT, 0, 0));
  HGDIOBJ old =
      SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
  SIZE size = {};
  const int n = lstrlenA(text ? text : "");
  GetTextExtentPoint32A(dc, text ? text : "", n, &size);
  SelectObject(dc, old);
  ReleaseDC(hWndStatusBar, dc);
  // The part's sunken edge and the margin the bar leaves before the text,
  // on both sides, and the gap between two parts.
  int borders[3] = {0, 0, 0};
  SendMessageA(hWndStatusBar, SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
  return static_cast<int32_t>(size.cx) + 2 * (2 + 4) + borders[2];
}

int32_t PlatStatusBarRoom() {
  if (!hWndStatusBar) return 0;
  RECT r;
  GetClientRect(hWndStatusBar, &r);
  const int grip = GetSystemMetrics(SM_CXVSCROLL) + 2;
  return r.right > grip ? static_cast<int32_t>(r.right - grip) : 0;
}

void PlatStatusParts(int32_t edge0, int32_t edge1) {
  if (!hWndStatusBar) return;
  int edges[3] = {edge0, edge1, -1};
  SendMessageA(hWndStatusBar, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(edges));
}

void PlatStatusText(int32_t part, const char* text) {
  if (!hWndStatusBar) return;
  SendMessageA(hWndStatusBar, SB_SETTEXTA, static_cast<WPARAM>(part),
               reinterpret_cast<LPARAM>(text ? text : ""));
}

void Win32DeleteDevicePicture() {
  if (hbmVexa) DeleteObject(hbmVexa);
  hbmVexa = nullptr;
}

void Win32DeletePictures() {
  HBITMAP* all[] = {&hbmVexa,    &hbmVexaA,    &hbmVexaCtr,  &hbmVexaNum,
                    &hbmVexaSym, &hbmVexaInfo, &hbmVexaMouse};
  for (HBITMAP* p : all) {
    if (*p) DeleteObject(*p);
    *p = nullptr;
  }
}
