// The main window's logic: creation and shut-down order, picture follow.
#include "shell/shell.h"

int32_t BmpSelect = 1;
int32_t BmpSelectTEMP = 1;
int32_t gDriver = 0;
int32_t gWinPosX = 100, gWinPosY = 100;
int32_t nTimerDelay = 10;
uint8_t gPicturesLoaded = 0;
uint8_t gStartComplete = 0;

int32_t ShellCreate() { return 0; }
void ShellShutdown() {}
void ShellOnClose() {}
void ShellOnDestroy() {}
void gPaintBmp() {}
void gPictureFollow() {}

void ResetShellState() {
  BmpSelect = 1;
  BmpSelectTEMP = 1;
  gDriver = 0;
  gWinPosX = gWinPosY = 100;
  nTimerDelay = 10;
  gPicturesLoaded = 0;
  gStartComplete = 0;
  Language = 2;
  NativeLang = 1;
  PCkeyboard = 2;
  USmode = 1;
  tempstring[0] = 0;
}
