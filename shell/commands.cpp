// The menu and toolbar commands.
#include "shell/shell.h"

void ShellCommand(int32_t) {}
