// Hints while typing, as the user sees them: when the core made a hint for
// a word just typed letter by letter, it goes into the lookup window when
// that is open, else into the hint line, a small window beside the main
// window that takes no focus and closes by itself after a few seconds. The
// tick shows it, so that the output of a chord never waits for a window.
#include <cstdint>

#include "learn/learn.h"
#include "output/output.h"
#include "shell/learnwin.h"
#include "shell/shell.h"

int32_t HintLineTicks;

namespace {

uint32_t serialSeen;  // the core's last hint that was handled
PlatPanel panel;

void ShowHintLine() {
  PanelClear(&panel);
  PanelText(&panel, "Hint: ", kStyleNote);
  PanelResult(&panel, LearnHintShown.word, LearnHintShown.word.language, PCkeyboard);
  PlatShowLearnPanel(kHintLine, panel);
  if (PlatOpenLearnWindow(kHintLine, kHintTitle)) HintLineTicks = kHintLineTicks;
}

}  // namespace

void ShowLearnHints() {
  LookupFollowSetting();
  if (LearnHintShown.serial != serialSeen) {
    serialSeen = LearnHintShown.serial;
    // Not while a practice lesson or a speed test is being typed: the
    // window says what to type.
    if (!LearnHintsOn || PracticeRunning() || SpeedTestRunning()) return;
    if (LookupOpen) {
      LookupHint();
      return;
    }
    ShowHintLine();
    return;
  }
  if (HintLineTicks > 0 && --HintLineTicks == 0) PlatCloseLearnWindow(kHintLine);
}

void SetHintsOption(bool on) {
  LearnSetHints(on ? 1 : 0);
  if (!on && HintLineTicks > 0) CloseHintLine();
}

void CloseHintLine() {
  HintLineTicks = 0;
  PlatCloseLearnWindow(kHintLine);
}

void ResetHintLineState() {
  HintLineTicks = 0;
  serialSeen = 0;
  panel.n = 0;
}
