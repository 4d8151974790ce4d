// Keyboard layouts: the layout of the focused window, how a character is
// typed on a layout, the system's layout and the user's language.
//
// A character is looked up with VkKeyScanExW (virtual key and shift state);
// ToUnicodeEx checks that the key types it, and tells whether it is a dead
// key. Characters that no key
// types directly are found among the compositions of the layout's dead
// keys, which are probed once per layout with ToUnicodeEx. Every answer,
// found or not, is kept in a fixed table per layout, so a character costs
// those calls once and a table look-up afterwards; nothing is allocated.
#include <initializer_list>

#include "platform/platform.h"
#include "platform/win32/win32.h"

namespace {

constexpr int kLayouts = 4;   // layouts kept at once
constexpr int kSlots = 1024;  // answers kept per layout (a power of two)
constexpr int kDeadKeys = 24;
constexpr int kCompositions = 768;

struct Answer {
  uint32_t ch;  // 0: free slot
  bool found;
  PlatCharKeys keys;
};
struct DeadKey {
  PlatKeyStroke key;
  uint32_t accent;
};
struct Composition {
  uint32_t ch;
  uint8_t dead;  // index into deadKeys
  PlatKeyStroke base;
};
struct LayoutCache {
  PlatLayoutId id;
  uint32_t lastUse;
  int answers;
  Answer slots[kSlots];
  bool probed;
  int nDead;
  DeadKey deadKeys[kDeadKeys];
  int nCompositions;
  Composition compositions[kCompositions];
};

LayoutCache caches[kLayouts];
uint32_t useCount = 0;

// The layout handle of an id: the low 32 bits, sign-extended as Windows
// extends layout handles on 64-bit systems.
HKL ToHkl(PlatLayoutId id) {
  return reinterpret_cast<HKL>(static_cast<intptr_t>(static_cast<int32_t>(id)));
}

LayoutCache& CacheFor(PlatLayoutId id) {
  LayoutCache* oldest = &caches[0];
  for (LayoutCache& c : caches) {
    if (c.id == id) {
      c.lastUse = ++useCount;
      return c;
    }
    if (c.lastUse < oldest->lastUse) oldest = &c;
  }
  // a layout not kept yet takes the place of the one used longest ago
  LayoutCache& c = *oldest;
  c.id = id;
  c.lastUse = ++useCount;
  c.answers = 0;
  for (Answer& a : c.slots) a.ch = 0;
  c.probed = false;
  c.nDead = 0;
  c.nCompositions = 0;
  return c;
}

void SetModifiers(BYTE state[256], uint8_t mods) {
  for (int i = 0; i < 256; ++i) state[i] = 0;
  if (mods & kLayoutShift) state[VK_SHIFT] = state[VK_LSHIFT] = 0x80;
  if (mods & kLayoutCtrl) state[VK_CONTROL] = state[VK_LCONTROL] = 0x80;
  if (mods & kLayoutAlt) state[VK_MENU] = state[VK_LMENU] = 0x80;
}

// What one key gives on the layout: the number of characters as ToUnicodeEx
// counts them, negative for a dead key (its accent in *out). With `keep`
// the dead key stays pending for the next key; otherwise the pending state
// is cleared.
int KeyChar(HKL hkl, uint8_t vk, uint8_t mods, bool keep, wchar_t* out) {
  BYTE state[256];
  SetModifiers(state, mods);
  wchar_t buf[8] = {};
  UINT scan = MapVirtualKeyExW(vk, MAPVK_VK_TO_VSC, hkl);
  int n = ToUnicodeEx(vk, scan, state, buf, 8, keep ? 0 : 4, hkl);
  if (n < 0 && !keep) {
    // flag 4 (leave the state alone) is not known before Windows 10 1607:
    // a space ends a dead key that is still pending
    wchar_t clear[8];
    BYTE none[256] = {};
    ToUnicodeEx(VK_SPACE, MapVirtualKeyExW(VK_SPACE, MAPVK_VK_TO_VSC, hkl), none, clear, 8, 0, hkl);
  }
  *out = buf[0];
  return n;
}

constexpr uint8_t kModSets[4] = {0, kLayoutShift, kLayoutAltGr, kLayoutShift | kLayoutAltGr};

// Keys that may type characters: digits, letters and the OEM keys.
bool IsProbeKey(int vk) {
  return (vk >= 0x30 && vk <= 0x39) || (vk >= 0x41 && vk <= 0x5A) || (vk >= 0xBA && vk <= 0xC0) ||
         (vk >= 0xDB && vk <= 0xDF) || vk == 0xE2;
}

// Finds the dead keys of a layout and what each composes with the plain and
// Shift characters of the letter keys.
void Probe(LayoutCache& c, HKL hkl) {
  c.probed = true;
  for (int vk = 0; vk < 256 && c.nDead < kDeadKeys; ++vk) {
    if (!IsProbeKey(vk)) continue;
    for (uint8_t mods : kModSets) {
      wchar_t accent = 0;
      if (KeyChar(hkl, static_cast<uint8_t>(vk), mods, false, &accent) < 0 && accent &&
          c.nDead < kDeadKeys)
        c.deadKeys[c.nDead++] =
            DeadKey{{static_cast<uint8_t>(vk), mods}, static_cast<uint32_t>(accent)};
    }
  }
  for (int d = 0; d < c.nDead; ++d)
    for (int vk = 0x41; vk <= 0x5A; ++vk)
      for (uint8_t mods : {kModSets[0], kModSets[1]}) {
        wchar_t plain = 0, accent = 0, composed = 0;
        if (KeyChar(hkl, static_cast<uint8_t>(vk), mods, false, &plain) != 1) continue;
        KeyChar(hkl, c.deadKeys[d].key.vk, c.deadKeys[d].key.mods, true, &accent);
        int n = KeyChar(hkl, static_cast<uint8_t>(vk), mods, true, &composed);
        if (n == 1 && composed != plain && c.nCompositions < kCompositions)
          c.compositions[c.nCompositions++] = Composition{static_cast<uint32_t>(composed),
                                                          static_cast<uint8_t>(d),
                                                          {static_cast<uint8_t>(vk), mods}};
      }
}

// The answer of the system, without the table.
bool Ask(LayoutCache& c, HKL hkl, uint32_t ch, PlatCharKeys* keys) {
  if (ch < 0x10000) {
    SHORT r = VkKeyScanExW(static_cast<WCHAR>(ch), hkl);
    if (r != -1) {
      const uint8_t vk = static_cast<uint8_t>(r & 0xFF);
      const uint8_t state = static_cast<uint8_t>((r >> 8) & 0xFF);
      if ((state & ~7) == 0) {
        uint8_t mods = 0;
        if (state & 1) mods |= kLayoutShift;
        if (state & 2) mods |= kLayoutCtrl;
        if (state & 4) mods |= kLayoutAlt;
        // The key must really type the character: some systems answer
        // with a near key (a for ä) or any key at all for a character
        // their layout lacks.
        wchar_t got = 0;
        const int n = KeyChar(hkl, vk, mods, false, &got);
        if (n < 0 && got == static_cast<wchar_t>(ch)) {
          *keys = PlatCharKeys{2, {{vk, mods}, {VK_SPACE, 0}}};  // the accent alone
          return true;
        }
        if (n == 1 && got == static_cast<wchar_t>(ch)) {
          *keys = PlatCharKeys{1, {{vk, mods}, {0, 0}}};
          return true;
        }
      }
    }
  }
  if (!c.probed) Probe(c, hkl);
  for (int i = 0; i < c.nCompositions; ++i)
    if (c.compositions[i].ch == ch) {
      *keys = PlatCharKeys{2, {c.deadKeys[c.compositions[i].dead].key, c.compositions[i].base}};
      return true;
    }
  return false;
}

}  // namespace

PlatLayoutId PlatFocusedLayout() {
  HWND window = GetForegroundWindow();
  if (!window) return 0;
  // the thread that has the keyboard focus within the foreground window
  DWORD thread = GetWindowThreadProcessId(window, nullptr);
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  if (GetGUIThreadInfo(thread, &info) && info.hwndFocus)
    thread = GetWindowThreadProcessId(info.hwndFocus, nullptr);
  return static_cast<PlatLayoutId>(reinterpret_cast<uintptr_t>(GetKeyboardLayout(thread)));
}

bool PlatLayoutCharKeys(PlatLayoutId layout, uint32_t ch, PlatCharKeys* keys) {
  if (layout == 0 || ch == 0) return false;
  LayoutCache& c = CacheFor(layout);
  uint32_t i = (ch * 2654435761u) & (kSlots - 1);
  for (int probe = 0; probe < kSlots; ++probe, i = (i + 1) & (kSlots - 1)) {
    Answer& a = c.slots[i];
    if (a.ch == ch) {
      if (a.found) *keys = a.keys;
      return a.found;
    }
    if (a.ch == 0) break;
  }
  PlatCharKeys found = {};
  const bool ok = Ask(c, ToHkl(layout), ch, &found);
  if (c.answers < kSlots / 2 && c.slots[i].ch == 0) {
    c.slots[i] = Answer{ch, ok, found};
    ++c.answers;
  }
  if (ok) *keys = found;
  return ok;
}

bool PlatLayoutDeadKey(PlatLayoutId layout, uint32_t accent, PlatKeyStroke* key) {
  if (layout == 0 || accent == 0) return false;
  LayoutCache& c = CacheFor(layout);
  if (!c.probed) Probe(c, ToHkl(layout));
  for (int d = 0; d < c.nDead; ++d)
    if (c.deadKeys[d].accent == accent) {
      *key = c.deadKeys[d].key;
      return true;
    }
  return false;
}

PlatLayoutId PlatSystemLayout() {
  return static_cast<PlatLayoutId>(reinterpret_cast<uintptr_t>(GetKeyboardLayout(0)));
}

uint16_t PlatUserLanguage() { return static_cast<uint16_t>(GetUserDefaultUILanguage()); }
