// The character of each reference: it is what the FIN/SWE keystroke table
// types on the Finnish/Swedish layout and what the US/UK table types on the
// US layout, wherever those type a character; keys have none; every
// character of the stored words has one.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tables/refchars.h"
#include "tables/tables.h"
#include "tools/refchars/reftyped.h"

namespace {

// References where the two keystroke tables type different characters. The
// table keeps the FIN/SWE character:
// - 100 and 101 are the acute and the grave accent of the word sender's
//   accent commands (period then slash, period then backslash): the FIN/SWE
//   table types acute for 100 and grave for 101, the US/UK table types the
//   grave key for 100 (and for 101 Ctrl+Alt+', no character on US);
// - 104 is the currency sign: the US/UK table, whose layout has none, types
//   the plain 4 key.
struct Differs {
  int32_t ref;
  char32_t us;  // what the US/UK table types on US
};
constexpr Differs kDiffers[] = {{100, U'`'}, {104, U'4'}};

const Differs* FindDiffers(int32_t ref) {
  for (const auto& d : kDiffers)
    if (d.ref == ref) return &d;
  return nullptr;
}

TEST(ReferenceCharacters, AreWhatBothKeystrokeTablesType) {
  for (int32_t ref = 1; ref < 260; ++ref) {
    const RefTyped fin = RefTypedOn(ref, false, SimLayout::FIN);
    const RefTyped us = RefTypedOn(ref, true, SimLayout::US);
    const uint32_t ch = RefCharacter(ref);
    if (fin.ch) {
      EXPECT_EQ(ch, static_cast<uint32_t>(fin.ch))
          << "reference " << ref << " FIN/SWE types " << fin.text;
      EXPECT_EQ(RefCharacterKind(ref), fin.accent ? kRefAccent : kRefChar) << "reference " << ref;
    }
    if (us.ch) {
      if (const Differs* d = FindDiffers(ref)) {
        EXPECT_EQ(us.ch, d->us) << "reference " << ref;
        EXPECT_NE(ch, static_cast<uint32_t>(us.ch)) << "reference " << ref;
      } else {
        EXPECT_EQ(ch, static_cast<uint32_t>(us.ch))
            << "reference " << ref << " US/UK types " << us.text;
      }
    }
    if (!fin.ch && !us.ch && ch) {
      // only the AltGr forms of the word sender: what their FIN/SWE keys type
      // on the Finnish layout of the X keyboard database
      EXPECT_GE(ref, 221) << "reference " << ref;
      EXPECT_EQ(ch, static_cast<uint32_t>(RefTypedOn(ref, false, SimLayout::FI).ch))
          << "reference " << ref;
    }
  }
}

TEST(ReferenceCharacters, KeysModesAndCommandsHaveNone) {
  // clang-format off
  const int32_t keys[] = {
      42, 43, 44, 45, 46, 47, 48, 49, 51, 52, 53, 54, 55, 56, 57, 58,  // editing keys
      59, 60, 61, 62, 63, 187, 188, 190, 191,                          // shift states, planes
      106, 111, 117, 118, 119, 120, 121, 122, 123, 124, 125,           // F-keys, locks, Windows keys
      129, 143, 174, 242, 243, 244, 245, 246, 247, 248, 251, 252, 253, 0, -1, 260,
  };
  // clang-format on
  for (int32_t ref : keys) {
    EXPECT_EQ(RefCharacter(ref), 0u) << "reference " << ref;
    EXPECT_EQ(RefCharacterKind(ref), 0) << "reference " << ref;
  }
}

// The characters the word sender types as references: each stands for the
// character it types on the FIN/SWE table (the stand-ins of the stored words
// for u, å, ä and ö among them).
TEST(ReferenceCharacters, StoredWordCharactersTypeTheirCharacter) {
  SetTables();
  struct Case {
    const char* chars;
    const char32_t* typed;
  };
  const Case cases[] = {
      {"abcdefghijklmnopqrstuvwxyz", U"abcdefghijklmnopqrstuvwxyz"},
      {"0123456789 .,!?-'", U"0123456789 .,!?-'"},
      {"`{|}~", U"uååäö"},
  };
  for (const Case& c : cases)
    for (size_t i = 0; c.chars[i]; ++i) {
      int32_t ref = AscToVEXA[static_cast<unsigned char>(c.chars[i])];
      EXPECT_EQ(RefCharacter(ref), static_cast<uint32_t>(c.typed[i])) << "'" << c.chars[i] << "'";
    }
  // What the command characters type: a, o, ä, ö of the Finnish endings and
  // the + of the placeholders.
  for (int32_t ref : {1, 15, 29, 30, 78}) EXPECT_NE(RefCharacter(ref), 0u) << ref;

  // Every character of every built-in word is a command, Backspace or
  // Delete, or has its character.
  const int32_t commands[] = {38, 74, 76, 80, 82, 86, 87, 88, 90, 91, 92, 94, 95, 98, 127, 46, 57};
  const char(*tables[])[33] = {SCen, SCfi, SCxx, SCyy};
  for (const auto* table : tables)
    for (int slot = 1; slot <= 801; ++slot)
      for (const char* p = table[slot]; *p; ++p) {
        int32_t ref = AscToVEXA[static_cast<unsigned char>(*p)];
        if (ref == 0) continue;  // types nothing in either mode
        bool command = false;
        for (int32_t c : commands) command = command || c == ref;
        if (!command) {
          EXPECT_NE(RefCharacter(ref), 0u) << "'" << *p << "' of slot " << slot;
        }
      }
}

}  // namespace
