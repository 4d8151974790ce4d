// The widths of the status-bar parts: each part as wide as the longest text
// it shows, measured in the bar's own font, so that no text is cut off.
// Parts 0 and 1 are sized for their longest texts once; part 2 for the text
// it shows now. When the window is too narrow for all three, part 2 keeps
// its width (it names the input) and parts 0 and 1 share the rest.
#include <cstring>

#include "platform/platform.h"
#include "shell/desktop.h"
#include "shell/shell.h"

namespace {

// The longest texts of parts 0 and 1 (the others are shorter in any font
// the bar may have: they have fewer and narrower letters). A text that is
// not here is measured when it is shown.
constexpr const char* kPart0Texts[] = {
    " PC kbd: FIN/SWE",     "PC Kbd: FIN/SWE",    " PC kbd: GERMAN",
    " PC kbd: US/UK",       "   VEXA is OFF   ",  " Shift: SHIFT+AltGr ",
    " Shift: CAPS>Space  ", " Mode: 123>Space  ", " Shift:  CAPS  ",
    " Shift: SPECIAL",      " Shift: F1-F12",     " Scroll Lock ON",
    " Num Lock ON ",        " Underline ON/OFF ", " Help key pressed ",
    " TBD key pressed ",    " End key pressed ",  " Del Key pressed ",
    " Italics ON/OFF ",     " Font selection ",   " Break/Pause Key",
    "Mode: VEXA Mouse ",    "Mouse: SHIFT+Ctrl",  "Mouse:SH+Ctr+Alt",
    "Mouse: SHIFT+Alt",     "Mouse: Alt+Ctrl",    nullptr};
constexpr const char* kPart1Texts[] = {" Lang: English",   " Lang: Finnish", " Lang: Swedish",
                                       " Lang: German",    "Lang: English",  "  Press Esc key! ",
                                       "HQ L mode - Esc!", nullptr};
constexpr const char* kPart2Texts[] = {nullptr};

int32_t need[3];        // what each part was sized for, in pixels
bool measured = false;  // the texts of the tables have been measured
int32_t edges[2];
bool edgesKnown = false;

bool InTable(int32_t part, const char* text) {
  for (const char* const* t = StatusPartTexts(part); *t; ++t)
    if (std::strcmp(*t, text) == 0) return true;
  return false;
}

int32_t Widest(int32_t part) {
  int32_t w = 0;
  for (const char* const* t = StatusPartTexts(part); *t; ++t) {
    const int32_t tw = PlatStatusTextWidth(*t);
    if (tw > w) w = tw;
  }
  return w;
}

void SetEdges() {
  const int32_t room = PlatStatusBarRoom();
  if (room <= 0) return;
  int32_t e[2];
  StatusPartEdges(need, room, e);
  if (edgesKnown && e[0] == edges[0] && e[1] == edges[1]) return;
  edges[0] = e[0];
  edges[1] = e[1];
  edgesKnown = true;
  PlatStatusParts(e[0], e[1]);
}

}  // namespace

const char* const* StatusPartTexts(int32_t part) {
  switch (part) {
    case 0: return kPart0Texts;
    case 1: return kPart1Texts;
    default: return kPart2Texts;
  }
}

void StatusPartEdges(const int32_t partNeed[3], int32_t room, int32_t out[2]) {
  const int32_t a = partNeed[0] > 0 ? partNeed[0] : 0;
  const int32_t b = partNeed[1] > 0 ? partNeed[1] : 0;
  const int32_t c = partNeed[2] > 0 ? partNeed[2] : 0;
  if (room < 0) room = 0;
  if (a + b + c <= room) {
    out[0] = a;
    out[1] = a + b;
    return;
  }
  const int32_t rest = c < room ? room - c : 0;
  const int32_t ab = a + b;
  out[0] = ab > 0 ? static_cast<int32_t>(static_cast<int64_t>(rest) * a / ab) : 0;
  out[1] = rest;
}

void LayStatusParts() {
  if (!measured) {
    need[0] = Widest(0);
    need[1] = Widest(1);
    measured = true;
  }
  SetEdges();
}

void StatusPartText(int32_t part, const char* text) {
  if (part < 0 || part > 2 || !measured) return;
  if (part < 2 && InTable(part, text)) return;
  const int32_t w = PlatStatusTextWidth(text);
  if (part < 2 && w <= need[part]) return;
  need[part] = w;
  SetEdges();
}

void ResetStatusParts() {
  for (int32_t& n : need) n = 0;
  measured = false;
  edgesKnown = false;
  edges[0] = edges[1] = 0;
}
