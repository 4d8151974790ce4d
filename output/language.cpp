// The language and the PC keyboard setting the output types by: which
// keystroke tables, which Quickword table, and the status texts that show
// them (parts 1 and 0, told to the shell through the notices).
#include "output/output.h"

// Start values: ResetLanguageState.
int32_t Language;
int32_t NativeLang;
int32_t PCkeyboard;
uint8_t USmode;
uint8_t FollowMode;

const char* LanguageText(int32_t language) {
  switch (language) {
    case 2: return " Lang: Finnish";
    case 3: return " Lang: Swedish";
    case 4: return " Lang: German";
    default: return " Lang: English";
  }
}

void SetLanguage(int32_t language) { NoticeStatusText(1, LanguageText(language)); }

void ChoosePCkeyboardTables(int32_t layout) {
  FollowMode = 0;
  switch (layout) {
    case 2:
    case 3:
    case 4: USmode = 0; break;
    case kPCkeyboardFollow:
      // the keys that are no characters come from the tables that fit the
      // focused window's layout; the saved flag says US/UK, which is what
      // a program that does not know this setting reads the value as
      USmode = 1;
      FollowMode = 1;
      break;
    default: USmode = 1; break;
  }
}

const char* PCkeyboardText(int32_t layout) {
  switch (layout) {
    case 2:
    case 3: return " PC kbd: FIN/SWE";
    case 4: return " PC kbd: GERMAN";
    case kPCkeyboardFollow: return " PC kbd: AUTO";
    default: return " PC kbd: US/UK";
  }
}

void SetPCkeyboard(int32_t layout) {
  ChoosePCkeyboardTables(layout);
  NoticeStatusText(0, PCkeyboardText(layout));
}

void ChooseLanguage(int32_t language) {
  Language = NativeLang = language;
  SetLanguage(language);
}

void ChoosePCkeyboard(int32_t layout) {
  PCkeyboard = layout;
  SetPCkeyboard(layout);
}

void SwitchLanguage() {
  Language = (Language == 1) ? NativeLang : 1;
  SetLanguage(Language);
  NoticeStateChanged();
}

OutputSettings CurrentOutputSettings() { return {Language, NativeLang, PCkeyboard, USmode}; }

void SetOutputSettings(const OutputSettings& s) {
  Language = s.language;
  NativeLang = s.nativeLang;
  PCkeyboard = s.pcKeyboard;
  USmode = s.usMode;
}

void ResetLanguageState() {
  Language = 2;
  NativeLang = 1;
  PCkeyboard = 2;
  USmode = 1;
  FollowMode = 0;
}
