// The main window's controls and pictures on Windows: the edit boxes, the
// status bar and its texts, the toolbar, and the seven chart pictures loaded
// from the resources and copied into the window.
#include "platform/platform.h"
#include "platform/win32/win32.h"

HBITMAP hbmVexa = nullptr, hbmVexaA = nullptr, hbmVexaCtr = nullptr, hbmVexaNum = nullptr,
        hbmVexaSym = nullptr, hbmVexaInfo = nullptr, hbmVexaMouse = nullptr;
BITMAP bm = {};
HDC hPaintDC = nullptr;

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

bool CreateEditBox(int x, int y, int w, int h, const char* text) {
  HWND box =
      CreateWindowExA(0, "EDIT", text, WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, x, y,
                      w, h, hWndMain, reinterpret_cast<HMENU>(IDC_EDITBOX), hInstBmp, nullptr);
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
  HWND bar =
      CreateWindowExA(0, STATUSCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0,
                      0, hWndMain, reinterpret_cast<HMENU>(IDC_STATUSBAR), hInstBmp, nullptr);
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
