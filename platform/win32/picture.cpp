// The main window's pictures and layout on Windows, and its display
// scaling.
//
// A picture comes from the program as pixels (its shapes, already drawn
// with smooth edges) and a list of texts: the pixels go into a bitmap of
// the picture's size, the texts are set over them in the system's message
// font (the face Windows uses for its own dialogs, with ClearType where the
// system has it) at the sizes the program gives, and the bitmap is copied
// into the window. The composed bitmap is kept until the picture changes,
// so a repaint is one copy.
//
// The program is aware of each screen's scaling (the manifest says so):
// every size here is in real pixels at the window's scaling, and when the
// window comes onto a screen of another scaling the fonts, the toolbar's
// images and the picture are made anew at that scaling.
#include <cstring>

#include "platform/platform.h"
#include "platform/program.h"
#include "platform/win32/win32.h"

namespace {

// ------------------------------------------------------------------ scaling

template <typename Fn>
Fn SystemFunction(const char* dll, const char* name) {
  HMODULE module = GetModuleHandleA(dll);
  if (!module) module = LoadLibraryA(dll);
  return module ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                : nullptr;
}

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using AdjustForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
using ParametersForDpiFn = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

UINT SystemDpi() {
  HDC dc = GetDC(nullptr);
  const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
  if (dc) ReleaseDC(nullptr, dc);
  return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

RECT FrameFor(int width, int height, UINT dpi) {
  return Win32FrameFor(hWndMain, width, height, dpi);
}

// ------------------------------------------------------------------- fonts

HFONT uiFont = nullptr;
UINT uiFontDpi = 0;
wchar_t faceName[LF_FACESIZE] = L"";

// The message font of the system at this scaling.
LOGFONTW MessageFont(UINT dpi) {
  NONCLIENTMETRICSW m = {};
  m.cbSize = sizeof m;
  static const auto forDpi =
      SystemFunction<ParametersForDpiFn>("user32.dll", "SystemParametersInfoForDpi");
  bool ok = forDpi && forDpi(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0, dpi);
  if (!ok) {
    ok = SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0) != 0;
    // the system's size, scaled to the window's
    if (ok)
      m.lfMessageFont.lfHeight =
          MulDiv(m.lfMessageFont.lfHeight, static_cast<int>(dpi), static_cast<int>(SystemDpi()));
  }
  if (!ok) {
    m.lfMessageFont = LOGFONTW{};
    m.lfMessageFont.lfHeight = -MulDiv(11, static_cast<int>(dpi), 96);
    lstrcpynW(m.lfMessageFont.lfFaceName, L"Tahoma", LF_FACESIZE);
  }
  return m.lfMessageFont;
}

const wchar_t* FaceName() {
  if (!faceName[0]) {
    LOGFONTW lf = MessageFont(96);
    lstrcpynW(faceName, lf.lfFaceName[0] ? lf.lfFaceName : L"Tahoma", LF_FACESIZE);
  }
  return faceName;
}

// Fonts of the pictures' texts, by size and weight.
struct PictureFont {
  int size;
  bool bold;
  HFONT font;
};
PictureFont fonts[48];
int fontCount = 0;

// The font of a size and weight, for `dc`: the font selected into `dc` now
// may be one of the cache's, and stays when a full cache starts again.
HFONT FontFor(HDC dc, int size, bool bold) {
  for (int i = 0; i < fontCount; ++i)
    if (fonts[i].size == size && fonts[i].bold == bold) return fonts[i].font;
  HFONT f = CreateFontW(-size, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                        DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                        VARIABLE_PITCH | FF_SWISS, FaceName());
  if (!f) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  if (fontCount == static_cast<int>(sizeof fonts / sizeof fonts[0])) {
    // a full cache starts again, but for the font in use
    const HGDIOBJ inUse = GetCurrentObject(dc, OBJ_FONT);
    int kept = 0;
    for (int i = 0; i < fontCount; ++i) {
      if (fonts[i].font == inUse)
        fonts[kept++] = fonts[i];
      else
        DeleteObject(fonts[i].font);
    }
    fontCount = kept;
  }
  fonts[fontCount++] = PictureFont{size, bold, f};
  return f;
}

// Sets the texts over the pixels selected into `dc`.
void SetTexts(HDC dc, const PlatPictureText* texts, int32_t n) {
  SetBkMode(dc, TRANSPARENT);
  for (int32_t i = 0; i < n; ++i) {
    const PlatPictureText& t = texts[i];
    wchar_t text[128];
    Win32Wide(t.text, text, 128);
    const int len = lstrlenW(text);
    if (len == 0) continue;
    int size = t.size > 0 ? t.size : 1;
    HGDIOBJ old = SelectObject(dc, FontFor(dc, size, t.bold != 0));
    SIZE extent = {};
    GetTextExtentPoint32W(dc, text, len, &extent);
    if (t.w > 0 && extent.cx > t.w) {
      // too wide for its box: a smaller size that fits
      size = size * t.w / static_cast<int>(extent.cx);
      SelectObject(dc, FontFor(dc, size > 1 ? size : 1, t.bold != 0));
    }
    SetTextColor(dc, RGB((t.colour >> 16) & 0xFF, (t.colour >> 8) & 0xFF, t.colour & 0xFF));
    RECT box = {t.x, t.y, t.x + t.w, t.y + t.h};
    DrawTextW(
        dc, text, len, &box,
        DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP | (t.centred ? DT_CENTER : DT_LEFT));
    SelectObject(dc, old);
  }
}

// A bitmap of the picture: its pixels, its texts set over them.
HBITMAP Compose(const PlatPicture& p) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = p.width;
  info.bmiHeader.biHeight = -p.height;  // rows from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bmp || !bits) return bmp;
  std::memcpy(bits, p.pixels, static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4);
  HDC dc = CreateCompatibleDC(nullptr);
  if (dc) {
    HGDIOBJ old = SelectObject(dc, bmp);
    SetTexts(dc, p.texts, p.textCount);
    GdiFlush();
    SelectObject(dc, old);
    DeleteDC(dc);
  }
  return bmp;
}

// The picture composed last.
HBITMAP composed = nullptr;
uint32_t composedSerial = 0;
int composedW = 0, composedH = 0;

PlatWindowLayout layout = {};
bool haveLayout = false;

// Keeps every child control out of a picture copy.
void ExcludeChildren(HDC dc) {
  for (HWND c = GetWindow(hWndMain, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    if (!IsWindowVisible(c)) continue;
    RECT r;
    GetWindowRect(c, &r);
    MapWindowPoints(HWND_DESKTOP, hWndMain, reinterpret_cast<POINT*>(&r), 2);
    ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
  }
}

// A bar's height; one that is hidden takes none. (Before the window is
// first shown its children count as shown when their own style says so.)
int BarHeight(HWND bar) {
  if (!bar || !(GetWindowLongPtrA(bar, GWL_STYLE) & WS_VISIBLE)) return 0;
  RECT r;
  GetWindowRect(bar, &r);
  return r.bottom - r.top;
}

RECT normalPlace = {0, 0, 0, 0};
bool placing = false;         // the program places the window itself
bool maximiseAtShow = false;  // maximised before it was on the screen

struct ScreenList {
  PlatScreen* out;
  int32_t cap, n;
};

BOOL CALLBACK CollectScreen(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  ScreenList* list = reinterpret_cast<ScreenList*>(data);
  if (list->n >= list->cap) return FALSE;
  MONITORINFO mi = {};
  mi.cbSize = sizeof mi;
  if (!GetMonitorInfoA(monitor, &mi)) return TRUE;
  const RECT& w = mi.rcWork;
  list->out[list->n++] = PlatScreen{PlatRect{w.left, w.top, w.right - w.left, w.bottom - w.top},
                                    static_cast<int32_t>(Win32MonitorDpi(monitor))};
  return TRUE;
}

}  // namespace

RECT Win32FrameFor(HWND window, int width, int height, UINT dpi) {
  RECT r = {0, 0, width, height};
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_EXSTYLE));
  const BOOL menu = window == hWndMain || GetMenu(window) != nullptr;
  static const auto adjust =
      SystemFunction<AdjustForDpiFn>("user32.dll", "AdjustWindowRectExForDpi");
  if (!adjust || !adjust(&r, style, menu, exStyle, dpi))
    AdjustWindowRectEx(&r, style, menu, exStyle);
  return r;
}

UINT Win32MonitorDpi(HMONITOR monitor) {
  UINT dx = 0, dy = 0;
  static const auto forMonitor =
      SystemFunction<GetDpiForMonitorFn>("shcore.dll", "GetDpiForMonitor");
  if (!monitor || !forMonitor || forMonitor(monitor, 0, &dx, &dy) != S_OK || dy == 0)
    dy = SystemDpi();
  return dy;
}

UINT Win32DpiOf(HWND window) {
  static const auto forWindow = SystemFunction<GetDpiForWindowFn>("user32.dll", "GetDpiForWindow");
  if (forWindow && window) {
    const UINT d = forWindow(window);
    if (d > 0) return d;
  }
  return SystemDpi();
}

UINT Win32Dpi() { return Win32DpiOf(hWndMain); }

int Win32Scaled(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), 96); }

HFONT Win32UiFont() {
  const UINT dpi = Win32Dpi();
  if (!uiFont || uiFontDpi != dpi) {
    LOGFONTW lf = MessageFont(dpi);
    HFONT f = CreateFontIndirectW(&lf);
    if (f) {
      if (uiFont) DeleteObject(uiFont);
      uiFont = f;
      uiFontDpi = dpi;
    }
  }
  return uiFont ? uiFont : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

const PlatWindowLayout& Win32Layout() { return layout; }
bool Win32HaveLayout() { return haveLayout; }

void Win32TrackPlace() {
  if (!hWndMain || IsIconic(hWndMain) || IsZoomed(hWndMain)) return;
  GetWindowRect(hWndMain, &normalPlace);
}

void Win32MinimumSize(MINMAXINFO* info) {
  if (!haveLayout || !hWndMain) return;
  const RECT f = FrameFor(layout.minWidth, layout.minHeight, Win32Dpi());
  info->ptMinTrackSize.x = f.right - f.left;
  info->ptMinTrackSize.y = f.bottom - f.top;
}

void Win32ExcludePicture(HDC dc) {
  if (!haveLayout) return;
  const PlatRect& p = layout.picture;
  ExcludeClipRect(dc, p.x, p.y, p.x + p.w, p.y + p.h);
}

void Win32DpiChanged(const RECT* suggested) {
  if (uiFont) DeleteObject(uiFont);
  uiFont = nullptr;
  HFONT font = Win32UiFont();
  const HWND controls[] = {hWndStatusBar, hWndSmallEdit, hWndLargeEdit};
  for (HWND c : controls)
    if (c) SendMessageA(c, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  if (hWndStatusBar) SendMessageA(hWndStatusBar, WM_SIZE, 0, 0);
  ShellOnDpiChanged();
  if (suggested && !placing)
    SetWindowPos(hWndMain, nullptr, suggested->left, suggested->top,
                 suggested->right - suggested->left, suggested->bottom - suggested->top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32DeletePictures() {
  if (composed) DeleteObject(composed);
  composed = nullptr;
  composedSerial = 0;
  for (int i = 0; i < fontCount; ++i) DeleteObject(fonts[i].font);
  fontCount = 0;
}

void PlatGetWindowMetrics(PlatWindowMetrics* m) {
  *m = PlatWindowMetrics{};
  m->dpi = static_cast<int32_t>(Win32Dpi());
  if (!hWndMain) return;
  RECT client;
  GetClientRect(hWndMain, &client);
  m->width = client.right;
  m->height = client.bottom;
  m->top = BarHeight(hWndToolBar);
  m->bottom = client.bottom - BarHeight(hWndStatusBar);
  HDC dc = GetDC(hWndMain);
  TEXTMETRICA tm = {};
  if (dc) {
    HGDIOBJ old = SelectObject(dc, Win32UiFont());
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(hWndMain, dc);
  }
  m->twoLines =
      2 * static_cast<int32_t>(tm.tmHeight > 0 ? tm.tmHeight : 16) + MulDiv(6, m->dpi, 96);
}

void PlatLayWindow(const PlatWindowLayout& l) {
  layout = l;
  haveLayout = true;
  Win32PlaceEditBoxes();
  if (hWndMain) InvalidateRect(hWndMain, nullptr, TRUE);
}

void PlatSetClientSize(int32_t width, int32_t height) {
  if (!hWndMain) return;
  const RECT f = FrameFor(width, height, Win32Dpi());
  SetWindowPos(hWndMain, nullptr, 0, 0, f.right - f.left, f.bottom - f.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // a menu bar of two lines takes more than the frame reckoned with
  RECT client;
  GetClientRect(hWndMain, &client);
  if (client.bottom < height) {
    RECT w;
    GetWindowRect(hWndMain, &w);
    SetWindowPos(hWndMain, nullptr, 0, 0, w.right - w.left,
                 w.bottom - w.top + height - client.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  Win32TrackPlace();
}

int32_t PlatScreens(PlatScreen* out, int32_t cap) {
  ScreenList list = {out, cap, 0};
  EnumDisplayMonitors(nullptr, nullptr, CollectScreen, reinterpret_cast<LPARAM>(&list));
  return list.n;
}

PlatRect PlatMainWindowPlace() {
  return PlatRect{normalPlace.left, normalPlace.top, normalPlace.right - normalPlace.left,
                  normalPlace.bottom - normalPlace.top};
}

void PlatPlaceMainWindow(const PlatRect& place) {
  if (!hWndMain) return;
  // The size is for the screen it goes to: a change of scaling on the way
  // must not scale it again.
  placing = true;
  SetWindowPos(hWndMain, nullptr, place.x, place.y, place.w, place.h,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(hWndMain, nullptr, place.x, place.y, place.w, place.h,
               SWP_NOZORDER | SWP_NOACTIVATE);
  placing = false;
  Win32TrackPlace();
}

bool PlatMainWindowMaximised() {
  if (!hWndMain) return false;
  if (maximiseAtShow || IsZoomed(hWndMain)) return true;
  WINDOWPLACEMENT wp = {};
  wp.length = sizeof wp;
  // minimised from maximised: it comes back maximised
  return IsIconic(hWndMain) && GetWindowPlacement(hWndMain, &wp) &&
         (wp.flags & WPF_RESTORETOMAXIMIZED) != 0;
}

void PlatMaximiseMainWindow() {
  if (!hWndMain) return;
  if (IsWindowVisible(hWndMain))
    ShowWindow(hWndMain, SW_MAXIMIZE);
  else
    maximiseAtShow = true;  // showing it now would show a hidden start
}

int Win32ShowCommand(int otherwise) {
  if (!maximiseAtShow) return otherwise;
  maximiseAtShow = false;
  return SW_SHOWMAXIMIZED;
}

void PlatPaintPicture(const PlatPicture& p) {
  if (!hWndMain || p.width <= 0 || p.height <= 0) return;
  const bool same =
      composed && composedSerial == p.serial && composedW == p.width && composedH == p.height;
  if (!same) {
    if (!p.pixels) return;
    if (composed) DeleteObject(composed);
    composed = Compose(p);
    composedSerial = p.serial;
    composedW = p.width;
    composedH = p.height;
  }
  if (!composed) return;
  HDC target = hPaintDC;
  const bool own = target == nullptr;
  if (own) target = GetDC(hWndMain);
  if (!target) return;
  const int saved = SaveDC(target);
  ExcludeChildren(target);
  HDC memory = CreateCompatibleDC(target);
  if (memory) {
    HGDIOBJ old = SelectObject(memory, composed);
    BitBlt(target, layout.picture.x, layout.picture.y, p.width, p.height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
  }
  RestoreDC(target, saved);
  if (own) ReleaseDC(hWndMain, target);
}

void PlatPictureStale() {
  if (!hWndMain) return;
  const RECT r = {layout.picture.x, layout.picture.y, layout.picture.x + layout.picture.w,
                  layout.picture.y + layout.picture.h};
  InvalidateRect(hWndMain, &r, FALSE);
}

void PlatToolbarImages(const PlatPicture& strip, int32_t count) {
  if (strip.height <= 0 || count <= 0) return;
  HBITMAP bmp = Compose(strip);
  if (!bmp) return;
  HIMAGELIST images = ImageList_Create(strip.height, strip.height, ILC_COLOR24, count, 0);
  if (images) ImageList_Add(images, bmp, nullptr);
  DeleteObject(bmp);
  if (images) Win32SetToolbarImages(images);
}

uint32_t PlatButtonFaceColour() {
  const COLORREF c = GetSysColor(COLOR_BTNFACE);
  return (static_cast<uint32_t>(GetRValue(c)) << 16) | (static_cast<uint32_t>(GetGValue(c)) << 8) |
         GetBValue(c);
}
