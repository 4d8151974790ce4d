// The desktop state as the user sees it, sent when it changes; and the two
// edit boxes: the small one over the device's display or under a chart, the
// large one made once and brought back by MONITOR and "M".
#include <cstring>

#include "engine/engine.h"
#include "input/input.h"
#include "platform/platform.h"
#include "shell/desktop.h"
#include "shell/shell.h"

const char* const kEditPrompt = "Click here and type on SDF/JKL";
const char* const kEditPromptSerial = "Click here and type on VEXA IR Keyboard ";

// Start values: ResetDesktopState.
uint8_t LargeEditShown;

namespace {

bool largeMade = false;        // the large edit box exists
const char* largePrompt = "";  // the prompt it was given last
bool placeKnown = false;
EditPlace shownPlace = kEditOverDisplay;
bool largeHideSent = false;  // the large box was hidden and is still
// Something the check marks, the tooltip or the edit boxes' places show may
// have changed since ShowDesktopState last ran.
bool desktopStale = true;

void PlaceEditBoxes() {
  const EditPlace place = SmallEditPlace();
  if (!placeKnown || place != shownPlace) {
    shownPlace = place;
    placeKnown = true;
    PlatPlaceSmallEditBox(place);
  }
  if (largeMade && !LargeEditShown && !largeHideSent) {
    PlatHideLargeEditBox();
    largeHideSent = true;
  }
}

}  // namespace

EditPlace SmallEditPlace() {
  if (LargeEditShown) return kEditHidden;
  if (gDriver != 1 && BmpSelect == 1) return kEditOverDisplay;
  return kEditBelowPicture;
}

void ShowLargeEditBox(const char* prompt) {
  if (!largeMade) {
    if (!PlatCreateLargeEditBox(prompt)) {
      PlatMessageBox("Edit Box Failed.", "Error", kBoxIconError);
      return;
    }
    largeMade = true;
  } else {
    PlatRaiseLargeEditBox(prompt, std::strcmp(prompt, largePrompt) != 0);
  }
  largePrompt = prompt;
  LargeEditShown = 1;
  largeHideSent = false;
  PlaceEditBoxes();
}

void MarkDesktopStale() {
  desktopStale = true;
  WakeShellTick();
}

void ShowStaleDesktopState() {
  if (desktopStale) ShowDesktopState();
}

void ShowDesktopState() {
  desktopStale = false;
  if (Done) return;
  ShowMenuChecks();
  ShowTrayTip();
  PlaceEditBoxes();
}

void ForgetDesktopState() {
  ForgetMenuChecks();
  placeKnown = false;
}

void ResetDesktopState() {
  MinimiseToIcon = 0;
  TrayIconShown = 0;
  LargeEditShown = 0;
  largeMade = false;
  largePrompt = "";
  placeKnown = false;
  shownPlace = kEditOverDisplay;
  largeHideSent = false;
  desktopStale = true;
  ForgetDesktopState();
  ResetStatusParts();
  ResetSwitchSound();
  ResetQuietStart();
}
