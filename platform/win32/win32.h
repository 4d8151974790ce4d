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
// The window's display scaling (dots per inch, 96 at 100 %), and the
// system's message font at it, which the controls take.
UINT Win32Dpi();
HFONT Win32UiFont();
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
void Win32MinimumSize(MINMAXINFO* info);
void Win32ExcludePicture(HDC dc);
void Win32DpiChanged(const RECT* suggested);

// A text of the program's (Windows Western code page) as Unicode, cut to
// `cap` characters with its end.
void Win32Wide(const char* text, wchar_t* out, int cap);

// The learning windows' panels (learnpaint.cpp): lays the panel out into a
// width (0: lines as long as their items) from `top` down, draws it when
// `draw` is set, and returns the size it takes. Its background colour, and
// the font of a text style.
SIZE Win32PanelLayout(HDC dc, const PlatPanel& panel, int width, int top, bool draw);
// The action of the link (kStyleLink) at point `at` of the panel as the
// last Win32PanelLayout placed it; 0 for none.
int32_t Win32PanelLinkAt(POINT at);
COLORREF Win32PanelBackground();
HFONT Win32PanelFont(uint8_t style);
