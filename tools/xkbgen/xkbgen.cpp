// xkbgen: writes the keyboard layout models of the simulated system
// (platform/sim/layouts_xkb.inc) from the X keyboard database that Debian
// ships (package xkb-data) and the X compose table of the en_US.UTF-8 locale
// (package libx11-data), compiled by libxkbcommon. The one thing taken from
// elsewhere is the Windows virtual-key code of each key position, below.
//
//   xkbgen OUTPUT-FILE      (or - for standard output)
//
// For every layout and key position the model holds the characters of the
// four levels (plain, Shift, AltGr, Shift+AltGr), which of them are dead keys
// (stored as the dead key's own spacing accent), whether Caps Lock acts on
// the key as Shift does, and for each dead key the characters it composes
// with the plain and Shift letters of the layout.
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct LayoutSource {
  const char* name;     // the model's name in the simulator
  const char* xkb;      // xkb layout
  const char* variant;  // xkb variant ("" for the default)
  const char* title;    // what the model stands for
  uint16_t langId;      // Windows language id of the layout
  int column;           // column in kPositions
};

const LayoutSource kLayouts[] = {
    {"us", "us", "", "US (xkb us)", 0x0409, 0},
    {"de", "de", "", "German (xkb de)", 0x0407, 1},
    {"fr", "fr", "", "French (xkb fr)", 0x040C, 2},
    {"fi", "fi", "winkeys", "Finnish (xkb fi(winkeys))", 0x040B, 3},
};

// The Windows virtual-key code of each key position (xkb key name) on the
// Windows layouts US (KBDUS), German (KBDGR), French (KBDFR) and Finnish
// (KBDFI). Source: the scan code to virtual key tables of those layouts as
// Microsoft documents them in its Windows keyboard layouts reference
// (learn.microsoft.com/globalization/windows-keyboard-layouts), which shows
// the virtual key of every key of each layout. The letter keys carry the VK of
// the letter the layout puts there (QWERTZ: Z and Y swapped; AZERTY: A/Q,
// Z/W and M moved), and the OEM codes follow the characters of each layout.
struct Position {
  const char* key;
  uint8_t vk[4];  // US, DE, FR, FI
};
// clang-format off
const Position kPositions[] = {
    {"TLDE", {0xC0, 0xDC, 0xDE, 0xDC}},  // ` ^ ² §
    {"AE01", {0x31, 0x31, 0x31, 0x31}},
    {"AE02", {0x32, 0x32, 0x32, 0x32}},
    {"AE03", {0x33, 0x33, 0x33, 0x33}},
    {"AE04", {0x34, 0x34, 0x34, 0x34}},
    {"AE05", {0x35, 0x35, 0x35, 0x35}},
    {"AE06", {0x36, 0x36, 0x36, 0x36}},
    {"AE07", {0x37, 0x37, 0x37, 0x37}},
    {"AE08", {0x38, 0x38, 0x38, 0x38}},
    {"AE09", {0x39, 0x39, 0x39, 0x39}},
    {"AE10", {0x30, 0x30, 0x30, 0x30}},
    {"AE11", {0xBD, 0xDB, 0xDB, 0xBB}},  // - ß ) +
    {"AE12", {0xBB, 0xDD, 0xBB, 0xDB}},  // = ´ = ´
    {"AD01", {0x51, 0x51, 0x41, 0x51}},  // q q a q
    {"AD02", {0x57, 0x57, 0x5A, 0x57}},  // w w z w
    {"AD03", {0x45, 0x45, 0x45, 0x45}},
    {"AD04", {0x52, 0x52, 0x52, 0x52}},
    {"AD05", {0x54, 0x54, 0x54, 0x54}},
    {"AD06", {0x59, 0x5A, 0x59, 0x59}},  // y z y y
    {"AD07", {0x55, 0x55, 0x55, 0x55}},
    {"AD08", {0x49, 0x49, 0x49, 0x49}},
    {"AD09", {0x4F, 0x4F, 0x4F, 0x4F}},
    {"AD10", {0x50, 0x50, 0x50, 0x50}},
    {"AD11", {0xDB, 0xBA, 0xDD, 0xDD}},  // [ ü ^ å
    {"AD12", {0xDD, 0xBB, 0xBA, 0xBA}},  // ] + $ ¨
    {"AC01", {0x41, 0x41, 0x51, 0x41}},  // a a q a
    {"AC02", {0x53, 0x53, 0x53, 0x53}},
    {"AC03", {0x44, 0x44, 0x44, 0x44}},
    {"AC04", {0x46, 0x46, 0x46, 0x46}},
    {"AC05", {0x47, 0x47, 0x47, 0x47}},
    {"AC06", {0x48, 0x48, 0x48, 0x48}},
    {"AC07", {0x4A, 0x4A, 0x4A, 0x4A}},
    {"AC08", {0x4B, 0x4B, 0x4B, 0x4B}},
    {"AC09", {0x4C, 0x4C, 0x4C, 0x4C}},
    {"AC10", {0xBA, 0xC0, 0x4D, 0xC0}},  // ; ö m ö
    {"AC11", {0xDE, 0xDE, 0xC0, 0xDE}},  // ' ä ù ä
    {"BKSL", {0xDC, 0xBF, 0xDC, 0xBF}},  // \ # * '
    {"LSGT", {0xE2, 0xE2, 0xE2, 0xE2}},
    {"AB01", {0x5A, 0x59, 0x57, 0x5A}},  // z y w z
    {"AB02", {0x58, 0x58, 0x58, 0x58}},
    {"AB03", {0x43, 0x43, 0x43, 0x43}},
    {"AB04", {0x56, 0x56, 0x56, 0x56}},
    {"AB05", {0x42, 0x42, 0x42, 0x42}},
    {"AB06", {0x4E, 0x4E, 0x4E, 0x4E}},
    {"AB07", {0x4D, 0x4D, 0xBC, 0x4D}},  // m m , m
    {"AB08", {0xBC, 0xBC, 0xBE, 0xBC}},  // , , ; ,
    {"AB09", {0xBE, 0xBE, 0xBF, 0xBE}},  // . . : .
    {"AB10", {0xBF, 0xBD, 0xDF, 0xBD}},  // / - ! -
    {"SPCE", {0x20, 0x20, 0x20, 0x20}},
};
// clang-format on

struct Level {
  uint32_t ch = 0;       // character, or the spacing accent of a dead key
  xkb_keysym_t sym = 0;  // the keysym (for composing)
  bool dead = false;
};

bool IsDead(xkb_keysym_t sym) {
  char name[64];
  if (xkb_keysym_get_name(sym, name, sizeof name) < 0) return false;
  return std::strncmp(name, "dead_", 5) == 0;
}

uint32_t DecodeOne(const char* s) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
  uint32_t c = 0;
  int n = 0;
  if (p[0] < 0x80) {
    c = p[0];
    n = 1;
  } else if ((p[0] & 0xE0) == 0xC0) {
    c = p[0] & 0x1F;
    n = 2;
  } else if ((p[0] & 0xF0) == 0xE0) {
    c = p[0] & 0x0F;
    n = 3;
  } else if ((p[0] & 0xF8) == 0xF0) {
    c = p[0] & 0x07;
    n = 4;
  } else
    return 0;
  for (int i = 1; i < n; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    c = (c << 6) | (p[i] & 0x3F);
  }
  return p[n] == 0 ? c : 0;  // one character only
}

// What the compose table gives for two keysyms in a row: one character, or 0.
uint32_t Compose(xkb_compose_table* table, xkb_keysym_t a, xkb_keysym_t b) {
  xkb_compose_state* st = xkb_compose_state_new(table, XKB_COMPOSE_STATE_NO_FLAGS);
  xkb_compose_state_feed(st, a);
  xkb_compose_state_feed(st, b);
  uint32_t out = 0;
  if (xkb_compose_state_get_status(st) == XKB_COMPOSE_COMPOSED) {
    char buf[16];
    if (xkb_compose_state_get_utf8(st, buf, sizeof buf) > 0) out = DecodeOne(buf);
  }
  xkb_compose_state_unref(st);
  return out;
}

std::string Hex(uint32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%04X", c);
  return buf;
}

bool Generate(FILE* out) {
  xkb_context* ctx = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  if (!ctx) return false;
  xkb_compose_table* compose =
      xkb_compose_table_new_from_locale(ctx, "en_US.UTF-8", XKB_COMPOSE_COMPILE_NO_FLAGS);
  if (!compose) {
    std::fprintf(stderr, "xkbgen: no compose table for en_US.UTF-8 (libx11-data)\n");
    return false;
  }
  std::fprintf(out,
               "// Generated by tools/xkbgen from the X keyboard database (xkb-data) and the\n"
               "// X compose table of en_US.UTF-8 (libx11-data), with the Windows virtual-key\n"
               "// codes of the key positions written down in tools/xkbgen/xkbgen.cpp.\n"
               "// Do not edit: run tools/xkbgen/regenerate.sh.\n"
               "// Keys: {vk, {plain, Shift, AltGr, Shift+AltGr}, dead levels (bit 0 plain ...\n"
               "// bit 3 Shift+AltGr; the character is then the dead key's accent), Caps Lock\n"
               "// acts as Shift}. Compose: {accent, base, result}.\n");
  for (const LayoutSource& layout : kLayouts) {
    xkb_rule_names names = {"evdev", "pc105", layout.xkb, layout.variant, ""};
    xkb_keymap* km = xkb_keymap_new_from_names(ctx, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!km) {
      std::fprintf(stderr, "xkbgen: cannot compile layout %s(%s)\n", layout.xkb, layout.variant);
      return false;
    }
    const xkb_mod_index_t shift = xkb_keymap_mod_get_index(km, XKB_MOD_NAME_SHIFT);
    const xkb_mod_index_t lock = xkb_keymap_mod_get_index(km, XKB_MOD_NAME_CAPS);
    const xkb_mod_index_t level3 = xkb_keymap_mod_get_index(km, "Mod5");
    const xkb_mod_mask_t masks[4] = {0, 1u << shift, 1u << level3, (1u << shift) | (1u << level3)};
    xkb_state* st = xkb_state_new(km);
    // AltGr levels exist only where the right Alt key is the level-3 switch.
    bool altGr = false;
    xkb_keycode_t ralt = xkb_keymap_key_by_name(km, "RALT");
    if (ralt != XKB_KEYCODE_INVALID) {
      xkb_state_update_mask(st, 0, 0, 0, 0, 0, 0);
      altGr = xkb_state_key_get_one_sym(st, ralt) == XKB_KEY_ISO_Level3_Shift;
    }

    struct KeyOut {
      uint8_t vk;
      Level lv[4];
      bool caps;
    };
    std::vector<KeyOut> keys;
    for (const Position& pos : kPositions) {
      xkb_keycode_t kc = xkb_keymap_key_by_name(km, pos.key);
      KeyOut k{pos.vk[layout.column], {}, false};
      if (kc == XKB_KEYCODE_INVALID) {
        keys.push_back(k);
        continue;
      }
      xkb_level_index_t levelIndex[4];
      for (int l = 0; l < (altGr ? 4 : 2); ++l) {
        xkb_state_update_mask(st, masks[l], 0, 0, 0, 0, 0);
        levelIndex[l] = xkb_state_key_get_level(st, kc, 0);
        // AltGr levels count only where the key has them: a key of two
        // levels gives its plain character with AltGr in xkb, none in Windows.
        if (l >= 2 && levelIndex[l] == levelIndex[l - 2]) continue;
        xkb_keysym_t sym = xkb_state_key_get_one_sym(st, kc);
        if (sym == XKB_KEY_NoSymbol) continue;
        Level& lv = k.lv[l];
        lv.sym = sym;
        if (IsDead(sym)) {
          // the dead key's own accent: what it gives when pressed twice
          // (a combining mark, or a plain sign that is no accent, such as the
          // / and , of the stroke and comma-below keys, is no accent of its
          // own: such a key is left out)
          lv.ch = Compose(compose, sym, sym);
          if (lv.ch >= 0x0300 && lv.ch <= 0x036F) lv.ch = 0;
          if (lv.ch < 0x80 && !std::strchr("^`~'\"", static_cast<int>(lv.ch))) lv.ch = 0;
          lv.dead = lv.ch != 0;
          if (!lv.dead) lv.sym = 0;
        } else {
          lv.ch = xkb_keysym_to_utf32(sym);
          if (lv.ch < 0x20 || lv.ch == 0x7F) lv.ch = 0;  // no control characters
        }
      }
      // Caps Lock acts as Shift where it gives the Shift level's keysym.
      xkb_state_update_mask(st, 1u << lock, 0, 0, 0, 0, 0);
      k.caps = k.lv[1].ch != 0 && !k.lv[1].dead && xkb_state_key_get_one_sym(st, kc) == k.lv[1].sym;
      keys.push_back(k);
    }

    // Decimal key of the keypad with Num Lock on.
    uint32_t decimal = '.';
    xkb_keycode_t kpdl = xkb_keymap_key_by_name(km, "KPDL");
    if (kpdl != XKB_KEYCODE_INVALID) {
      xkb_state_update_mask(st, 0, 0, 1u << xkb_keymap_mod_get_index(km, "Mod2"), 0, 0, 0);
      uint32_t c = xkb_keysym_to_utf32(xkb_state_key_get_one_sym(st, kpdl));
      if (c) decimal = c;
    }

    // Compositions of each dead key with the plain and Shift characters.
    std::map<uint32_t, xkb_keysym_t> deadKeys;  // accent -> keysym
    std::set<std::pair<uint32_t, xkb_keysym_t>> bases;
    for (const KeyOut& k : keys)
      for (int l = 0; l < 4; ++l) {
        if (k.lv[l].dead)
          deadKeys.emplace(k.lv[l].ch, k.lv[l].sym);
        else if (l < 2 && xkb_keysym_to_lower(k.lv[l].sym) != xkb_keysym_to_upper(k.lv[l].sym))
          bases.emplace(k.lv[l].ch, k.lv[l].sym);  // letters, as Windows layouts compose
      }
    std::vector<std::string> composeLines;
    for (const auto& [accent, dsym] : deadKeys)
      for (const auto& [base, bsym] : bases) {
        uint32_t r = Compose(compose, dsym, bsym);
        if (r && r != base)
          composeLines.push_back("{" + Hex(accent) + ", " + Hex(base) + ", " + Hex(r) + "}");
      }

    std::fprintf(out, "\n// %s\nconst SimModelKey kModelKeys_%s[] = {\n", layout.title,
                 layout.name);
    for (const KeyOut& k : keys) {
      unsigned dead = 0;
      for (int l = 0; l < 4; ++l)
        if (k.lv[l].dead) dead |= 1u << l;
      std::fprintf(out, "    {0x%02X, {%s, %s, %s, %s}, %u, %d},\n", k.vk, Hex(k.lv[0].ch).c_str(),
                   Hex(k.lv[1].ch).c_str(), Hex(k.lv[2].ch).c_str(), Hex(k.lv[3].ch).c_str(), dead,
                   k.caps ? 1 : 0);
    }
    std::fprintf(out, "};\nconst SimModelCompose kModelCompose_%s[] = {\n", layout.name);
    for (const auto& l : composeLines) std::fprintf(out, "    %s,\n", l.c_str());
    if (composeLines.empty()) std::fprintf(out, "    {0, 0, 0},\n");
    std::fprintf(out, "};\n");
    std::fprintf(out,
                 "const SimModelLayout kModel_%s = {\"%s\", 0x%04X, %s, kModelKeys_%s,\n"
                 "    sizeof kModelKeys_%s / sizeof kModelKeys_%s[0], kModelCompose_%s,\n"
                 "    sizeof kModelCompose_%s / sizeof kModelCompose_%s[0]};\n",
                 layout.name, layout.name, layout.langId, Hex(decimal).c_str(), layout.name,
                 layout.name, layout.name, layout.name, layout.name, layout.name);
    xkb_state_unref(st);
    xkb_keymap_unref(km);
  }
  xkb_compose_table_unref(compose);
  xkb_context_unref(ctx);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: xkbgen OUTPUT-FILE|-\n", stderr);
    return 2;
  }
  FILE* out = std::strcmp(argv[1], "-") == 0 ? stdout : std::fopen(argv[1], "w");
  if (!out) {
    std::fprintf(stderr, "xkbgen: cannot write %s\n", argv[1]);
    return 1;
  }
  bool ok = Generate(out);
  if (out != stdout) std::fclose(out);
  return ok ? 0 : 1;
}
