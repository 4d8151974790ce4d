// The main window's geometry on the simulated system: its client area, its
// frame on the desktop, its display scaling and the screens; the layout the
// program gives it; and the pictures it paints, remembered with check
// values of what they show. Logged with the kinds chart, layout and place,
// which the event log shows only when they are asked for; the line
// "picture N" of every paint is logged as it always was.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/program.h"
#include "platform/sim/sim.h"
#include "platform/sim/sim_internal.h"

namespace {

constexpr int32_t kFirstWidth = 344, kFirstHeight = 186;

int32_t clientW = kFirstWidth, clientH = kFirstHeight;
PlatRect frame = {100, 100, kFirstWidth + 12, kFirstHeight + 54};
PlatRect normal = frame;  // the frame when neither minimised nor maximised
bool maximised = false;
int32_t dpi = 96;
std::vector<PlatScreen> screens;
PlatWindowLayout layout = {};
SimPainted painted;
uint32_t paintedSerial = 0;
bool anyPainted = false;
size_t staleCount = 0;

int32_t Scale(int32_t v) { return (v * dpi + 48) / 96; }

// The frame around the client area at this scaling.
int32_t FrameW() { return Scale(12); }
int32_t FrameH() { return Scale(54); }

uint32_t Fnv(uint32_t h, const void* data, size_t n) {
  const unsigned char* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 16777619u;
  }
  return h;
}

std::string Rect(const PlatRect& r) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d %d %d %d", static_cast<int>(r.x), static_cast<int>(r.y),
                static_cast<int>(r.w), static_cast<int>(r.h));
  return buf;
}

void LogPlace() {
  if (SimRecordingDesktop()) SimRecord("place " + Rect(frame));
}

void SetClient(int32_t w, int32_t h) {
  clientW = w > 0 ? w : 0;
  clientH = h > 0 ? h : 0;
  frame.w = clientW + FrameW();
  frame.h = clientH + FrameH();
  normal = frame;
}

}  // namespace

void SimResetPicture() {
  dpi = 96;
  clientW = kFirstWidth;
  clientH = kFirstHeight;
  frame = PlatRect{100, 100, kFirstWidth + 12, kFirstHeight + 54};
  normal = frame;
  maximised = false;
  screens.assign(1, PlatScreen{PlatRect{0, 0, 1920, 1040}, 96});
  layout = PlatWindowLayout{};
  painted = SimPainted();
  paintedSerial = 0;
  anyPainted = false;
  staleCount = 0;
}

int32_t SimClientWidth() { return clientW; }

void SimResizeWindow(int32_t width) { SimResizeWindow(width, -1); }

void SimResizeWindow(int32_t width, int32_t height) {
  // a size of the user's own: no longer maximised
  if (maximised) frame = normal;
  maximised = false;
  SetClient(width, height < 0 ? clientH : height);
  ShellOnSize(false);
}

void SimMoveWindow(int32_t x, int32_t y) {
  if (maximised) frame = normal;
  maximised = false;
  frame.x = x;
  frame.y = y;
  normal = frame;
}

void SimMaximise() {
  if (maximised) return;
  PlatMaximiseMainWindow();
}

bool SimUnmaximise() {
  if (!maximised) return false;
  maximised = false;
  frame = normal;
  clientW = frame.w > FrameW() ? frame.w - FrameW() : 0;
  clientH = frame.h > FrameH() ? frame.h - FrameH() : 0;
  LogPlace();
  ShellOnSize(false);
  return true;
}

void SimSetDpi(int32_t newDpi) {
  if (newDpi <= 0 || newDpi == dpi) return;
  const int32_t old = dpi;
  dpi = newDpi;
  // the window keeps its size at its scaling, as the system suggests
  SetClient(clientW * newDpi / old, clientH * newDpi / old);
  ShellOnDpiChanged();
  ShellOnSize(false);
}

void SimSetScreens(const std::vector<PlatScreen>& s) { screens = s; }
PlatRect SimWindowPlace() { return normal; }
PlatRect SimClientSize() { return PlatRect{0, 0, clientW, clientH}; }
int32_t SimDpi() { return dpi; }
SimPainted SimLastPainted() { return painted; }

size_t SimPictureStaleCount() { return staleCount; }

void PlatPictureStale() {
  ++staleCount;
  if (SimRecordingDesktop()) SimRecord("chart stale");
}
PlatWindowLayout SimLastLayout() { return layout; }

void PlatGetWindowMetrics(PlatWindowMetrics* m) {
  m->width = clientW;
  m->height = clientH;
  m->top = Scale(30);
  m->bottom = clientH > Scale(22) ? clientH - Scale(22) : 0;
  m->dpi = dpi;
  m->twoLines = Scale(36);
}

void PlatLayWindow(const PlatWindowLayout& l) {
  layout = l;
  if (SimRecordingDesktop())
    SimRecord("layout picture " + Rect(l.picture) + " strip " + Rect(l.strip) + " display " +
              Rect(l.display) + " min " + std::to_string(l.minWidth) + " " +
              std::to_string(l.minHeight));
}

void PlatSetClientSize(int32_t width, int32_t height) {
  SetClient(width, height);
  LogPlace();
  // as on Windows, the size message arrives before the call returns
  ShellOnSize(false);
}

int32_t PlatScreens(PlatScreen* out, int32_t cap) {
  int32_t n = 0;
  for (const PlatScreen& s : screens)
    if (n < cap) out[n++] = s;
  return n;
}

PlatRect PlatMainWindowPlace() { return normal; }

bool PlatMainWindowMaximised() { return maximised; }

void PlatMaximiseMainWindow() {
  // the work area of the screen the window's middle is on (the first one
  // when it is on none); the normal frame stays for the restore
  PlatRect work = screens.empty() ? PlatRect{0, 0, 1920, 1040} : screens[0].work;
  const int32_t cx = normal.x + normal.w / 2, cy = normal.y + normal.h / 2;
  for (const PlatScreen& s : screens) {
    const PlatRect& w = s.work;
    if (cx >= w.x && cy >= w.y && cx < w.x + w.w && cy < w.y + w.h) {
      work = w;
      break;
    }
  }
  maximised = true;
  const PlatRect keep = normal;
  frame = work;
  clientW = frame.w > FrameW() ? frame.w - FrameW() : 0;
  clientH = frame.h > FrameH() ? frame.h - FrameH() : 0;
  normal = keep;
  if (SimRecordingDesktop()) SimRecord("desktop window maximised");
  LogPlace();
  ShellOnSize(false);
}

void PlatPlaceMainWindow(const PlatRect& place) {
  frame = place;
  // the screen it lands on gives it its scaling
  int32_t onto = dpi;
  for (const PlatScreen& s : screens) {
    const PlatRect& w = s.work;
    if (place.x >= w.x && place.y >= w.y && place.x < w.x + w.w && place.y < w.y + w.h) {
      onto = s.dpi;
      break;
    }
  }
  const bool rescaled = onto != dpi;
  dpi = onto;
  clientW = frame.w > FrameW() ? frame.w - FrameW() : 0;
  clientH = frame.h > FrameH() ? frame.h - FrameH() : 0;
  normal = frame;
  LogPlace();
  if (rescaled) ShellOnDpiChanged();
  ShellOnSize(false);
}

void PlatPaintPicture(const PlatPicture& p) {
  ++simCounts.picturePaints;
  SimPicturePainted(p.resource);
  if (!anyPainted || p.serial != paintedSerial) {
    ++simCounts.pictureUploads;
    anyPainted = true;
    paintedSerial = p.serial;
    painted.resource = p.resource;
    painted.width = p.width;
    painted.height = p.height;
    painted.texts = p.textCount;
    painted.textList.clear();
    painted.textBoxes.clear();
    for (int32_t i = 0; i < p.textCount; ++i) {
      painted.textList.emplace_back(p.texts[i].text);
      painted.textBoxes.push_back(PlatRect{p.texts[i].x, p.texts[i].y, p.texts[i].w, p.texts[i].h});
    }
    if (p.pixels)
      painted.pixels.assign(
          p.pixels, p.pixels + static_cast<size_t>(p.width) * static_cast<size_t>(p.height));
    else
      painted.pixels.clear();
    // the sums only for the log that shows them
    painted.pixelSum = painted.textSum = 0;
    if (SimRecordingDesktop()) {
      uint32_t h = 2166136261u;
      // a new picture comes with its pixels
      const size_t n = p.pixels ? static_cast<size_t>(p.width) * static_cast<size_t>(p.height) : 0;
      for (size_t i = 0; i < n; ++i) {
        const uint32_t v = p.pixels[i] & 0xFFFFFF;
        h = Fnv(h, &v, 3);
      }
      painted.pixelSum = h;
      h = 2166136261u;
      for (int32_t i = 0; i < p.textCount; ++i) {
        const PlatPictureText& t = p.texts[i];
        const int32_t v[7] = {
            t.x, t.y, t.w, t.h, t.size, static_cast<int32_t>(t.colour), t.centred * 2 + t.bold};
        h = Fnv(h, v, sizeof v);
        h = Fnv(h, t.text, std::string(t.text).size() + 1);
      }
      painted.textSum = h;
    }
  }
  if (SimRecording()) SimRecord("picture " + std::to_string(p.resource));
  if (SimRecordingDesktop()) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "chart %d %dx%d texts %d pixels %08X texts %08X",
                  static_cast<int>(painted.resource), static_cast<int>(painted.width),
                  static_cast<int>(painted.height), static_cast<int>(painted.texts),
                  static_cast<unsigned>(painted.pixelSum), static_cast<unsigned>(painted.textSum));
    SimRecord(buf);
  }
}

void PlatToolbarImages(const PlatPicture& strip, int32_t count) {
  if (SimRecordingDesktop())
    SimRecord("chart toolbar " + std::to_string(count) + " images " + std::to_string(strip.height) +
              " pixels");
}

uint32_t PlatButtonFaceColour() { return 0xD4D0C8; }
