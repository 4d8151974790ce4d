// The settings file "vexaw.ini".
#include "shell/shell.h"

int32_t Language = 2;
int32_t NativeLang = 1;
int32_t PCkeyboard = 2;

int32_t gReadParams() { return 1; }
int32_t gSaveParams() { return 0; }
