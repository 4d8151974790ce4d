// Chords as the PC keys that type them: the names of PC keys (virtual-key
// codes) as they are printed on the keyboard of a PC keyboard setting, and
// the keys of a chord on the key set in use, chord keys A B C (the left
// hand, index finger first) then D E F (the right hand): t is "D+S+J" on
// key set 1.
#include <cstdio>
#include <cstring>

#include "engine/engine.h"
#include "input/input.h"
#include "input/keysets.h"
#include "learn/learn_internal.h"
#include "platform/vkeys.h"

namespace {

struct Named {
  uint8_t vk;
  const char* name;
};

// Keys whose name does not depend on the layout.
constexpr Named kNamed[] = {
    {kVkBack, "Backspace"},  {kVkTab, "Tab"},          {kVkReturn, "Enter"},
    {kVkShift, "Shift"},     {kVkControl, "Ctrl"},     {kVkMenu, "Alt"},
    {kVkPause, "Pause"},     {kVkCapital, "CapsLock"}, {kVkEscape, "Esc"},
    {kVkSpace, "Space"},     {kVkPrior, "PgUp"},       {kVkNext, "PgDn"},
    {kVkEnd, "End"},         {kVkHome, "Home"},        {kVkLeft, "Left"},
    {kVkUp, "Up"},           {kVkRight, "Right"},      {kVkDown, "Down"},
    {kVkSnapshot, "PrtSc"},  {kVkInsert, "Ins"},       {kVkDelete, "Del"},
    {kVkLWin, "Win"},        {kVkRWin, "RWin"},        {kVkApps, "Menu"},
    {kVkMultiply, "Num*"},   {kVkAdd, "Num+"},         {kVkSeparator, "Num,"},
    {kVkSubtract, "Num-"},   {kVkDecimal, "Num."},     {kVkDivide, "Num/"},
    {kVkNumLock, "NumLock"}, {kVkScroll, "ScrLock"},   {kVkLShift, "Shift"},
    {kVkRShift, "RShift"},   {kVkLControl, "Ctrl"},    {kVkRControl, "RCtrl"},
    {kVkLMenu, "Alt"},       {kVkRMenu, "AltGr"},
};

// The punctuation keys (VK_OEM_1 ... VK_OEM_7 and the 102nd key), as the
// key's own character: US/UK, FIN/SWE, German (cp1252).
constexpr uint8_t kOemKeys[12] = {0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF,
                                  0xC0, 0xDB, 0xDC, 0xDD, 0xDE, 0xE2};
constexpr char kOemUs[12] = {';', '=', ',', '-', '.', '/', '`', '[', '\\', ']', '\'', '\\'};
constexpr char kOemNordic[12] = {'\xA8', '+',    ',',    '-',    '.',    '\'',
                                 '\xD6', '\xB4', '\xA7', '\xC5', '\xC4', '<'};
constexpr char kOemGerman[12] = {'\xDC', '+',    ',', '-',    '.',    '#',
                                 '\xD6', '\xDF', '^', '\xB4', '\xC4', '<'};

}  // namespace

void LearnKeyName(int32_t vk, int32_t pcKeyboard, char* out) {
  out[0] = '\0';
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) {
    out[0] = static_cast<char>(vk);
    out[1] = '\0';
    return;
  }
  if (vk >= kVkNumpad0 && vk <= kVkNumpad0 + 9) {
    std::snprintf(out, 16, "Num%d", static_cast<int>(vk - kVkNumpad0));
    return;
  }
  if (vk >= kVkF1 && vk < kVkF1 + 24) {
    std::snprintf(out, 16, "F%d", static_cast<int>(vk - kVkF1 + 1));
    return;
  }
  for (const Named& n : kNamed) {
    if (n.vk == vk) {
      std::snprintf(out, 16, "%s", n.name);
      return;
    }
  }
  for (int32_t i = 0; i < 12; ++i) {
    if (kOemKeys[i] != vk) continue;
    const int32_t layout = LearnLayoutOf(pcKeyboard);
    out[0] = layout == 1 ? kOemNordic[i] : layout == 2 ? kOemGerman[i] : kOemUs[i];
    out[1] = '\0';
    return;
  }
  std::snprintf(out, 16, "0x%02X", static_cast<unsigned>(vk & 0xFF));
}

void LearnChordPcKeysOf(int32_t chord, const uint8_t vk[6], int32_t pcKeyboard, char* out) {
  size_t n = 0;
  out[0] = '\0';
  for (int32_t k = 0; k < 6; ++k) {
    if (!(chord & (1 << k))) continue;
    char name[16];
    LearnKeyName(vk[k], pcKeyboard, name);
    const size_t len = std::strlen(name);
    if (n + len + 2 > static_cast<size_t>(kLearnPcKeysMax)) break;
    if (n) out[n++] = '+';
    std::memcpy(out + n, name, len);
    n += len;
    out[n] = '\0';
  }
}

bool LearnInputKeys(uint8_t vk[6]) {
  if (ComMode) return false;
  if (QwertySet == 9) {
    const int32_t user[6] = {gVK_A, gVK_B, gVK_C, gVK_D, gVK_E, gVK_F};
    for (int32_t k = 0; k < 6; ++k) vk[k] = static_cast<uint8_t>(user[k] & 0xFF);
    return true;
  }
  const KeySet* set = FindKeySet(QwertySet);
  if (!set) return false;
  std::memcpy(vk, set->vk, 6);
  return true;
}

void LearnChordPcKeys(int32_t chord, int32_t pcKeyboard, char* out) {
  uint8_t vk[6];
  out[0] = '\0';
  if (LearnInputKeys(vk)) LearnChordPcKeysOf(chord, vk, pcKeyboard, out);
}
