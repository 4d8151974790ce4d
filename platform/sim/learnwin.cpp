// The learning windows of the simulated system: the lookup and the practice
// window with their edit boxes, and the hint line. Each window keeps its
// title, what its panel shows and its list; an open lookup or practice
// window takes the keyboard focus, so that the keys that reach the
// application (the program's chords, the user's keys the hook passes) go
// into its edit box instead, through the text model. What the box then
// holds, and Enter and Esc, reach the program as the window's messages when
// the main loop next runs (SimPumpMessages), as EN_CHANGE and WM_KEYDOWN
// do on Windows. Log lines of the kinds lookup, practice and hint.
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/program.h"
#include "platform/sim/sim.h"
#include "platform/sim/sim_internal.h"
#include "platform/vkeys.h"

namespace {

struct LearnWindow {
  bool open = false;
  std::string title;
  std::string start;            // the edit box's text as last set (UTF-8)
  std::vector<SimAppKey> keys;  // keys it received since
  std::string shown;            // what the program was told the box holds
  std::vector<std::string> choices;
  int32_t chosen = 0;
};

LearnWindow windows[kLearnWindowCount];
PlatPanel panels[kLearnWindowCount];  // what each window's panel shows
int32_t focus = -1;  // the learning window with the keyboard focus; -1 the application

struct Message {
  int32_t window;
  uint32_t vk;  // 0: the box's text may have changed
  bool chorded;
};
std::vector<Message> waiting;

const char* const kNames[kLearnWindowCount] = {"lookup", "practice", "hint", "speed"};

bool Valid(int32_t w) { return w >= 0 && w < kLearnWindowCount; }

std::string PanelUtf8(int32_t w) {
  static char text[64 * 1024];
  PlatPanelText(panels[w], text, sizeof text);
  return SimUtf8(text);
}

void Log(int32_t w, const std::string& what) {
  if (SimRecording()) SimRecord(std::string(kNames[w]) + " " + what);
}

std::string BoxText(const LearnWindow& win) {
  return SimEditText(win.start, win.keys, SimFocusedLayout());
}

// The box holds `text` now, as set (by the program or the user): the
// program hears of it at once, as of a WM_SETTEXT.
void SetBox(int32_t w, const std::string& utf8) {
  LearnWindow& win = windows[w];
  win.start = utf8;
  win.keys.clear();
  win.shown = utf8;
  ShellLearnText(w, SimCp1252(utf8).c_str());
}

}  // namespace

void SimResetLearnWindows() {
  for (int32_t w = 0; w < kLearnWindowCount; ++w) {
    windows[w] = LearnWindow();
    panels[w].n = 0;
  }
  focus = -1;
  waiting.clear();
}

bool SimLearnKey(uint8_t vk, bool up, bool caps, bool injected, char32_t unicode) {
  if (!Valid(focus) || !windows[focus].open) return false;
  LearnWindow& win = windows[focus];
  // A one-line edit box: Enter and Esc type nothing, the window acts on them.
  if (!unicode && (vk == kVkReturn || vk == kVkEscape)) {
    if (!up) waiting.push_back(Message{focus, vk, injected});
    return true;
  }
  win.keys.push_back(SimAppKey{vk, up, caps, unicode});
  if (!up) waiting.push_back(Message{focus, 0, injected});
  return true;
}

bool SimPumpMessages() {
  bool any = false;
  // A message may lead to more (the program sets a box's text); take them
  // in order until none is left.
  for (size_t i = 0; i < waiting.size(); ++i) {
    const Message m = waiting[i];
    LearnWindow& win = windows[m.window];
    if (!win.open) continue;
    any = true;
    if (m.vk != 0) {
      ShellLearnKey(m.window, m.vk, m.chorded);
      continue;
    }
    const std::string now = BoxText(win);
    if (now == win.shown) continue;
    win.shown = now;
    ShellLearnText(m.window, SimCp1252(now).c_str());
  }
  waiting.clear();
  return any;
}

bool SimLearnWindowOpen(int32_t w) { return Valid(w) && windows[w].open; }
std::string SimLearnPanel(int32_t w) {
  return Valid(w) && windows[w].open ? PanelUtf8(w) : std::string();
}
std::string SimLearnEdit(int32_t w) {
  return Valid(w) && windows[w].open ? BoxText(windows[w]) : std::string();
}
std::vector<std::string> SimLearnChoices(int32_t w) {
  return Valid(w) ? windows[w].choices : std::vector<std::string>();
}
int32_t SimLearnChosen(int32_t w) { return Valid(w) ? windows[w].chosen : 0; }
std::string SimLearnTitle(int32_t w) { return Valid(w) ? windows[w].title : std::string(); }
int32_t SimLearnFocus() { return focus; }
bool SimLearnWindowFromName(const std::string& name, int32_t* w) {
  for (int32_t i = 0; i < kLearnWindowCount; ++i)
    if (name == kNames[i]) {
      *w = i;
      return true;
    }
  return false;
}

void SimSetLearnFocus(int32_t w) {
  SimPumpMessages();
  focus = Valid(w) && w != kHintLine && windows[w].open ? w : -1;
}

void SimLearnTypeText(int32_t w, const std::string& utf8) {
  if (!SimLearnWindowOpen(w) || w == kHintLine) return;
  SimPumpMessages();
  SetBox(w, utf8);
}

void SimLearnChoose(int32_t w, int32_t index) {
  if (!SimLearnWindowOpen(w)) return;
  windows[w].chosen = index;
  ShellLearnChoice(w, index);
}

void SimLearnCloseBox(int32_t w) {
  if (SimLearnWindowOpen(w)) ShellLearnClose(w);
}

bool PlatOpenLearnWindow(int32_t w, const char* title) {
  if (!Valid(w)) return false;
  LearnWindow& win = windows[w];
  if (!win.open) {
    if (SimFailing(kNames[w])) return false;
    win.open = true;
    win.title = title ? title : "";
    win.start.clear();
    win.keys.clear();
    win.shown.clear();
    Log(w, "open " + SimQuote(SimUtf8(title).c_str()));
  }
  // The lookup and the practice window become the active window.
  if (w != kHintLine) focus = w;
  return true;
}

void PlatCloseLearnWindow(int32_t w) {
  if (!SimLearnWindowOpen(w)) return;
  windows[w].open = false;
  windows[w].choices.clear();
  if (focus == w) focus = -1;
  Log(w, "close");
}

bool PlatLearnWindowIsOpen(int32_t w) { return SimLearnWindowOpen(w); }

void PlatShowLearnPanel(int32_t w, const PlatPanel& panel) {
  if (!Valid(w)) return;
  PlatPanel& mine = panels[w];
  const int32_t n = panel.n < 0 ? 0 : panel.n > kPanelMaxItems ? kPanelMaxItems : panel.n;
  std::memcpy(mine.item, panel.item, sizeof(PlatPanelItem) * static_cast<size_t>(n));
  mine.n = n;
  if (SimRecording()) Log(w, "panel " + SimQuote(PanelUtf8(w).c_str()));
}

void PlatSetLearnEditText(int32_t w, const char* text) {
  if (!SimLearnWindowOpen(w) || w == kHintLine) return;
  Log(w, "text " + SimQuote(SimUtf8(text).c_str()));
  SetBox(w, SimUtf8(text));
}

void PlatSetLearnChoices(int32_t w, const char* const* entries, int32_t n, int32_t selected) {
  if (!SimLearnWindowOpen(w)) return;
  LearnWindow& win = windows[w];
  win.choices.clear();
  for (int32_t i = 0; i < n; ++i) win.choices.push_back(SimUtf8(entries[i]));
  win.chosen = selected;
  if (!SimRecording()) return;
  std::string line = "list " + std::to_string(selected + 1);
  for (const auto& c : win.choices) line += " " + SimQuote(c.c_str());
  Log(w, line);
}
