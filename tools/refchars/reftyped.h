// What one reference types through the keystroke output (gSK) with one of
// the two keystroke tables on a layout model of the simulated system. Shared
// by tools/refchars, which writes the character table from it, and by the
// test that checks the table against both keystroke tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "output/output.h"
#include "platform/sim/sim.h"
#include "shell/shell.h"
#include "tables/tables.h"

struct RefTyped {
  char32_t ch = 0;      // the character it types, 0 none
  bool accent = false;  // it types ch only together with the next key (a dead key)
  std::string text;     // what it typed, followed by a space
};

inline std::vector<char32_t> RefDecodeUtf8(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    char32_t v = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n && i + k < s.size(); ++k) v = (v << 6) | (s[i + k] & 0x3F);
    out.push_back(v);
    i += n;
  }
  return out;
}

// Types `ref` alone and then `ref` and a space, each from a fresh start, in
// Finnish (no word chords; the word chords are English only).
inline RefTyped RefTypedOn(int32_t ref, bool usTables, SimLayout layout) {
  auto type = [&](bool space) {
    SimReset();
    ResetAllState();
    SetTables();
    Language = 2;
    USmode = usTables ? 1 : 0;
    gSK(ref);
    if (space) gSK(50);
    return SimTypedText(layout);
  };
  RefTyped r;
  const std::string alone = type(false);
  r.text = type(true);
  const std::vector<char32_t> a = RefDecodeUtf8(alone);
  const std::vector<char32_t> t = RefDecodeUtf8(r.text);
  if (a.size() == 1 && t.size() == 2 && t[0] == a[0] && t[1] == U' ' && a[0] >= 0x20 &&
      (a[0] != U'<' || ref == 88)) {
    r.ch = a[0];
  } else if (a.empty() && t.size() == 1 && t[0] > 0x20) {
    r.ch = t[0];
    r.accent = true;
  }
  return r;
}

// How the generated table's comments name what was typed.
inline std::string RefTypedName(const RefTyped& r) {
  if (!r.ch)
    return r.text == " " ? "nothing" : "keys \"" + r.text.substr(0, r.text.size() - 1) + "\"";
  std::string s;
  char32_t c = r.ch;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return r.accent ? "\"" + s + "\" (dead key)" : "\"" + s + "\"";
}
