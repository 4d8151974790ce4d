// The main window on the desktop, on Windows: hiding and restoring it, the
// check marks of its menu bar, its notification-area icon with the icon's
// pictures, tooltip and pop-up menu, and the sounds of chord input going
// off and on. Texts come in the Windows Western code page and go to the
// shell as Unicode.
#include "platform/platform.h"
#include "platform/win32/win32.h"

// after windows.h, which they build on
#include <mmsystem.h>
#include <shellapi.h>

namespace {

constexpr UINT kTrayIconId = 1;

NOTIFYICONDATAW IconData(UINT flags) {
  NOTIFYICONDATAW d = {};
  d.cbSize = sizeof d;
  d.hWnd = hWndMain;
  d.uID = kTrayIconId;
  d.uFlags = flags;
  d.uCallbackMessage = kTrayMessage;
  return d;
}

// The icon's pictures, loaded at the small icon size the first time each
// is shown (the size Windows asks of notification-area icons).
constexpr int kPictures = 4;
HICON pictures[kPictures] = {};

HICON Picture(int32_t picture) {
  if (picture < 0 || picture >= kPictures) picture = kTrayChordsOn;
  HICON& icon = pictures[picture];
  if (!icon)
    icon = static_cast<HICON>(LoadImageA(hInstBmp, MAKEINTRESOURCEA(IDI_TRAY_ON + picture),
                                         IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                         GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  // without it, the program's own icon
  return icon ? icon : reinterpret_cast<HICON>(GetClassLongPtrA(hWndMain, GCLP_HICONSM));
}

// What the icon is to show. A change may come from inside the keyboard
// hook, which must not wait for the shell (a hook that answers late is
// taken out): it is sent when the window takes the message posted for it.
int32_t wantedPicture = kTrayChordsOn;
wchar_t wantedTip[128] = L"";
bool updatePosted = false;

void UpdateIcon() {
  NOTIFYICONDATAW d = IconData(NIF_ICON | NIF_TIP);
  d.hIcon = Picture(wantedPicture);
  lstrcpynW(d.szTip, wantedTip, static_cast<int>(sizeof d.szTip / sizeof d.szTip[0]));
  Shell_NotifyIconW(NIM_MODIFY, &d);
}

void PostUpdate() {
  if (!hWndMain || updatePosted) return;
  if (PostMessageA(hWndMain, kTrayUpdateMessage, 0, 0))
    updatePosted = true;
  else
    UpdateIcon();  // a full queue: at once, rather than never
}

}  // namespace

void Win32TrayUpdate() {
  updatePosted = false;
  if (hWndMain) UpdateIcon();
}

void Win32PlaySound(int32_t sound) {
  if (sound != kSoundChordsOff && sound != kSoundChordsOn) return;
  PlaySoundA(MAKEINTRESOURCEA(IDW_CHORD_OFF + sound), hInstBmp,
             SND_RESOURCE | SND_ASYNC | SND_NODEFAULT);
}

void PlatPlaySound(int32_t sound) {
  // Played by the window procedure: opening the sound device may take a
  // while the first time, too long for the keyboard hook.
  if (hWndMain) PostMessageA(hWndMain, kSoundMessage, static_cast<WPARAM>(sound), 0);
}

void PlatHideMainWindow() {
  if (hWndMain) ShowWindow(hWndMain, SW_HIDE);
}

void PlatRestoreMainWindow() {
  if (!hWndMain) return;
  ShowWindow(hWndMain, IsIconic(hWndMain) ? SW_RESTORE : Win32ShowCommand(SW_SHOW));
  // Above the other windows too: a window that was on view already behind
  // another one is not raised by the foreground alone under every window
  // manager (Wine's).
  BringWindowToTop(hWndMain);
  SetForegroundWindow(hWndMain);
}

bool PlatMainWindowOnScreen() {
  return hWndMain && IsWindowVisible(hWndMain) && !IsIconic(hWndMain);
}

void PlatCheckMenuItem(int32_t id, bool checked) {
  HMENU bar = hWndMain ? GetMenu(hWndMain) : nullptr;
  if (!bar) return;
  CheckMenuItem(bar, static_cast<UINT>(id),
                static_cast<UINT>(MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED)));
}

void PlatSetMenuItemText(int32_t id, const char* text) {
  HMENU bar = hWndMain ? GetMenu(hWndMain) : nullptr;
  if (!bar || !text) return;
  wchar_t wide[128];
  Win32Wide(text, wide, 128);
  // the text only: the item keeps its check mark and state
  MENUITEMINFOW info = {};
  info.cbSize = sizeof info;
  info.fMask = MIIM_STRING;
  info.dwTypeData = wide;
  SetMenuItemInfoW(bar, static_cast<UINT>(id), FALSE, &info);
  DrawMenuBar(hWndMain);
}

bool PlatTrayAdd(const char* tip, int32_t picture) {
  if (!hWndMain) return false;
  NOTIFYICONDATAW d = IconData(NIF_MESSAGE | NIF_ICON | NIF_TIP);
  wantedPicture = picture;
  Win32Wide(tip, wantedTip, static_cast<int>(sizeof wantedTip / sizeof wantedTip[0]));
  d.hIcon = Picture(picture);
  lstrcpynW(d.szTip, wantedTip, static_cast<int>(sizeof d.szTip / sizeof d.szTip[0]));
  // A shell that restarted may still know the icon: then it is modified.
  if (Shell_NotifyIconW(NIM_ADD, &d)) return true;
  return Shell_NotifyIconW(NIM_MODIFY, &d) != FALSE;
}

void PlatTraySetTip(const char* tip) {
  Win32Wide(tip, wantedTip, static_cast<int>(sizeof wantedTip / sizeof wantedTip[0]));
  PostUpdate();
}

void PlatTraySetPicture(int32_t picture) {
  wantedPicture = picture;
  PostUpdate();
}

void PlatTrayRemove() {
  if (!hWndMain) return;
  NOTIFYICONDATAW d = IconData(0);
  Shell_NotifyIconW(NIM_DELETE, &d);
}

void PlatTrayMenu(const PlatMenuEntry* entries, size_t n) {
  if (!hWndMain || !entries) return;
  constexpr int kDepth = 4;
  HMENU stack[kDepth];
  int depth = 0;
  stack[0] = CreatePopupMenu();
  if (!stack[0]) return;
  for (size_t i = 0; i < n; ++i) {
    const PlatMenuEntry& e = entries[i];
    HMENU menu = stack[depth];
    wchar_t text[128];
    Win32Wide(e.text, text, 128);
    switch (e.kind) {
      case kMenuSeparator: AppendMenuW(menu, MF_SEPARATOR, 0, nullptr); break;
      case kMenuSubmenu: {
        HMENU sub = CreatePopupMenu();
        if (!sub || depth + 1 >= kDepth) break;
        AppendMenuW(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(sub), text);
        stack[++depth] = sub;
        break;
      }
      case kMenuSubmenuEnd:
        if (depth > 0) --depth;
        break;
      default: {
        UINT flags = MF_STRING;
        if (e.checked) flags |= MF_CHECKED;
        if (e.grayed) flags |= MF_GRAYED;
        AppendMenuW(menu, flags, static_cast<UINT_PTR>(e.id), text);
        if (e.isDefault) SetMenuDefaultItem(menu, static_cast<UINT>(e.id), FALSE);
        break;
      }
    }
  }
  POINT p;
  GetCursorPos(&p);
  // The menu closes when the user clicks elsewhere only if the window is
  // in front; the empty message after it lets a second click open it again.
  SetForegroundWindow(hWndMain);
  TrackPopupMenu(stack[0], TPM_RIGHTBUTTON | TPM_BOTTOMALIGN, p.x, p.y, 0, hWndMain, nullptr);
  PostMessageA(hWndMain, WM_NULL, 0, 0);
  DestroyMenu(stack[0]);
}
