// The status line: the permanent texts of parts 0 and 1.
#include <cstring>

#include "platform/platform.h"
#include "shell/desktop.h"
#include "shell/shell.h"

// Start values: ResetStatusState.
uint8_t USmode;
uint8_t FollowMode;
char tempstring[128];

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

void SetLanguage(int32_t language) {
  const char* text = " Lang: English";
  switch (language) {
    case 2: text = " Lang: Finnish"; break;
    case 3: text = " Lang: Swedish"; break;
    case 4: text = " Lang: German"; break;
    default: break;
  }
  StatusText(1, text);
}

void SetPCkeyboard(int32_t layout) {
  FollowMode = 0;
  switch (layout) {
    case 2:
    case 3:
      USmode = 0;
      StatusText(0, " PC kbd: FIN/SWE");
      break;
    case 4:
      USmode = 0;
      StatusText(0, " PC kbd: GERMAN");
      break;
    case kPCkeyboardFollow:
      // the keys that are no characters come from the tables that fit the
      // focused window's layout; the saved flag says US/UK, which is what
      // a program that does not know this setting reads the value as
      USmode = 1;
      FollowMode = 1;
      StatusText(0, " PC kbd: AUTO");
      break;
    default:
      USmode = 1;
      StatusText(0, " PC kbd: US/UK");
      break;
  }
}

void ResetStatusState() {
  USmode = 1;
  FollowMode = 0;
  tempstring[0] = 0;
  ForgetStatusTexts();
}
