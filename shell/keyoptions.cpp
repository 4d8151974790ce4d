// The keyboard's options of the options file: the switch key as it sets it
// (switch-key=ctrl+alt+space, or off) and as the menus show it, beside
// "Chord input off and on" in the Keyboard menu and "Chord input on" in the
// icon's menu (a text that names no key the switch key may be leaves the
// built-in Ctrl+Alt+Space); and G and H of key set 1 as ordinary keys
// instead of the mouse buttons (gh-letters=1, Keyboard > G and H type g
// and h).
#include <cstdio>

#include "input/input.h"
#include "input/switchkey.h"
#include "learn/options.h"
#include "platform/platform.h"
#include "resources/resource.h"
#include "shell/desktop.h"

namespace {

constexpr const char* kSwitchKeyOption = "switch-key";
constexpr const char* kGhOption = "gh-letters";

char itemText[64];

}  // namespace

void KeyOptionsStart() {
  SetGhLetters(OptionInt(kGhOption, 0) != 0);
  SwitchKeyOptionStart();
}

bool KeyOptionCommand(int32_t id) {
  if (id != IDM_GH_LETTERS) return false;
  SetGhLetters(!GhLetters);
  SetOptionInt(kGhOption, GhLetters);
  SaveOptions();
  return true;
}

void SwitchKeyOptionStart() {
  uint8_t vk = 0, mods = 0;
  switch (ReadSwitchKey(OptionText(kSwitchKeyOption), &vk, &mods)) {
    case SwitchKeyText::kKey: SetSwitchKey(vk, mods); break;
    case SwitchKeyText::kOff:
      // unset: the built-in key; "off": none
      if (OptionText(kSwitchKeyOption)) SetSwitchKey(0, 0);
      break;
    case SwitchKeyText::kInvalid: break;
  }
  char key[32];
  FormatSwitchKey(SwitchKeyVk, SwitchKeyMods, true, key, sizeof key);
  char text[64];
  std::snprintf(text, sizeof text, "Chord input &off and on%s%s", key[0] ? "\t" : "", key);
  PlatSetMenuItemText(IDM_CHORD_INPUT, text);
}

const char* ChordInputItemText() {
  char key[32];
  FormatSwitchKey(SwitchKeyVk, SwitchKeyMods, true, key, sizeof key);
  std::snprintf(itemText, sizeof itemText, "&Chord input on%s%s", key[0] ? "\t" : "", key);
  return itemText;
}
