// The status line: the permanent texts of parts 0 and 1.
#include "platform/platform.h"
#include "shell/shell.h"

uint8_t USmode = 1;
char tempstring[80];

void SetLanguage(int32_t language) {
  const char* text = " Lang: English";
  switch (language) {
    case 2: text = " Lang: Finnish"; break;
    case 3: text = " Lang: Swedish"; break;
    case 4: text = " Lang: German"; break;
    default: break;
  }
  PlatStatusText(1, text);
}

void SetPCkeyboard(int32_t layout) {
  switch (layout) {
    case 2:
    case 3:
      USmode = 0;
      PlatStatusText(0, " PC kbd: FIN/SWE");
      break;
    case 4:
      USmode = 0;
      PlatStatusText(0, " PC kbd: GERMAN");
      break;
    default:
      USmode = 1;
      PlatStatusText(0, " PC kbd: US/UK");
      break;
  }
}
