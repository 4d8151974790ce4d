// The commands of the windows of the user's own settings, and what their
// windows hand back, by window.
#include "shell/ownwin.h"

#include <cstring>
#include <string>

#include "platform/platform.h"

namespace {

// What each list of these windows was last given, so that a list is sent
// again only when it changed (a list sent anew loses the user's place in
// it).
std::string sentLists[kLearnWindowCount][kLearnLists];

}  // namespace

void OwnSetList(int32_t window, int32_t list, const char* const* entries, int32_t n,
                int32_t selected) {
  std::string all = std::to_string(selected);
  for (int32_t i = 0; i < n; ++i) {
    all += '\n';
    all += entries[i];
  }
  std::string& sent = sentLists[window][list];
  if (all == sent) return;
  sent = all;
  PlatSetLearnList(window, list, entries, n, selected);
}

void OwnForgetLists(int32_t window) {
  for (auto& sent : sentLists[window]) sent.clear();
}

bool OwnWindowCommand(int32_t id) {
  switch (id) {
    case kCmdWordEditor: OpenWordEditor(nullptr); return true;
    case kCmdUserKeys: OpenKeysWindow(); return true;
    case kCmdProgramRules: OpenProgramsWindow(); return true;
    default: return false;
  }
}

void CloseOwnWindows() {
  CloseWordEditor();
  CloseKeysWindow();
  CloseProgramsWindow();
}

void ResetOwnWindowState() {
  for (int32_t w = 0; w < kLearnWindowCount; ++w) OwnForgetLists(w);
  ResetWordEditorState();
  ResetKeysWindowState();
  ResetProgramsWindowState();
}
