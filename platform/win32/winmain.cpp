// The program's entry point on Windows and its main window: the window
// class, the window procedure that hands each message to the program, the
// creation of the window and the message pump of the main loop.
//
// Linked as an object of its own, not from the library of the Windows
// services: the start-up code asks for WinMain only after the libraries
// have been searched.
#include "platform/platform.h"
#include "platform/program.h"
#include "platform/win32/win32.h"

HINSTANCE hInstBmp = nullptr;
HWND hWndMain = nullptr;
HWND hWndEditBox = nullptr;
HWND hWndStatusBar = nullptr;
HWND hWndToolBar = nullptr;

namespace {

const char kTitle[] = "VEXA Monitor/Driver v.0.71";

// The message the pump took last; its wParam is the exit code.
MSG lastMessage = {};

// The message the shell sends every top-level window when it starts anew.
UINT taskbarCreated = 0;

LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE:
      // the controls are created inside this message, before CreateWindowEx
      // has returned the handle
      hWndMain = hwnd;
      // A second start finds the window from now on (the first-start box
      // may be shown inside ShellCreate).
      Win32InstanceWindow(hwnd);
      return ShellCreate() == 0 ? 0 : -1;
    case WM_TIMER:
      if (Win32TimerMessage(wParam)) ShellTick();
      return 0;
    case WM_COMMAND: ShellCommand(LOWORD(wParam)); return 0;
    case WM_CLOSE:
      // the shut-down steps, then the window is destroyed
      // (PlatDestroyWindow)
      ShellOnClose();
      return 0;
    case WM_DESTROY:
      Win32StopTimer();
      ShellOnDestroy();
      return 0;
    case WM_NCDESTROY:
      Win32InstanceWindow(nullptr);
      hWndMain = nullptr;
      hWndEditBox = hWndStatusBar = hWndToolBar = nullptr;
      hWndSmallEdit = hWndLargeEdit = nullptr;
      break;
    case WM_SIZE:
      if (wParam == SIZE_MINIMIZED) {
        ShellOnSize(true);
        return 0;
      }
      if (hWndStatusBar) {
        SendMessageA(hWndStatusBar, WM_SIZE, 0, 0);
        // the whole bar anew: a bar that only grew would keep its old size
        // grip painted where its right end was
        InvalidateRect(hWndStatusBar, nullptr, TRUE);
      }
      if (hWndToolBar) SendMessageA(hWndToolBar, TB_AUTOSIZE, 0, 0);
      Win32TrackPlace();
      ShellOnSize(false);
      return 0;
    case WM_MOVE: Win32TrackPlace(); break;
    case WM_GETMINMAXINFO: Win32MinimumSize(reinterpret_cast<MINMAXINFO*>(lParam)); return 0;
    case WM_ERASEBKGND:
      // round the picture only, so that it does not flicker; a child's
      // background (the toolbar asks its parent) as ever
      if (WindowFromDC(reinterpret_cast<HDC>(wParam)) == hwnd) {
        const int saved = SaveDC(reinterpret_cast<HDC>(wParam));
        Win32ExcludePicture(reinterpret_cast<HDC>(wParam));
        const LRESULT r = DefWindowProcA(hwnd, msg, wParam, lParam);
        RestoreDC(reinterpret_cast<HDC>(wParam), saved);
        return r;
      }
      break;
    case kDpiChangedMessage: Win32DpiChanged(reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_INITMENUPOPUP: ShellMenuOpening(); break;
    case kTrayUpdateMessage: Win32TrayUpdate(); return 0;
    case kSoundMessage: Win32PlaySound(static_cast<int32_t>(wParam)); return 0;
    case kTrayMessage:
      if (LOWORD(lParam) == WM_LBUTTONUP) ShellTrayClick();
      if (LOWORD(lParam) == WM_RBUTTONUP) ShellTrayMenu();
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      // gPaintBmp paints nothing before the window is complete
      hPaintDC = dc;
      gPaintBmp();
      hPaintDC = nullptr;
      EndPaint(hwnd, &ps);
      return 0;
    }
    default:
      if (taskbarCreated != 0 && msg == taskbarCreated) {
        ShellTaskbarCreated();
        return 0;
      }
      if (msg == Win32AnotherStartMessage()) {
        ShellAnotherStart();
        return 0;
      }
      break;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// A failed creation has run WM_DESTROY, which posted the quit message; a
// message box would see it and close at once, so it is taken out first.
void DropQuitMessage() {
  MSG m;
  while (PeekMessageA(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

bool RegisterWindowClass(HINSTANCE hInstance) {
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  wc.style = 0;
  wc.lpfnWndProc = WndProc;
  wc.cbClsExtra = 0;
  wc.cbWndExtra = 0;
  wc.hInstance = hInstance;
  wc.hIcon = LoadIconA(hInstance, MAKEINTRESOURCEA(IDI_VEXAW));
  wc.hIconSm = reinterpret_cast<HICON>(LoadImageA(hInstance, MAKEINTRESOURCEA(IDI_VEXAW),
                                                  IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                  GetSystemMetrics(SM_CYSMICON), 0));
  wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
  wc.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  wc.lpszMenuName = MAKEINTRESOURCEA(IDR_MAINMENU);
  wc.lpszClassName = kMainWindowClass;
  return RegisterClassExA(&wc) != 0;
}

}  // namespace

bool PlatCreateMainWindow(int32_t x, int32_t y) {
  // Clipping the children: the window's pictures and background never
  // cover its controls.
  HWND hwnd = CreateWindowExA(WS_EX_CLIENTEDGE, kMainWindowClass, kTitle,
                              WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, x, y, 356, 240, nullptr,
                              nullptr, hInstBmp, nullptr);
  if (hwnd) return true;
  DropQuitMessage();
  return false;
}

void PlatShowMainWindow() {
  if (!hWndMain) return;
  ShowWindow(hWndMain, Win32ShowCommand(SW_SHOW));
  UpdateWindow(hWndMain);
}

namespace {

// Hands a message on: to the active window when it takes it as a dialog
// key, else translated and dispatched. The program's other windows (the
// learning windows, the windows of the user's own settings) always take
// the dialog keys: Tab moves between their controls, Esc and Enter reach
// the window wherever its focus is. The main window takes them only in
// the serial loop, as it always has.
void Deliver(MSG& msg, bool mainTakesDialogKeys) {
  lastMessage = msg;
  HWND active = GetActiveWindow();
  if (active && IsWindow(active) && (mainTakesDialogKeys || active != hWndMain) &&
      IsDialogMessageA(active, &msg))
    return;
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
}

}  // namespace

bool PlatDispatchMessage(bool wait) {
  MSG msg;
  if (wait) {
    GetMessageA(&msg, nullptr, 0, 0);
    Deliver(msg, false);
    return true;
  }
  if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
  Deliver(msg, true);
  return true;
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int) {
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES};
  InitCommonControlsEx(&icc);
  hInstBmp = hInstance;
  taskbarCreated = RegisterWindowMessageA("TaskbarCreated");
  if (!RegisterWindowClass(hInstance)) {
    MessageBoxA(nullptr, "Failed to Register the Window Class.", "Error", MB_ICONERROR | MB_OK);
    return 0;
  }
  ResetAllState();
  const bool started = ShellStart();
  if (started) ShellMainLoop();
  Win32StopTimer();
  Win32DeletePictures();
  return started ? static_cast<int>(lastMessage.wParam) : 0;
}
