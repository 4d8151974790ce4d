// Keystroke tables for the FIN/SWE and US/UK PC keyboard layouts, and the
// character-to-reference table of the stored words.
#include "tables/tables.h"

#include "platform/vkeys.h"

int32_t iChar[260];
int32_t iShifts[260];
int32_t iCharUS[260];
int32_t iShiftsUS[260];
uint8_t AscToVEXA[256];

namespace {

struct KeyRow {
  int32_t ref;
  int32_t vk;
  int32_t shift;
};

// The entry of a reference that the state machine or the interpreter
// handles without a key of its own.
constexpr int32_t kNoKey = kVkNoKey;

// FIN/SWE keys of every reference outside the letters and F1..F12.
// clang-format off
constexpr KeyRow kFinRows[] = {
    {27, 0x55, 0},  {28, 0xDD, 0},  {29, 0xDE, 0},  {30, 0xC0, 0},
    {31, 0xBE, 0},  {32, 0xBC, 0},  {33, 0x31, 1},  {34, 0xBB, 1},
    {35, 0xBD, 0},  {36, 0xBF, 0},  {37, 0xBB, 2},  {38, 0x37, 1},
    {39, 0xBA, 0},  {40, 0xBA, 2},  {41, 0xBA, 1},  {42, 0x26, 0},
    {43, 0x28, 0},  {44, 0x21, 0},  {45, 0x22, 0},  {46, 0x08, 0},
    {47, 0x25, 0},  {48, 0x25, 3},  {49, 0x24, 0},  {50, 0x20, 0},
    {51, 0x27, 0},  {52, 0x27, 3},  {53, 0x23, 0},  {54, 0x0D, 0},
    {55, 0x09, 0},  {56, 0x1B, 0},  {57, 0x2E, 0},  {58, 0x2D, 0},
    {59, 0x10, 0},  {60, kNoKey, 0}, {61, kNoKey, 0}, {62, 0xA2, 0},
    {63, 0x12, 0},
    // numbers and symbols planes
    {64, 0x31, 0},  {65, 0x32, 0},  {66, 0x33, 0},  {67, 0x34, 0},
    {68, 0x35, 0},  {69, 0x36, 0},  {70, 0x30, 0},  {71, 0x37, 0},
    {72, 0x38, 0},  {73, 0x39, 0},  {74, 0x33, 1},  {75, 0xDC, 1},
    {76, 0x36, 1},  {77, 0x32, 2},  {78, 0xBB, 0},  {79, 0x35, 1},
    {80, 0x30, 1},  {81, 0xBA, 1},  {82, 0xBF, 1},  {83, 0x34, 2},
    {84, 0x35, 2},  {85, 0x33, 2},  {86, 0x38, 1},  {87, 0x38, 2},
    {88, 0xE2, 0},  {89, 0x37, 2},  {90, 0x39, 1},  {91, 0x39, 2},
    {92, 0xE2, 1},  {93, 0x30, 2},  {94, 0xBE, 1},  {95, 0xBC, 1},
    {96, 0xE2, 2},  {97, 0xBA, 2},  {98, 0xBD, 1},  {99, 0x32, 1},
    {100, 0xDB, 0}, {101, 0xDB, 1}, {102, 0xE2, 2}, {103, 0xDC, 0},
    {104, 0x34, 1}, {105, 0xDD, 1},
    // keys and commands no chord gives directly
    {118, 0x41, 0}, {119, 0x14, 0}, {120, 0x90, 0}, {121, 0x5D, 0},
    {122, 0x5B, 0}, {123, 0x2C, 0}, {124, 0x91, 0}, {125, 0x13, 0},
    {129, 0xAF, 0}, {130, 0xB1, 0}, {131, 0xAE, 0}, {133, 0xB0, 0},
    {141, 0xAD, 0}, {143, 0xB3, 0}, {174, 0xB2, 0}, {178, 0xB3, 0},
    {187, 0x10, 0}, {188, kNoKey, 9}, {190, 0xA2, 0}, {191, 0x12, 0},
    // AltGr and Shift+AltGr forms of the word sender
    {221, 0xDB, 2}, {222, 0xDB, 8}, {223, 0xBA, 2}, {224, 0xBA, 8},
    {225, 0xBF, 2}, {226, 0xBF, 8}, {227, 0xBD, 2}, {228, 0xBD, 8},
    {229, 0xDD, 2}, {230, 0xDD, 8}, {231, 0xDE, 2}, {232, 0xDE, 8},
    {233, 0xC0, 2}, {234, 0xC0, 8}, {235, 0xDC, 2}, {236, 0xDC, 8},
    {237, 0xBE, 2}, {238, 0xBE, 8}, {239, 0x4C, 2}, {240, 0, 2},
    {241, 0, 8},
    // mode commands and lock keys
    {242, kNoKey, 0}, {243, kNoKey, 0}, {244, kNoKey, 0}, {245, kNoKey, 0},
    {246, 0x41, 0}, {247, 0x14, 0}, {248, 0x90, 0}, {251, kNoKey, 0},
    {252, 0x91, 0}, {253, kNoKey, 9},
};
// clang-format on

// US/UK entries that differ from the FIN/SWE keys taken without modifiers.
// The first four are keys both layouts type with Shift (! # % _): the copy
// drops their Shift, so it is stored back here.
// clang-format off
constexpr KeyRow kUsRows[] = {
    {33, 0x31, 1},  {74, 0x33, 1},  {79, 0x35, 1},  {98, 0xBD, 1},
    {27, 0, 9},     {28, 0, 9},     {29, 0, 9},     {30, 0, 9},
    {34, 0xBF, 1},  {36, 0xDE, 0},  {37, 0xDC, 0},  {38, 0xBF, 0},
    {39, 0, 9},     {40, 0xC0, 1},  {41, 0, 9},
    {75, 0x37, 2},  {76, 0x37, 1},  {77, 0x32, 1},  {78, 0xBB, 1},
    {80, 0xBB, 0},  {81, 0x36, 1},  {82, 0x38, 1},  {83, 0x34, 2},
    {84, 0x35, 2},  {85, 0x34, 8},  {86, 0x39, 1},  {87, 0xDB, 0},
    {88, 0xBC, 1},  {89, 0xDB, 1},  {90, 0x30, 1},  {91, 0xDD, 0},
    {92, 0xBE, 1},  {93, 0xDD, 1},  {94, 0xBA, 1},  {95, 0xBA, 0},
    {96, 0xDC, 1},  {97, 0xC0, 1},  {99, 0xDE, 1},  {100, 0xC0, 0},
    {101, 0xDE, 2}, {102, 0xDC, 1}, {103, 0x53, 8}, {104, 0x34, 4},
    {105, 0, 0},
    {221, 0, 0}, {222, 0, 0}, {223, 0, 0}, {224, 0, 0}, {225, 0, 0},
    {226, 0, 0}, {227, 0, 0}, {228, 0, 0}, {229, 0, 0}, {230, 0, 0},
    {231, 0, 0}, {232, 0, 0}, {233, 0, 0}, {234, 0, 0}, {235, 0, 0},
    {236, 0, 0}, {237, 0, 0}, {238, 0, 0}, {239, 0, 0}, {240, 0, 0},
    {241, 0, 0}, {242, 0, 0}, {243, 0, 0}, {244, 0, 0}, {245, 0, 0},
};
// clang-format on

struct AscRow {
  const char* chars;
  uint8_t first;  // value of the first character; the others count up
};

// Characters of the stored words: runs whose values count up by one.
// clang-format off
constexpr AscRow kAscRuns[] = {
    {"abcdefghijklmnopqrstuvwxyz", 1},
    {"123456", 64},
    {"0", 70},
    {"789", 71},
    {".,!?-'", 31},
};
// clang-format on

// Single characters with their values.
struct AscOne {
  unsigned char ch;
  uint8_t value;
};
// clang-format off
constexpr AscOne kAscOnes[] = {
    {' ', 50},  {8, 46},    {127, 57},  {'`', 27},  {'{', 28},  {'|', 28},
    {'}', 29},  {'~', 30},  {'/', 38},  {'#', 74},  {'&', 76},  {'=', 80},
    {'*', 82},  {'(', 86},  {'[', 87},  {'<', 88},  {')', 90},  {']', 91},
    {'>', 92},  {':', 94},  {';', 95},  {'_', 98},  {'%', 127}, {'+', 127},
};
// clang-format on

}  // namespace

void SetKeyTables() {
  for (int32_t i = 0; i < 260; ++i) iChar[i] = iShifts[i] = iCharUS[i] = iShiftsUS[i] = 0;
  for (auto& a : AscToVEXA) a = 0;

  // FIN/SWE: letters a..z, F1..F12, then the listed rows.
  for (int32_t r = 1; r <= 26; ++r) iChar[r] = 0x41 + (r - 1);
  for (int32_t r = 106; r <= 117; ++r) iChar[r] = 0x70 + (r - 106);
  for (const auto& row : kFinRows) {
    iChar[row.ref] = row.vk;
    iShifts[row.ref] = row.shift;
  }

  // US/UK: the FIN/SWE keys without modifiers, then what differs.
  for (int32_t r = 1; r <= 255; ++r) {
    iCharUS[r] = iChar[r];
    iShiftsUS[r] = 0;
  }
  for (const auto& row : kUsRows) {
    iCharUS[row.ref] = row.vk;
    iShiftsUS[row.ref] = row.shift;
  }

  for (const auto& run : kAscRuns) {
    uint8_t v = run.first;
    for (const char* p = run.chars; *p; ++p) AscToVEXA[static_cast<unsigned char>(*p)] = v++;
  }
  for (const auto& one : kAscOnes) AscToVEXA[one.ch] = one.value;
}
