// Keyboard layouts of the simulated system: the layout models, the layout
// of the focused window and the system's layout at start, and the look-up of
// a character on a layout that the platform seam offers.
#include "platform/sim/layouts.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "platform/sim/sim.h"
#include "platform/sim/sim_internal.h"

namespace {

#include "platform/sim/layouts_xkb.inc"

void SetKey(SimLayoutModel& l, uint8_t vk, char32_t normal, char32_t shift, char32_t altgr = 0,
            uint8_t dead = 0, bool caps = false) {
  SimKeyChars& k = l.keys[vk];
  k.normal = normal;
  k.shift = shift;
  k.altgr = altgr;
  k.dead = dead;
  k.caps = caps;
}

// Letters, space and the keypad, alike on every model.
void CommonKeys(SimLayoutModel& l, char32_t decimal) {
  for (int i = 0; i < 26; ++i)
    SetKey(l, static_cast<uint8_t>(0x41 + i), U'a' + i, U'A' + i, 0, 0, true);
  SetKey(l, 0x20, U' ', U' ');
  for (int i = 0; i < 10; ++i) SetKey(l, static_cast<uint8_t>(0x60 + i), U'0' + i, U'0' + i);
  SetKey(l, 0x6A, U'*', U'*');
  SetKey(l, 0x6B, U'+', U'+');
  SetKey(l, 0x6D, U'-', U'-');
  SetKey(l, 0x6E, decimal, decimal);
  SetKey(l, 0x6F, U'/', U'/');
}

// Dead key compositions of the Finnish/Swedish model.
// clang-format off
const SimModelCompose kFinCompose[] = {
    {U'¨', U'a', U'ä'}, {U'¨', U'e', U'ë'}, {U'¨', U'i', U'ï'}, {U'¨', U'o', U'ö'},
    {U'¨', U'u', U'ü'}, {U'¨', U'y', U'ÿ'}, {U'¨', U'A', U'Ä'}, {U'¨', U'E', U'Ë'},
    {U'¨', U'I', U'Ï'}, {U'¨', U'O', U'Ö'}, {U'¨', U'U', U'Ü'},
    {U'^', U'a', U'â'}, {U'^', U'e', U'ê'}, {U'^', U'i', U'î'}, {U'^', U'o', U'ô'},
    {U'^', U'u', U'û'}, {U'^', U'A', U'Â'}, {U'^', U'E', U'Ê'}, {U'^', U'I', U'Î'},
    {U'^', U'O', U'Ô'}, {U'^', U'U', U'Û'},
    {U'~', U'a', U'ã'}, {U'~', U'o', U'õ'}, {U'~', U'n', U'ñ'}, {U'~', U'A', U'Ã'},
    {U'~', U'O', U'Õ'}, {U'~', U'N', U'Ñ'},
    {U'´', U'a', U'á'}, {U'´', U'e', U'é'}, {U'´', U'i', U'í'}, {U'´', U'o', U'ó'},
    {U'´', U'u', U'ú'}, {U'´', U'y', U'ý'}, {U'´', U'A', U'Á'}, {U'´', U'E', U'É'},
    {U'´', U'I', U'Í'}, {U'´', U'O', U'Ó'}, {U'´', U'U', U'Ú'}, {U'´', U'Y', U'Ý'},
    {U'`', U'a', U'à'}, {U'`', U'e', U'è'}, {U'`', U'i', U'ì'}, {U'`', U'o', U'ò'},
    {U'`', U'u', U'ù'}, {U'`', U'A', U'À'}, {U'`', U'E', U'È'}, {U'`', U'I', U'Ì'},
    {U'`', U'O', U'Ò'}, {U'`', U'U', U'Ù'},
};
// clang-format on

SimLayoutModel MakeUs() {
  SimLayoutModel l;
  CommonKeys(l, U'.');
  const char32_t* shifted = U")!@#$%^&*(";
  for (int i = 0; i < 10; ++i) SetKey(l, static_cast<uint8_t>(0x30 + i), U'0' + i, shifted[i]);
  SetKey(l, 0xBA, U';', U':');
  SetKey(l, 0xBB, U'=', U'+');
  SetKey(l, 0xBC, U',', U'<');
  SetKey(l, 0xBD, U'-', U'_');
  SetKey(l, 0xBE, U'.', U'>');
  SetKey(l, 0xBF, U'/', U'?');
  SetKey(l, 0xC0, U'`', U'~');
  SetKey(l, 0xDB, U'[', U'{');
  SetKey(l, 0xDC, U'\\', U'|');
  SetKey(l, 0xDD, U']', U'}');
  SetKey(l, 0xDE, U'\'', U'"');
  SetKey(l, 0xE2, U'\\', U'|');
  l.id = 0x04090409;
  return l;
}

SimLayoutModel MakeFin() {
  SimLayoutModel l;
  CommonKeys(l, U',');
  l.keys[0x45].altgr = U'€';
  l.keys[0x4D].altgr = U'µ';
  const char32_t* shifted = U"=!\"#¤%&/()";
  const char32_t altgr[10] = {U'}', 0, U'@', U'£', U'$', U'€', 0, U'{', U'[', U']'};
  for (int i = 0; i < 10; ++i)
    SetKey(l, static_cast<uint8_t>(0x30 + i), U'0' + i, shifted[i], altgr[i]);
  SetKey(l, 0xBA, U'¨', U'^', U'~', 7);  // all three are dead keys
  SetKey(l, 0xBB, U'+', U'?', U'\\');
  SetKey(l, 0xBC, U',', U';');
  SetKey(l, 0xBD, U'-', U'_');
  SetKey(l, 0xBE, U'.', U':');
  SetKey(l, 0xBF, U'\'', U'*');
  SetKey(l, 0xC0, U'ö', U'Ö', 0, 0, true);
  SetKey(l, 0xDB, U'´', U'`', 0, 3);  // acute and grave, dead keys
  SetKey(l, 0xDC, U'§', U'½');
  SetKey(l, 0xDD, U'å', U'Å', 0, 0, true);
  SetKey(l, 0xDE, U'ä', U'Ä', 0, 0, true);
  SetKey(l, 0xE2, U'<', U'>', U'|');
  l.altgr = true;
  l.compose = kFinCompose;
  l.ncompose = sizeof kFinCompose / sizeof kFinCompose[0];
  l.id = 0x040B040B;
  return l;
}

// A model generated from the X keyboard database: letters, space and keypad
// as on every model, then the key positions as the database gives them.
SimLayoutModel MakeFromData(const SimModelLayout& data, uint32_t id) {
  SimLayoutModel l;
  CommonKeys(l, data.decimal);
  for (size_t i = 0; i < data.nkeys; ++i) {
    const SimModelKey& k = data.keys[i];
    SimKeyChars& kc = l.keys[k.vk];
    kc.normal = k.ch[0];
    kc.shift = k.ch[1];
    kc.altgr = k.ch[2];
    kc.shiftAltgr = k.ch[3];
    kc.dead = k.dead;
    kc.caps = k.caps != 0;
    if (k.ch[2] || k.ch[3]) l.altgr = true;
  }
  l.compose = data.compose;
  l.ncompose = data.ncompose;
  l.id = id;
  return l;
}

struct NamedLayout {
  const char* name;
  SimLayout layout;
};
const NamedLayout kNames[] = {
    {"us", SimLayout::US}, {"fin", SimLayout::FIN}, {"de", SimLayout::DE},
    {"fr", SimLayout::FR}, {"fi", SimLayout::FI},   {"us-xkb", SimLayout::US_XKB},
};
constexpr int kLayoutCount = sizeof kNames / sizeof kNames[0];

// ------------------------------------------------------- character look-up

// One answer of the look-up table of a layout.
struct CharEntry {
  char32_t ch;
  PlatCharKeys keys;
};
constexpr size_t kMaxEntries = 2048;
constexpr size_t kMaxDead = 32;
struct DeadEntry {
  char32_t accent;
  PlatKeyStroke key;
};
struct CharTable {
  bool built = false;
  size_t n = 0;
  CharEntry entries[kMaxEntries];
  size_t nDead = 0;
  DeadEntry dead[kMaxDead];  // the first dead key of each accent
};

CharTable charTables[kLayoutCount];

// Levels in the order the look-up prefers them (fewest modifiers first).
constexpr uint8_t kLevelMods[4] = {0, kLayoutShift, kLayoutAltGr, kLayoutShift | kLayoutAltGr};

char32_t LevelChar(const SimKeyChars& k, int level) {
  switch (level) {
    case 0: return k.normal;
    case 1: return k.shift;
    case 2: return k.altgr;
    default: return k.shiftAltgr;
  }
}

// The keypad types digits and operators only through Num Lock and is not
// where a layout puts its characters.
bool IsKeypad(int vk) { return vk >= 0x60 && vk <= 0x6F; }

const CharEntry* Find(const CharTable& t, char32_t ch) {
  const CharEntry* end = t.entries + t.n;
  const CharEntry* it =
      std::lower_bound(t.entries, end, ch, [](const CharEntry& e, char32_t c) { return e.ch < c; });
  return it != end && it->ch == ch ? it : nullptr;
}

void Add(CharTable& t, char32_t ch, const PlatCharKeys& keys) {
  if (ch == 0 || t.n >= kMaxEntries) return;
  for (size_t i = 0; i < t.n; ++i)
    if (t.entries[i].ch == ch) return;  // a simpler way came first
  t.entries[t.n++] = CharEntry{ch, keys};
}

// Builds the table of a layout once: every character a key types directly,
// then every dead key's accent (dead key, then Space), then every
// composition (dead key, then the base letter's key).
void Build(CharTable& t, const SimLayoutModel& m) {
  const int levels = m.altgr ? 4 : 2;
  for (int level = 0; level < levels; ++level)
    for (int vk = 1; vk < 256; ++vk) {
      if (IsKeypad(vk)) continue;
      const SimKeyChars& k = m.keys[vk];
      char32_t c = LevelChar(k, level);
      if (c && !(k.dead & (1u << level)))
        Add(t, c, PlatCharKeys{1, {{static_cast<uint8_t>(vk), kLevelMods[level]}, {0, 0}}});
    }
  const size_t direct = t.n;
  for (int level = 0; level < levels; ++level)
    for (int vk = 1; vk < 256; ++vk) {
      const SimKeyChars& k = m.keys[vk];
      char32_t accent = LevelChar(k, level);
      if (!accent || !(k.dead & (1u << level))) continue;
      const PlatKeyStroke dead{static_cast<uint8_t>(vk), kLevelMods[level]};
      bool known = false;
      for (size_t d = 0; d < t.nDead; ++d) known = known || t.dead[d].accent == accent;
      if (!known && t.nDead < kMaxDead) t.dead[t.nDead++] = DeadEntry{accent, dead};
      Add(t, accent, PlatCharKeys{2, {dead, {0x20, 0}}});
      for (size_t i = 0; i < m.ncompose; ++i) {
        const SimModelCompose& c = m.compose[i];
        if (c.accent != accent) continue;
        for (size_t b = 0; b < direct; ++b)
          if (t.entries[b].ch == c.base) {
            Add(t, c.result, PlatCharKeys{2, {dead, t.entries[b].keys.keys[0]}});
            break;
          }
      }
    }
  std::sort(t.entries, t.entries + t.n,
            [](const CharEntry& a, const CharEntry& b) { return a.ch < b.ch; });
  t.built = true;
}

struct LayoutState {
  SimLayout focused = SimLayout::FIN;
  SimLayout start = SimLayout::FIN;
  uint16_t userLanguage = 0;  // 0: the language of the layout at start
  bool noFocus = false;
};
LayoutState layoutState;

}  // namespace

const SimLayoutModel& SimModel(SimLayout layout) {
  static const SimLayoutModel models[kLayoutCount] = {
      MakeUs(),
      MakeFin(),
      MakeFromData(kModel_de, 0x04070407),
      MakeFromData(kModel_fr, 0x040C040C),
      MakeFromData(kModel_fi, 0xF001040B),
      MakeFromData(kModel_us, 0xF0010409),
  };
  int i = static_cast<int>(layout);
  return models[i >= 0 && i < kLayoutCount ? i : 0];
}

char32_t SimCompose(const SimLayoutModel& model, char32_t accent, char32_t base) {
  if (base == U' ') return accent;
  for (size_t i = 0; i < model.ncompose; ++i)
    if (model.compose[i].accent == accent && model.compose[i].base == base)
      return model.compose[i].result;
  return 0;
}

bool SimLayoutFromName(const std::string& name, SimLayout* layout) {
  for (const auto& n : kNames)
    if (name == n.name) {
      *layout = n.layout;
      return true;
    }
  return false;
}

const char* SimLayoutName(SimLayout layout) {
  for (const auto& n : kNames)
    if (n.layout == layout) return n.name;
  return "us";
}

void SimSetFocusedLayout(SimLayout layout) {
  layoutState.focused = layout;
  layoutState.noFocus = false;
}
SimLayout SimFocusedLayout() { return layoutState.focused; }
void SimSetNoFocus(bool none) { layoutState.noFocus = none; }
void SimSetStartLayout(SimLayout layout) { layoutState.start = layout; }
void SimSetUserLanguage(uint16_t language) { layoutState.userLanguage = language; }

void SimResetLayouts() { layoutState = LayoutState(); }

// ------------------------------------------------------------ the seam

PlatLayoutId PlatFocusedLayout() {
  ++simCounts.focusedLayoutQueries;
  return layoutState.noFocus ? 0 : SimModel(layoutState.focused).id;
}

namespace {

// The look-up table of a layout id, built at its first use; null for an id
// of no model.
const CharTable* TableOf(PlatLayoutId layout) {
  for (int i = 0; i < kLayoutCount; ++i) {
    const SimLayoutModel& m = SimModel(static_cast<SimLayout>(i));
    if (m.id != layout) continue;
    CharTable& t = charTables[i];
    if (!t.built) Build(t, m);
    return &t;
  }
  return nullptr;
}

}  // namespace

bool PlatLayoutCharKeys(PlatLayoutId layout, uint32_t ch, PlatCharKeys* keys) {
  const CharTable* t = TableOf(layout);
  const CharEntry* e = t ? Find(*t, static_cast<char32_t>(ch)) : nullptr;
  if (!e) return false;
  *keys = e->keys;
  return true;
}

bool PlatLayoutDeadKey(PlatLayoutId layout, uint32_t accent, PlatKeyStroke* key) {
  const CharTable* t = TableOf(layout);
  for (size_t d = 0; t && accent && d < t->nDead; ++d)
    if (t->dead[d].accent == accent) {
      *key = t->dead[d].key;
      return true;
    }
  return false;
}

PlatLayoutId PlatSystemLayout() { return SimModel(layoutState.start).id; }

uint16_t PlatUserLanguage() {
  return layoutState.userLanguage ? layoutState.userLanguage
                                  : PlatLayoutLanguage(PlatSystemLayout());
}
