// File services of the simulated system: the host's own file system.
#include <cstdio>

#include "platform/platform.h"

// rename() replaces an existing target in one step on POSIX systems.
bool PlatReplaceFile(const char* from, const char* to) { return std::rename(from, to) == 0; }
