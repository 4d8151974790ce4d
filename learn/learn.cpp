// Start-up and reset of the learning aids.
#include "learn/learn_internal.h"
#include "learn/options.h"

void LearnStart() {
  // The learning aids' globals hold no start values of their own.
  ResetLearnState();
  LearnBuildIndex();
  ReadOptions();
  LearnHintsOn = OptionInt("hints", 0) != 0 ? 1 : 0;
}

void ResetLearnState() {
  ResetHintState();
  ResetPracticeState();
  ResetProgressState();
  ResetLessonState();
  ResetSpeedState();
  ResetSplitState();
  ResetOptionsState();
  ResetSaveTellingState();
  LearnIndexBuilt = 0;
}
