// The Windows side of the program: handles and helpers shared by the files
// of the Windows services (one service each: the main window in winmain.cpp,
// window.cpp, controls.cpp, picture.cpp, timer.cpp, clock.cpp, inject.cpp,
// hook.cpp, serial.cpp, files.cpp, layouts.cpp, process.cpp). Only the files
// of this directory
// include windows.h.
#pragma once

// windows.h first: the other system headers build on it.
#include <windows.h>

#include <commctrl.h>

#include "platform/platform.h"
// Resource numbers of the program's menu, icon and pictures.
#include "resources/resource.h"

extern HINSTANCE hInstBmp;  // instance that holds the resources
extern HWND hWndMain;       // the main window, null before creation and after destruction
extern HWND hWndEditBox;    // the edit box created last
extern HWND hWndStatusBar;
extern HWND hWndToolBar;
extern HWND hWndSmallEdit;  // the edit box over the device's display
extern HWND hWndLargeEdit;  // the large edit box, once made

// The message the notification-area icon sends the main window.
constexpr UINT kTrayMessage = WM_APP + 1;
// Messages the program posts itself: the icon's picture or tooltip to be
// sent to the shell (Win32TrayUpdate), a sound (wParam: PlatSound) to be
// played (Win32PlaySound).
constexpr UINT kTrayUpdateMessage = WM_APP + 2;
constexpr UINT kSoundMessage = WM_APP + 3;
void Win32TrayUpdate();
void Win32PlaySound(int32_t sound);

// The class name of the main window.
constexpr const char kMainWindowClass[] = "VexawWindowClass";
// One program per user (process.cpp): the main window of the program that
// holds the user's place, written as soon as it exists (nullptr once it is
// gone), and the message a second start posts it.
void Win32InstanceWindow(HWND window);
UINT Win32AnotherStartMessage();

extern HANDLE hProcess;  // own process
extern BOOL gStat;       // result of the last priority change

// Device context of the WM_PAINT in progress, or null: pictures painted while
// it is set go into it instead of the window's own device context.
extern HDC hPaintDC;

// Deletes the picture composed last and the pictures' fonts.
void Win32DeletePictures();
// Stops the tick timer and gives back the raised system timer resolution.
// Harmless when repeated.
void Win32StopTimer();
// A WM_TIMER of the main window with this id: whether it is a tick (the
// first tick after a rest also starts the window timer).
bool Win32TimerMessage(WPARAM id);
// The main window's display scaling (dots per inch, 96 at 100 %), and the
// system's message font at it, which the controls take.
UINT Win32Dpi();
HFONT Win32UiFont();
// The display scaling of another window, and of a screen (the system's
// scaling where the system tells no other); a size in pixels at 100 % at a
// scaling.
UINT Win32DpiOf(HWND window);
UINT Win32MonitorDpi(HMONITOR monitor);
int Win32Scaled(int pixels, UINT dpi);
// A window's frame round a client area of a size, at a scaling.
RECT Win32FrameFor(HWND window, int width, int height, UINT dpi);
// The message of a new scaling: HIWORD(wParam) the scaling, lParam the
// frame the system suggests for it.
constexpr UINT kDpiChangedMessage = 0x02E0;  // WM_DPICHANGED
// The layout the program gave the window last (PlatLayWindow), and whether
// it gave one yet; the edit boxes put into their places in it.
const PlatWindowLayout& Win32Layout();
bool Win32HaveLayout();
void Win32PlaceEditBoxes();
// The toolbar's button images (the toolbar takes them over).
void Win32SetToolbarImages(HIMAGELIST images);
// The window messages of the layout and the scaling: the window moved or
// changed its size (its place is kept while it is neither minimised nor
// maximised), the smallest size it may take, the picture kept out of the
// background's erasing, and a new scaling with the frame the system suggests for it.
void Win32TrackPlace();
// The show command for the main window's next show: SW_SHOWMAXIMIZED once
// when it was maximised before it was on the screen
// (PlatMaximiseMainWindow), else `otherwise`.
int Win32ShowCommand(int otherwise);
void Win32MinimumSize(MINMAXINFO* info);
void Win32ExcludePicture(HDC dc);
void Win32DpiChanged(const RECT* suggested);

// A text of the program's (Windows Western code page) as Unicode, cut to
// `cap` characters with its end.
void Win32Wide(const char* text, wchar_t* out, int cap);

// The look of a learning window at its display scaling: the scaling, the
// fonts of its panel's text styles, of the labels under chords and of its
// controls (`ui`). Each window holds its own; Win32MakePanelLook makes the
// fonts for a scaling, Win32FreePanelLook deletes them (once no control
// uses them any more).
struct Win32PanelLook {
  UINT dpi = 96;
  HFONT plain = nullptr, bold = nullptr, label = nullptr, keys = nullptr, target = nullptr,
        targetUnder = nullptr, targetStruck = nullptr, link = nullptr, ui = nullptr;
};
void Win32MakePanelLook(Win32PanelLook* look, UINT dpi);
void Win32FreePanelLook(Win32PanelLook* look);
// The learning windows' panels (learnpaint.cpp): lays the panel out at the
// look's scaling into a width (0: lines as long as their items) from `top`
// down, draws it when `draw` is set, and returns the size it takes. Its
// background colour, and the font of a text style.
SIZE Win32PanelLayout(HDC dc, const PlatPanel& panel, const Win32PanelLook& look, int width,
                      int top, bool draw);
// The action of the link (kStyleLink) at point `at` of the panel as the
// last Win32PanelLayout placed it; 0 for none.
int32_t Win32PanelLinkAt(POINT at);
COLORREF Win32PanelBackground();
HFONT Win32PanelFont(const Win32PanelLook& look, uint8_t style);
