// The chord code table: chord value to reference.
#include "tables/tables.h"

int32_t gCharRef[1024];

namespace {

// Reference of every chord value 0..63 (A = 1, B = 2, C = 4, D = 8, E = 16,
// F = 32). The SHIFT chord B+E gives 188; no chord gives 59.
// clang-format off
constexpr int32_t kChordRefs[64] = {
    0,   // 0  none
    1,   // 1  A            a
    2,   // 2  B            b
    15,  // 3  A+B          o
    3,   // 4  C            c
    27,  // 5  A+C          u-umlaut position / th
    19,  // 6  B+C          s
    46,  // 7  A+B+C        Backspace
    4,   // 8  D            d
    42,  // 9  A+D          Up
    36,  // 10 B+D          '
    16,  // 11 A+B+D        p
    33,  // 12 C+D          !
    28,  // 13 A+C+D        a-ring / that
    20,  // 14 B+C+D        t
    47,  // 15 A+B+C+D      Left
    5,   // 16 E            e
    35,  // 17 A+E          -
    188, // 18 B+E          SHIFT
    17,  // 19 A+B+E        q
    32,  // 20 C+E          ,
    29,  // 21 A+C+E        a-umlaut / the
    21,  // 22 B+C+E        u
    48,  // 23 A+B+C+E      word left
    7,   // 24 D+E          g
    8,   // 25 A+D+E        h
    9,   // 26 B+D+E        i
    44,  // 27 A+B+D+E      Page Up
    10,  // 28 C+D+E        j
    41,  // 29 A+C+D+E      ^ / to
    38,  // 30 B+C+D+E      /
    56,  // 31 A+B+C+D+E    Esc
    6,   // 32 F            f
    34,  // 33 A+F          ?
    31,  // 34 B+F          .
    18,  // 35 A+B+F        r
    43,  // 36 C+F          Down
    30,  // 37 A+C+F        o-umlaut / of
    22,  // 38 B+C+F        v
    49,  // 39 A+B+C+F      Home
    23,  // 40 D+F          w
    24,  // 41 A+D+F        x
    25,  // 42 B+D+F        y
    58,  // 43 A+B+D+F      Insert
    26,  // 44 C+D+F        z
    60,  // 45 A+C+D+F      SYMB
    40,  // 46 B+C+D+F      ~
    62,  // 47 A+B+C+D+F    Ctrl
    11,  // 48 E+F          k
    12,  // 49 A+E+F        l
    13,  // 50 B+E+F        m
    37,  // 51 A+B+E+F      backslash
    14,  // 52 C+E+F        n
    39,  // 53 A+C+E+F      diaeresis / and
    45,  // 54 B+C+E+F      Page Down
    63,  // 55 A+B+C+E+F    Alt
    50,  // 56 D+E+F        Space
    51,  // 57 A+D+E+F      Right
    52,  // 58 B+D+E+F      word right
    54,  // 59 A+B+D+E+F    Enter
    53,  // 60 C+D+E+F      End
    55,  // 61 A+C+D+E+F    Tab
    57,  // 62 B+C+D+E+F    Delete
    61,  // 63 all six      123
};
// clang-format on

}  // namespace

int32_t ChordOfRef(int32_t ref) {
  for (int32_t c = 1; c < 64; ++c)
    if (gCharRef[c] == ref) return c;
  return 0;
}

void SetChordTable() {
  for (auto& r : gCharRef) r = 0;
  for (int32_t c = 0; c < 64; ++c) gCharRef[c] = kChordRefs[c];
  gCharRef[64] = 64;
  gCharRef[65] = 65;
}
