// vexacost: what one output of the program costs on the real system (under
// Wine on the test machine), measured inside the program's own code.
//
// It builds the program's tables, puts the program's keyboard hook in place
// as window creation does, and types into an edit box of its own window:
// a letter chord (the all-keys-up code that types it), the longest
// Quickword (32 characters) and a mouse step, each many times, timing each
// output from the first call into the program to its return. It is built
// against the program's portable core and Windows services, so the same
// source measures any revision of them side by side
// (tests/bench/wine-output-cost.sh).
//
//   vexacost [ROUNDS]     prints "NAME median_us min_us" per output
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/engine.h"
#include "input/input.h"
#include "output/output.h"
#include "shell/shell.h"
#include "tables/tables.h"

// The window handles the Windows services expect from the program's window
// procedure (platform/win32/winmain.cpp, which is not linked here).
HINSTANCE hInstBmp = nullptr;
HWND hWndMain = nullptr;
HWND hWndEditBox = nullptr;
HWND hWndStatusBar = nullptr;
HWND hWndToolBar = nullptr;

namespace {

LRESULT CALLBACK CostWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

void Pump() {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
}

double Now() {
  static LARGE_INTEGER f = [] {
    LARGE_INTEGER q;
    QueryPerformanceFrequency(&q);
    return q;
  }();
  LARGE_INTEGER c;
  QueryPerformanceCounter(&c);
  return static_cast<double>(c.QuadPart) * 1e6 / static_cast<double>(f.QuadPart);
}

// Times `rounds` runs of one output; prints its median and minimum in µs.
template <typename F>
void Measure(const char* name, int rounds, F output) {
  std::vector<double> us;
  for (int i = 0; i < rounds; ++i) {
    const double t0 = Now();
    output();
    us.push_back(Now() - t0);
    Pump();  // the edit box takes what arrived
    if (i % 20 == 19) SetWindowTextA(hWndEditBox, "");
  }
  std::sort(us.begin(), us.end());
  std::printf("%s %.0f %.0f\n", name, us[us.size() / 2], us.front());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 100;
  hInstBmp = GetModuleHandleA(nullptr);
  WNDCLASSA wc = {};
  wc.lpfnWndProc = CostWndProc;
  wc.hInstance = hInstBmp;
  wc.lpszClassName = "VexaCostWindow";
  RegisterClassA(&wc);
  hWndMain = CreateWindowExA(0, wc.lpszClassName, "vexacost", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50,
                             50, 600, 300, nullptr, nullptr, hInstBmp, nullptr);
  hWndEditBox = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 600, 260,
                                hWndMain, nullptr, hInstBmp, nullptr);
  SetForegroundWindow(hWndMain);
  SetFocus(hWndEditBox);
  Pump();

  ResetAllState();
  Language = 1;  // English: the word table of the longest Quickword
  PCkeyboard = 1;
  SetTables();
  SetLanguage(Language);
  SetPCkeyboard(PCkeyboard);
  InstallHook();
  gCheckInput(253);  // what the first tick sends: the sequencer is armed
  Pump();

  // A letter: the chord's reference held, then typed by the all-keys-up code.
  const auto letter = [] {
    gSK2(1);
    gCheckInput(253);
  };
  // The longest Quickword: hyphen rolled into the fourth Quickword chord.
  const auto quickword = [] {
    gSK2(46);
    gSK2(30);
    gCheckInput(253);
  };
  Measure("letter", rounds, letter);
  Measure("quickword32", rounds, quickword);
  // A mouse step of the mouse mode: up-left 3 and down-right 3 in turn.
  gMouseMode = 1;
  static int32_t step = 0;
  Measure("mousestep", rounds, [] {
    gSK2(++step % 2 ? 1 : 6);
    gCheckInput(253);
  });
  gMouseMode = 0;
  // The PC keyboard setting "follow the layout" (5; a revision without it
  // types these with the US/UK tables): the letter and the Quickword, and
  // a-umlaut in Finnish, which Wine's layouts have no key for (a Unicode
  // character event).
  PCkeyboard = 5;
  SetPCkeyboard(PCkeyboard);
  Measure("letter-follow", rounds, letter);
  Measure("quickword32-follow", rounds, quickword);
  Language = 2;
  Measure("umlaut-follow", rounds, [] {
    gSK2(29);
    gCheckInput(253);
  });
  UnInstallHook();
  DestroyWindow(hWndMain);
  return 0;
}
