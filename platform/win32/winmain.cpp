// The program's entry point on Windows: the window class, the main window,
// the message loop in its keyboard and serial forms, and the window
// procedure that hands each message to the program's logic.
#include "engine/engine.h"
#include "shell/shell.h"
#include "platform/win32/win32.h"

HINSTANCE hInstBmp = nullptr;
HWND hWndMain = nullptr;
HWND hWndEditBox = nullptr;
HWND hWndStatusBar = nullptr;
HWND hWndToolBar = nullptr;

namespace {

const char kClassName[] = "VexawWindowClass";
const char kTitle[] = "VEXA Monitor/Driver v.0.71";

LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE:
      // the controls are created inside this message, before CreateWindowEx
      // has returned the handle
      hWndMain = hwnd;
      return ShellCreate() == 0 ? 0 : -1;
    case WM_TIMER:
      gTick();
      return 0;
    case WM_COMMAND:
      ShellCommand(LOWORD(wParam));
      return 0;
    case WM_CLOSE:
      // the shut-down steps, then the device picture is deleted and the
      // window destroyed (PlatDestroyWindow)
      ShellOnClose();
      return 0;
    case WM_DESTROY:
      Win32DeleteDevicePicture();
      Win32StopTimer();
      ShellOnDestroy();
      return 0;
    case WM_NCDESTROY:
      hWndMain = nullptr;
      hWndEditBox = hWndStatusBar = hWndToolBar = nullptr;
      break;
    case WM_SIZE:
      if (hWndStatusBar) SendMessageA(hWndStatusBar, WM_SIZE, 0, 0);
      if (hWndToolBar) SendMessageA(hWndToolBar, TB_AUTOSIZE, 0, 0);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      if (gPicturesLoaded && hbmVexa && hbmVexaA) {
        gPaintDC = dc;
        gPaintBmp();
        gPaintDC = nullptr;
      }
      EndPaint(hwnd, &ps);
      return 0;
    }
    default:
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

}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int) {
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES};
  InitCommonControlsEx(&icc);
  hInstBmp = hInstance;

  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  wc.style = 0;
  wc.lpfnWndProc = WndProc;
  wc.cbClsExtra = 0;
  wc.cbWndExtra = 0;
  wc.hInstance = hInstance;
  wc.hIcon = LoadIconA(hInstance, MAKEINTRESOURCEA(IDI_VEXAW));
  wc.hIconSm = reinterpret_cast<HICON>(LoadImageA(hInstance, MAKEINTRESOURCEA(IDI_VEXAW), IMAGE_ICON,
                                                  GetSystemMetrics(SM_CXSMICON),
                                                  GetSystemMetrics(SM_CYSMICON), 0));
  wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
  wc.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  wc.lpszMenuName = MAKEINTRESOURCEA(IDR_MAINMENU);
  wc.lpszClassName = kClassName;
  if (!RegisterClassExA(&wc)) {
    MessageBoxA(nullptr, "Failed to Register the Window Class.", "Error", MB_ICONERROR | MB_OK);
    return 0;
  }

  HWND hwnd = CreateWindowExA(WS_EX_CLIENTEDGE, kClassName, kTitle, WS_OVERLAPPEDWINDOW, gWinPosX,
                              gWinPosY, 356, 240, nullptr, nullptr, hInstance, nullptr);
  if (!hwnd) {
    DropQuitMessage();
    MessageBoxA(nullptr, "Main Window Creation Failed.", "Error", MB_ICONERROR | MB_OK);
    Win32StopTimer();
    Win32DeletePictures();
    return 0;
  }
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);

  // Keyboard input: block on the next message. Serial input: one byte from
  // the port and at most one message per pass, sleeping only when the port
  // was empty. A command dispatched in a pass may switch between the two.
  MSG msg = {};
  Done = 0;
  do {
    if (ComMode) {
      MainLoopSerialPass();
      if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        HWND active = GetActiveWindow();
        if (!active || !IsWindow(active) || !IsDialogMessageA(active, &msg)) {
          TranslateMessage(&msg);
          DispatchMessageA(&msg);
        }
      }
    }
    if (!ComMode) {
      GetMessageA(&msg, nullptr, 0, 0);
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  } while (!Done);

  Win32StopTimer();
  Win32DeletePictures();
  return static_cast<int>(msg.wParam);
}
