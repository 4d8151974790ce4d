// The status line: the permanent texts of parts 0 and 1.
#include <cstring>

#include "platform/platform.h"
#include "shell/desktop.h"
#include "shell/shell.h"

namespace {

constexpr int32_t kParts = 3;
// What each part shows, as last sent; longer texts than any of the
// program's are always sent.
constexpr size_t kShownRoom = 96;
char shown[kParts][kShownRoom];
bool shownKnown[kParts];

}  // namespace

void StatusText(int32_t part, const char* text) {
  if (!text) text = "";
  if (part < 0 || part >= kParts) {
    PlatStatusText(part, text);
    return;
  }
  const size_t n = std::strlen(text);
  if (shownKnown[part] && n < kShownRoom && std::memcmp(shown[part], text, n + 1) == 0) return;
  shownKnown[part] = n < kShownRoom;
  if (shownKnown[part]) std::memcpy(shown[part], text, n + 1);
  PlatStatusText(part, text);
  StatusPartText(part, text);
}

void ForgetStatusTexts() {
  for (bool& k : shownKnown) k = false;
}

void ResetStatusState() { ForgetStatusTexts(); }
