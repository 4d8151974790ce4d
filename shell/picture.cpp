// The main window's picture and layout, and the window's place.
//
// Why the chart scales with the window rather than a window of one size:
// the chart is what a learner reads while typing, often from a distance and
// on a screen of any scaling, so a larger window should give larger dots and
// labels; the edit box under it takes what is left, so a taller window gives
// more room to type. The picture keeps its proportions: a window wider than
// the chart shows the chart's paper at both sides, never a grey area.
#include "shell/picture.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "learn/learn.h"
#include "learn/options.h"
#include "output/chart.h"
#include "output/output.h"
#include "platform/platform.h"
#include "resources/resource.h"
#include "shell/desktop.h"
#include "shell/shell.h"

// Start values: ResetPictureState.
uint8_t ChartKeysOn;

namespace {

constexpr const char* kPlaceKey = "window-place";
// 1: the window was maximised when vexaw ended; window-place is then its
// normal place, the one a restore takes it back to. A separate line, so
// that a file of an earlier vexaw (no such line) reads as before and an
// earlier vexaw still reads this one's place.
constexpr const char* kMaximisedKey = "window-maximised";
constexpr const char* kKeysKey = "chart-keys";

// The keys a chart shows for a chord: the one naming of chords as PC keys.
size_t KeysLabel(int32_t chord, char* out, size_t cap) {
  char keys[kLearnPcKeysMax];
  LearnChordPcKeys(chord, PCkeyboard, keys);
  std::snprintf(out, cap, "%s", keys);
  return std::strlen(out);
}

// The keys drawn last: the six single keys' names, so that a picture of
// another input's keys is drawn anew.
char drawnKeys[6 * kLearnPcKeysMax + 1];

void KeysNow(char* out, size_t cap) {
  out[0] = '\0';
  if (!ChartKeysShown()) return;
  size_t n = 0;
  for (int32_t k = 0; k < 6 && n + 1 < cap; ++k) {
    char keys[kLearnPcKeysMax];
    LearnChordPcKeys(1 << k, PCkeyboard, keys);
    n += static_cast<size_t>(std::snprintf(out + n, cap - n, "%s|", keys));
  }
}

ChartList drawn;               // the picture drawn last
std::vector<uint32_t> pixels;  // its shapes
bool drawnValid = false;
uint32_t serial = 0;
uint32_t drawCount = 0;

bool layoutKnown = false;
PlatWindowLayout shownLayout;
PlatRect startPlace = {0, 0, 0, 0};
bool startMaximised = false;
bool placeStarted = false;

bool SameRect(const PlatRect& a, const PlatRect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameLayout(const PlatWindowLayout& a, const PlatWindowLayout& b) {
  return SameRect(a.picture, b.picture) && SameRect(a.display, b.display) &&
         SameRect(a.strip, b.strip) && SameRect(a.large, b.large) && a.minWidth == b.minWidth &&
         a.minHeight == b.minHeight;
}

int32_t Scaled(float units, int32_t dpi) {
  return static_cast<int32_t>(std::lround(units * static_cast<float>(dpi) / 96.0f));
}

int32_t Dpi(const PlatWindowMetrics& m) { return m.dpi > 0 ? m.dpi : 96; }

// The small edit box lies over the device's display: the MONITOR view of
// the device picture (whether or not the large box is in front).
bool OverDisplay() { return gDriver != 1 && BmpSelect == 1; }

int64_t Overlap(const PlatRect& a, const PlatRect& b) {
  const int64_t w = static_cast<int64_t>(std::min(a.x + a.w, b.x + b.w)) - std::max(a.x, b.x);
  const int64_t h = static_cast<int64_t>(std::min(a.y + a.h, b.y + b.h)) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// Squared distance from the rectangle's centre to the work area.
int64_t Distance(const PlatRect& a, const PlatRect& work) {
  const int64_t cx = a.x + a.w / 2, cy = a.y + a.h / 2;
  const int64_t dx = cx < work.x ? work.x - cx : (cx > work.x + work.w ? cx - work.x - work.w : 0);
  const int64_t dy = cy < work.y ? work.y - cy : (cy > work.y + work.h ? cy - work.y - work.h : 0);
  return dx * dx + dy * dy;
}

bool ParsePlace(const char* text, PlatRect* place, int32_t* dpi) {
  if (!text) return false;
  int x, y, w, h, d;
  char end;
  if (std::sscanf(text, "%d,%d,%d,%d,%d%c", &x, &y, &w, &h, &d, &end) != 5) return false;
  // a frame of a sane size at a scaling Windows can have
  if (w < 50 || h < 50 || w > 100000 || h > 100000 || d < 48 || d > 960) return false;
  if (x < -1000000 || x > 1000000 || y < -1000000 || y > 1000000) return false;
  *place = PlatRect{x, y, w, h};
  *dpi = d;
  return true;
}

}  // namespace

PlatWindowLayout WindowLayoutFor(const PlatWindowMetrics& m, int32_t select, bool overDisplay,
                                 bool keys) {
  PlatWindowLayout l = {};
  const int32_t dpi = Dpi(m);
  float uw, uh;
  ChartUnits(select, keys, &uw, &uh);
  if (uw <= 0) ChartUnits(kPictureLetters, false, &uw, &uh);
  const int32_t width = m.width > 0 ? m.width : 0;
  const int32_t top = m.top > 0 ? m.top : 0;
  const int32_t bottom = m.bottom > top ? m.bottom : top;
  const int32_t band = bottom - top;
  const int32_t strip = m.twoLines > 0 ? m.twoLines : 0;
  l.large = PlatRect{0, top, width, band};
  if (overDisplay) {
    l.picture = PlatRect{0, top, width, band};
    l.strip = PlatRect{0, bottom, width, 0};
  } else {
    // the chart at the window's width, unless that leaves the edit box less
    // than its two lines
    int32_t h = static_cast<int32_t>(std::lround(static_cast<float>(width) * uh / uw));
    const int32_t most = band > strip ? band - strip : 0;
    if (h > most) h = most;
    l.picture = PlatRect{0, top, width, h};
    l.strip = PlatRect{0, top + h, width, bottom - top - h};
  }
  const PlatRect d = ChartDisplayPlace(l.picture.w, l.picture.h);
  l.display = PlatRect{d.x, top + d.y, d.w, d.h};
  // the charts at one pixel a unit at least
  l.minWidth = Scaled(uw, dpi);
  l.minHeight = top + Scaled(uh, dpi) + strip + (m.height > bottom ? m.height - bottom : 0);
  return l;
}

void FirstClientSize(const PlatWindowMetrics& m, int32_t* width, int32_t* height) {
  float uw, uh;
  ChartUnits(kPictureLetters, false, &uw, &uh);
  const int32_t dpi = Dpi(m);
  const int32_t bar = m.height > m.bottom ? m.height - m.bottom : 0;
  *width = Scaled(uw * kChartPixelsPerUnit, dpi);
  *height = (m.top > 0 ? m.top : 0) + Scaled(uh * kChartPixelsPerUnit, dpi) +
            (m.twoLines > 0 ? m.twoLines : 0) + bar;
}

PlatRect PlaceOnScreens(const PlatRect& place, int32_t placeDpi, const PlatScreen* screens,
                        int32_t count, int32_t* dpi) {
  if (count <= 0) {
    *dpi = placeDpi;
    return place;
  }
  int32_t best = 0;
  int64_t bestOverlap = -1, bestDistance = 0;
  for (int32_t i = 0; i < count; ++i) {
    const int64_t o = Overlap(place, screens[i].work), d = Distance(place, screens[i].work);
    if (o > bestOverlap || (o == 0 && bestOverlap == 0 && d < bestDistance)) {
      best = i;
      bestOverlap = o;
      bestDistance = d;
    }
  }
  const PlatScreen& s = screens[best];
  *dpi = s.dpi > 0 ? s.dpi : 96;
  const int32_t from = placeDpi > 0 ? placeDpi : 96;
  PlatRect r = place;
  r.w = static_cast<int32_t>(static_cast<int64_t>(place.w) * *dpi / from);
  r.h = static_cast<int32_t>(static_cast<int64_t>(place.h) * *dpi / from);
  if (r.w > s.work.w) r.w = s.work.w;
  if (r.h > s.work.h) r.h = s.work.h;
  if (r.x + r.w > s.work.x + s.work.w) r.x = s.work.x + s.work.w - r.w;
  if (r.y + r.h > s.work.y + s.work.h) r.y = s.work.y + s.work.h - r.h;
  if (r.x < s.work.x) r.x = s.work.x;
  if (r.y < s.work.y) r.y = s.work.y;
  return r;
}

void LayWindow() {
  PlatWindowMetrics m = {};
  PlatGetWindowMetrics(&m);
  const PlatWindowLayout l = WindowLayoutFor(m, BmpSelect, OverDisplay(), ChartKeysShown());
  if (layoutKnown && SameLayout(l, shownLayout)) return;
  shownLayout = l;
  layoutKnown = true;
  PlatLayWindow(l);
}

void PaintPicture(int32_t select) {
  LayWindow();
  const PlatRect& area = shownLayout.picture;
  char keys[sizeof drawnKeys];
  KeysNow(keys, sizeof keys);
  const int32_t light = TrayPictureNow();
  bool fresh = false;
  if (!drawnValid || drawn.picture != select || drawn.width != area.w || drawn.height != area.h ||
      std::strcmp(keys, drawnKeys) != 0 || (select == kPictureDevice && drawn.light != light)) {
    std::memcpy(drawnKeys, keys, sizeof drawnKeys);
    if (!ChartLayout(select, area.w, area.h, ChartKeysShown() ? KeysLabel : nullptr, &drawn,
                     light)) {
      drawnValid = false;
      return;
    }
    pixels.resize(static_cast<size_t>(drawn.width) * static_cast<size_t>(drawn.height));
    ChartRaster(drawn, pixels.data());
    drawnValid = true;
    ++serial;
    ++drawCount;
    fresh = true;
  }
  // The system keeps what it was given last: the pixels go only with a new
  // picture, and are not kept here once they are handed over.
  PlatPicture p = {PictureResource(select),
                   drawn.width,
                   drawn.height,
                   fresh ? pixels.data() : nullptr,
                   drawn.texts,
                   drawn.textCount,
                   serial};
  PlatPaintPicture(p);
  if (fresh) std::vector<uint32_t>().swap(pixels);
}

namespace {

void ShowToolbarImages() {
  PlatWindowMetrics m = {};
  PlatGetWindowMetrics(&m);
  static ChartList strip;
  static std::vector<uint32_t> stripPixels;
  const int32_t size = Scaled(kToolbarImageUnits, Dpi(m));
  if (!ChartLayout(kPictureToolbar, size * kToolbarImages, size, nullptr, &strip)) return;
  strip.background = PlatButtonFaceColour();
  stripPixels.resize(static_cast<size_t>(strip.width) * static_cast<size_t>(strip.height));
  ChartRaster(strip, stripPixels.data());
  // The strip always comes with its pixels; the number is its own, so
  // that the picture shown keeps the one the system knows it by.
  static uint32_t stripSerial = 0;
  PlatPicture p = {1081,        strip.width,     strip.height, stripPixels.data(),
                   strip.texts, strip.textCount, ++stripSerial};
  PlatToolbarImages(p, kToolbarImages);
  std::vector<uint32_t>().swap(stripPixels);
}

}  // namespace

bool ChartKeysShown() {
  uint8_t vk[6];
  return ChartKeysOn != 0 && LearnInputKeys(vk);
}

bool PictureCommand(int32_t id) {
  if (id != IDM_CHART_KEYS) return false;
  ChartKeysOn = ChartKeysOn ? 0 : 1;
  SetOptionInt(kKeysKey, ChartKeysOn);
  SaveOptions();
  // The window grows by the keys' lines (and shrinks back), so that the
  // chart keeps its width and the box under it its height.
  PlatWindowMetrics m = {};
  PlatGetWindowMetrics(&m);
  float uw, plain, keyed;
  ChartUnits(kPictureLetters, false, &uw, &plain);
  ChartUnits(kPictureLetters, true, &uw, &keyed);
  const int32_t more =
      static_cast<int32_t>(std::lround(static_cast<float>(m.width) * (keyed - plain) / uw));
  if (m.width > 0) PlatSetClientSize(m.width, m.height + (ChartKeysOn ? more : -more));
  gPaintBmp();
  return true;
}

void PictureAfterCommand() {
  if (!drawnValid || Done) return;
  char keys[sizeof drawnKeys];
  KeysNow(keys, sizeof keys);
  if (std::strcmp(keys, drawnKeys) != 0) gPaintBmp();
}

void PictureFollowsState() {
  if (!drawnValid || Done || drawn.picture != kPictureDevice) return;
  if (drawn.light == TrayPictureNow()) return;
  // Not drawn here: the state may change inside the keyboard hook, which
  // must answer at once; the system asks for the picture soon after.
  PlatPictureStale();
}

void PictureStart() {
  ChartKeysOn = OptionInt(kKeysKey, 0) == 1 ? 1 : 0;
  ShowToolbarImages();
  PlatRect saved;
  int32_t savedDpi;
  if (ParsePlace(OptionText(kPlaceKey), &saved, &savedDpi)) {
    PlatScreen screens[16];
    const int32_t n = PlatScreens(screens, 16);
    int32_t dpi;
    PlatPlaceMainWindow(PlaceOnScreens(saved, savedDpi, screens, n, &dpi));
  } else {
    PlatWindowMetrics m = {};
    PlatGetWindowMetrics(&m);
    int32_t w, h;
    FirstClientSize(m, &w, &h);
    PlatSetClientSize(w, h);
  }
  if (OptionInt(kMaximisedKey, 0) == 1) PlatMaximiseMainWindow();
  startPlace = PlatMainWindowPlace();
  startMaximised = PlatMainWindowMaximised();
  placeStarted = true;
  LayWindow();
}

void ShellOnDpiChanged() {
  ShowToolbarImages();
  ResetStatusParts();
  LayStatusParts();
  LayWindow();
}

void RememberWindowPlace() {
  if (!placeStarted) return;
  const PlatRect now = PlatMainWindowPlace();
  const bool maximised = PlatMainWindowMaximised();
  if (SameRect(now, startPlace) && maximised == startMaximised && !OptionText(kPlaceKey)) return;
  if (now.w <= 0 || now.h <= 0) return;
  PlatWindowMetrics m = {};
  PlatGetWindowMetrics(&m);
  char text[80];
  std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d", static_cast<int>(now.x),
                static_cast<int>(now.y), static_cast<int>(now.w), static_cast<int>(now.h),
                static_cast<int>(Dpi(m)));
  SetOptionText(kPlaceKey, text);
  if (maximised)
    SetOptionInt(kMaximisedKey, 1);
  else
    RemoveOption(kMaximisedKey);
  SaveOptions();
}

uint32_t PicturesDrawn() { return drawCount; }

void ResetPictureState() {
  ChartKeysOn = 0;
  drawnKeys[0] = '\0';
  drawnValid = false;
  drawn.picture = 0;
  serial = 0;
  drawCount = 0;
  layoutKnown = false;
  shownLayout = PlatWindowLayout{};
  startPlace = PlatRect{0, 0, 0, 0};
  startMaximised = false;
  placeStarted = false;
}
