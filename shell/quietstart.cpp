// A quiet start: the window stays hidden, and only the notification-area
// icon shows that vexaw runs. The switch --hidden on the command line asks
// for it (the installer's shortcut for the start at sign-in gives it), the
// option start-hidden in the options file for every start. A start that
// would leave the user without a way to the window still shows it: the
// first start ever (its box says what vexaw does) and a start without the
// icon (no notification area).
#include <cstring>

#include "learn/options.h"
#include "platform/platform.h"
#include "shell/desktop.h"
#include "shell/shell.h"

// Start values: ResetQuietStart.
uint8_t StartHiddenOption;

namespace {

constexpr const char* kHiddenKey = "start-hidden";

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameWord(const char* word, size_t n, const char* name) {
  if (std::strlen(name) != n) return false;
  for (size_t i = 0; i < n; ++i)
    if (Lower(word[i]) != name[i]) return false;
  return true;
}

}  // namespace

bool HiddenSwitchGiven(const char* commandLine) {
  const char* p = commandLine ? commandLine : "";
  while (*p) {
    while (*p == ' ' || *p == '\t') ++p;
    const char* word = p;
    while (*p && *p != ' ' && *p != '\t') ++p;
    const size_t n = static_cast<size_t>(p - word);
    if (SameWord(word, n, "--hidden") || SameWord(word, n, "-hidden") ||
        SameWord(word, n, "/hidden"))
      return true;
  }
  return false;
}

void QuietStartOption() { StartHiddenOption = OptionInt(kHiddenKey, 0) != 0 ? 1 : 0; }

void SetStartHiddenOption(bool on) {
  StartHiddenOption = on ? 1 : 0;
  SetOptionInt(kHiddenKey, StartHiddenOption);
  SaveOptions();
}

bool StartsHidden() {
  if (!HiddenSwitchGiven(PlatCommandLine()) && !StartHiddenOption) return false;
  return TrayIconShown && !FirstStart;
}

void ResetQuietStart() { StartHiddenOption = 0; }
