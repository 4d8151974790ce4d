// The learning windows of the simulated system: the lookup and the practice
// window with their edit boxes, and the hint line. Each window keeps its
// title, what its panel shows and its list; an open lookup or practice
// window takes the keyboard focus, so that the keys that reach the
// application (the program's chords, the user's keys the hook passes) go
// into its edit box instead, through the text model. What the box then
// holds, and Enter and Esc, reach the program as the window's messages when
// the main loop next runs (SimPumpMessages), as EN_CHANGE and WM_KEYDOWN
// do on Windows. Log lines of the kinds lookup, practice and hint.
#include <array>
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
  std::array<std::vector<std::string>, kLearnLists> lists;
  std::array<int32_t, kLearnLists> chosen{};
  std::vector<std::string> buttons;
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

const char* const kNames[kLearnWindowCount] = {"lookup", "practice", "hint",    "speed",
                                               "words",  "keys",     "programs"};

bool Valid(int32_t w) { return w >= 0 && w < kLearnWindowCount; }
// The windows with an edit box, which take the keys typed while they have
// the focus; the others (the keys window) take none.
bool HasEdit(int32_t w) { return w != kHintLine && w != kKeysWindow; }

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
  if (!HasEdit(focus)) {
    // buttons only: a key does nothing there, but Esc closes the window
    // (on Windows the dialog keys turn it into IDCANCEL for the window)
    if (vk == kVkEscape && !up && !unicode) waiting.push_back(Message{focus, vk, injected});
    return true;
  }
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
std::vector<std::string> SimLearnChoices(int32_t w) { return SimLearnList(w, 0); }
int32_t SimLearnChosen(int32_t w) { return SimLearnListChosen(w, 0); }
std::vector<std::string> SimLearnList(int32_t w, int32_t list) {
  return Valid(w) && list >= 0 && list < kLearnLists ? windows[w].lists[list]
                                                     : std::vector<std::string>();
}
int32_t SimLearnListChosen(int32_t w, int32_t list) {
  return Valid(w) && list >= 0 && list < kLearnLists ? windows[w].chosen[list] : 0;
}
std::vector<std::string> SimLearnButtons(int32_t w) {
  return Valid(w) ? windows[w].buttons : std::vector<std::string>();
}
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
  const int32_t was = focus;
  focus = Valid(w) && w != kHintLine && windows[w].open ? w : -1;
  if (was == focus) return;
  if (Valid(was) && windows[was].open) ShellLearnActive(was, false);
  if (Valid(focus)) ShellLearnActive(focus, true);
  SimFocusMaybeChanged();
}

void SimLearnTypeText(int32_t w, const std::string& utf8) {
  if (!SimLearnWindowOpen(w) || !HasEdit(w)) return;
  SimPumpMessages();
  SetBox(w, utf8);
}

void SimLearnChoose(int32_t w, int32_t index) { SimLearnChooseIn(w, 0, index); }

void SimLearnChooseIn(int32_t w, int32_t list, int32_t index) {
  if (!SimLearnWindowOpen(w) || list < 0 || list >= kLearnLists) return;
  SimPumpMessages();
  windows[w].chosen[list] = index;
  ShellLearnListChoice(w, list, index);
}

bool SimLearnClick(int32_t w, const std::string& label) {
  if (!SimLearnWindowOpen(w)) return false;
  const std::vector<std::string> buttons = windows[w].buttons;
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i] == label) {
      SimPumpMessages();
      ShellLearnButton(w, static_cast<int32_t>(i));
      return true;
    }
  return false;
}

bool SimLearnClickLink(int32_t w, const std::string& text) {
  if (!SimLearnWindowOpen(w)) return false;
  const PlatPanel& p = panels[w];
  for (int32_t i = 0; i < p.n; ++i) {
    const PlatPanelItem& it = p.item[i];
    if (it.kind != kPanelText || it.style != kStyleLink) continue;
    // the words of one link: the items of its action one after the other
    std::string words;
    int32_t j = i;
    while (j < p.n && p.item[j].kind == kPanelText && p.item[j].style == kStyleLink &&
           p.item[j].action == it.action)
      words += p.item[j++].text;
    while (!words.empty() && words.back() == ' ') words.pop_back();
    if (SimUtf8(words.c_str()) == text) {
      ShellLearnAction(w, it.action);
      return true;
    }
    i = j - 1;
  }
  return false;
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
  // Every window but the hint line becomes the active window; the one that
  // was active is told.
  if (w != kHintLine && focus != w) {
    const int32_t was = focus;
    focus = w;
    if (Valid(was) && windows[was].open) ShellLearnActive(was, false);
    SimFocusMaybeChanged();
  }
  return true;
}

void PlatCloseLearnWindow(int32_t w) {
  if (!SimLearnWindowOpen(w)) return;
  windows[w].open = false;
  for (auto& list : windows[w].lists) list.clear();
  windows[w].buttons.clear();
  if (focus == w) focus = -1;
  Log(w, "close");
  SimFocusMaybeChanged();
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
  if (!SimLearnWindowOpen(w) || !HasEdit(w)) return;
  Log(w, "text " + SimQuote(SimUtf8(text).c_str()));
  SetBox(w, SimUtf8(text));
}

void PlatSetLearnChoices(int32_t w, const char* const* entries, int32_t n, int32_t selected) {
  PlatSetLearnList(w, 0, entries, n, selected);
}

void PlatSetLearnList(int32_t w, int32_t list, const char* const* entries, int32_t n,
                      int32_t selected) {
  if (!SimLearnWindowOpen(w) || list < 0 || list >= kLearnLists) return;
  LearnWindow& win = windows[w];
  win.lists[list].clear();
  for (int32_t i = 0; i < n; ++i) win.lists[list].push_back(SimUtf8(entries[i]));
  win.chosen[list] = selected;
  if (!SimRecording()) return;
  // List 0 as it always was logged; the others as list2, list3.
  std::string line = list == 0 ? "list " : "list" + std::to_string(list + 1) + " ";
  line += std::to_string(selected + 1);
  for (const auto& c : win.lists[list]) line += " " + SimQuote(c.c_str());
  Log(w, line);
}

void PlatSetLearnButtons(int32_t w, const char* const* labels, int32_t n) {
  if (!SimLearnWindowOpen(w)) return;
  LearnWindow& win = windows[w];
  win.buttons.clear();
  for (int32_t i = 0; i < n && i < kLearnButtons; ++i) win.buttons.push_back(SimUtf8(labels[i]));
  if (!SimRecording()) return;
  std::string line = "buttons";
  for (const auto& b : win.buttons) line += " " + SimQuote(b.c_str());
  Log(w, line);
}
