// The short sound when chord input goes off and on, for a user who types
// without looking at the icon: an option, off at first, kept in the options
// file as switch-sound=1.
#include "input/input.h"
#include "learn/options.h"
#include "platform/platform.h"
#include "shell/desktop.h"
#include "shell/shell.h"

// Start values: ResetSwitchSound.
uint8_t SwitchSoundOn;

namespace {

constexpr const char* kSoundKey = "switch-sound";

bool known = false;  // whether chordsWereOn says what the PC keys did last
bool chordsWereOn = false;

}  // namespace

void SwitchSoundStart() {
  SwitchSoundOn = OptionInt(kSoundKey, 0) != 0 ? 1 : 0;
  known = false;
  SwitchSoundFollows();
}

void SetSwitchSoundOption(bool on) {
  SwitchSoundOn = on ? 1 : 0;
  SetOptionInt(kSoundKey, SwitchSoundOn);
  SaveOptions();
}

void SwitchSoundFollows() {
  // Only chord input from the PC keys goes off and on; the mouse mode
  // counts as on.
  const int32_t picture = TrayPictureNow();
  if (ComMode || picture == kTrayNoInput) {
    known = false;
    return;
  }
  const bool on = picture != kTrayChordsOff;
  if (known && on != chordsWereOn && SwitchSoundOn)
    PlatPlaySound(on ? kSoundChordsOn : kSoundChordsOff);
  known = true;
  chordsWereOn = on;
}

void ResetSwitchSound() {
  SwitchSoundOn = 0;
  known = false;
  chordsWereOn = false;
}
