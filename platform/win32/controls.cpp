// The main window's controls on Windows: the edit boxes (their places and
// prompts), the status bar with its texts and parts, and the toolbar. Each
// takes the font of the window's scaling (picture.cpp).
#include "platform/platform.h"
#include "platform/win32/win32.h"

HDC hPaintDC = nullptr;
HWND hWndSmallEdit = nullptr;
HWND hWndLargeEdit = nullptr;

namespace {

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

int32_t smallPlace = 0;

void Place(HWND box, const PlatRect& r) {
  SetWindowPos(box, HWND_TOP, r.x, r.y, r.w, r.h, SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

// The toolbar's button images and the toolbar made with them.
HIMAGELIST toolbarImages = nullptr;

HWND CreateEditBox(const PlatRect& r, const char* text) {
  HWND box = CreateWindowExA(0, "EDIT", text, WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL,
                             r.x, r.y, r.w, r.h, hWndMain, reinterpret_cast<HMENU>(IDC_EDITBOX),
                             hInstBmp, nullptr);
  if (!box) return box;
  hWndEditBox = box;
  SendMessageA(box, WM_SETFONT, reinterpret_cast<WPARAM>(Win32UiFont()), FALSE);
  return box;
}

// Before the first layout: the places of the window as it is made.
PlatRect SmallBoxPlace() {
  if (Win32HaveLayout()) return Win32Layout().display;
  return PlatRect{38, 54, 112, 60};
}
PlatRect LargeBoxPlace() {
  if (Win32HaveLayout()) return Win32Layout().large;
  return PlatRect{0, 32, 344, 130};
}

bool BuildToolBar() {
  HWND bar = CreateWindowExA(0, TOOLBARCLASSNAMEA, nullptr, WS_CHILD, 0, 0, 0, 0, hWndMain,
                             reinterpret_cast<HMENU>(IDC_TOOLBAR), hInstBmp, nullptr);
  if (!bar) return false;
  SendMessageA(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  if (toolbarImages) {
    int w = 0, h = 0;
    ImageList_GetIconSize(toolbarImages, &w, &h);
    SendMessageA(bar, TB_SETBITMAPSIZE, 0, MAKELONG(w, h));
    SendMessageA(bar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(toolbarImages));
  }
  // ten buttons, image k - 1 of the images sending command 1081 + k, with
  // a separator between each two
  TBBUTTON buttons[19] = {};
  for (int k = 1; k <= 10; ++k) {
    const size_t at = static_cast<size_t>(k - 1) * 2;
    TBBUTTON& b = buttons[at];
    b.iBitmap = k - 1;
    b.idCommand = IDB_TOOLSTRIP + k;
    b.fsState = TBSTATE_ENABLED;
    b.fsStyle = TBSTYLE_BUTTON;
    if (k < 10) {
      TBBUTTON& s = buttons[at + 1];
      s.fsStyle = TBSTYLE_SEP;
    }
  }
  SendMessageA(bar, TB_ADDBUTTONSA, 19, reinterpret_cast<LPARAM>(buttons));
  SendMessageA(bar, TB_AUTOSIZE, 0, 0);
  ShowWindow(bar, SW_SHOW);
  hWndToolBar = bar;
  return true;
}

}  // namespace

bool PlatCreateSmallEditBox(const char* text) {
  HWND box = CreateEditBox(SmallBoxPlace(), text);
  if (!box) return false;
  hWndSmallEdit = box;
  SetPrompt(0, box, text);
  return true;
}

bool PlatCreateLargeEditBox(const char* text) {
  HWND box = CreateEditBox(LargeBoxPlace(), text);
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
  Place(hWndLargeEdit, LargeBoxPlace());
}

void PlatHideLargeEditBox() {
  if (hWndLargeEdit) ShowWindow(hWndLargeEdit, SW_HIDE);
}

void PlatPlaceSmallEditBox(int32_t place) {
  smallPlace = place;
  Win32PlaceEditBoxes();
}

void Win32PlaceEditBoxes() {
  if (!hWndMain) return;
  if (hWndSmallEdit) {
    switch (smallPlace) {
      case 1: Place(hWndSmallEdit, Win32Layout().strip); break;
      case 2: ShowWindow(hWndSmallEdit, SW_HIDE); break;
      default: Place(hWndSmallEdit, SmallBoxPlace()); break;
    }
  }
  if (hWndLargeEdit && IsWindowVisible(hWndLargeEdit)) {
    const PlatRect r = LargeBoxPlace();
    SetWindowPos(hWndLargeEdit, nullptr, r.x, r.y, r.w, r.h, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

bool PlatCreateStatusBar() {
  HWND bar =
      CreateWindowExA(0, STATUSCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0,
                      0, hWndMain, reinterpret_cast<HMENU>(IDC_STATUSBAR), hInstBmp, nullptr);
  if (!bar) return false;
  hWndStatusBar = bar;
  SendMessageA(bar, WM_SETFONT, reinterpret_cast<WPARAM>(Win32UiFont()), FALSE);
  PlatStatusParts(100, 200);
  ShowWindow(bar, SW_SHOW);
  return true;
}

bool PlatCreateToolBar() { return BuildToolBar(); }

void Win32SetToolbarImages(HIMAGELIST images) {
  HIMAGELIST old = toolbarImages;
  toolbarImages = images;
  // The toolbar is made anew around images of another size: a toolbar
  // sizes its buttons by the images it was made with.
  if (hWndToolBar) {
    HWND bar = hWndToolBar;
    hWndToolBar = nullptr;
    if (!BuildToolBar())
      hWndToolBar = bar;
    else
      DestroyWindow(bar);
  }
  if (old && old != toolbarImages) ImageList_Destroy(old);
}

// The pictures are drawn by the program: there is nothing to load.
bool PlatLoadPicture(int32_t) { return true; }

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
  // the grip at the window's scaling; the system's metrics are at its own
  HDC screen = GetDC(nullptr);
  const int systemDpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  const int grip =
      MulDiv(GetSystemMetrics(SM_CXVSCROLL), static_cast<int>(Win32Dpi()), systemDpi) + 2;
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
