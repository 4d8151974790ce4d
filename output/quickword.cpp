// The Quickword sender: two chords rolled into one another type a word or a
// command.
//
// The interpreter holds the two references of a stretch in QuickwordByte
// slots 1 and 2 (slot 3 holds the all-keys-up code 253) and calls
// gSendShortcut. A pair with one of the eleven Quickword chords picks a word
// slot sc1 + sc2 of the current language's table; a few dozen other pairs are
// commands; every other pair is typed as its separate chords.
#include <cstring>

#include "engine/engine.h"
#include "output/output.h"
#include "platform/platform.h"
#include "tables/refs.h"
#include "tables/tables.h"

// Start values: ResetQuickwordState.
int32_t sc1, sc2;
char A[64];

namespace {

char tx_char[2];  // the character SENDSTR hands to SENDCHAR, with its zero byte
int32_t Nchar;    // the length of the word in A

// The command slots 782 to 801 follow the language slots: sc1 is 781 and
// sc2 the command's number.
constexpr int32_t kCommandBase = 781;
// The silent slot: "=", which types nothing. Selecting it says that no word
// follows the pair's own action.
constexpr int32_t kSilent = 9;

// While set, + types a plus sign (reference 78) instead of deleting a word.
bool typePlus;

void SelectSilent() {
  sc1 = kCommandBase;
  sc2 = kSilent;
}

void SelectCommand(int32_t slot) {
  sc1 = kCommandBase;
  sc2 = slot - kCommandBase;
}

int32_t First() { return QuickwordByte[1]; }
int32_t Second() { return QuickwordByte[2]; }

// Sends up to three references through gSK, stopping at the first 0.
void SendRefs(const int32_t (&refs)[3]) {
  for (int32_t r : refs) {
    if (r == 0) break;
    gSK(r);
  }
}

// ------------------------------------------------ Quickword chord typed first
// Special second chords of the first-chord blocks and what they send; one
// column per Quickword chord k = 0..10 (. , ! ? - ' Up Down Backspace space
// SHIFT). 24 is the letter x; an empty cell means the pair has no entry.
constexpr int32_t kFirstSpecialChords[7] = {37, 38, 39, 40, 41, 58, 102};  // 102 also 103, 104
// clang-format off
const int32_t kFirstSpecial[7][11][3] = {
    // .      ,      !      ?      -      '      Up     Down          Bksp   space  SHIFT
    {{101}, {101}, {101}, {241}, {101}, {},    {},    {101},        {101}, {101}, {39}},      // 37
    {{100}, {100}, {240}, {},    {},    {100}, {},    {101},        {101}, {101}, {118, 28}}, // 38
    {{},    {24},  {24},  {24},  {226}, {24},  {24},  {118, 100},   {24},  {24},  {24}},      // 39
    {{},    {24},  {24},  {24},  {24},  {223}, {24},  {118, 59, 100}, {24}, {24},  {24}},     // 40
    {{},    {101}, {24},  {24},  {24},  {24},  {230}, {24},         {24},  {24},  {24}},      // 41
    {{101}, {24},  {24},  {24},  {24},  {24},  {224}, {24},         {24},  {24},  {24}},      // 58
    {{},    {24},  {24},  {24},  {24},  {24},  {24},  {24},         {24},  {24},  {24}},      // 102-104
};
// clang-format on

// The pair commands that set a command slot or a mode rather than sending
// references. Returns true when the pair (k, second) is one of them.
bool FirstCommand(int32_t k, int32_t second) {
  constexpr int32_t kUp = 6, kDown = 7, kExcl = 2, kQuest = 3, kSpace = 9, kShift = 10;
  switch (second) {
    case ref::kWordLeft:
      if (k != kShift) return false;
      SelectCommand(788);
      SpaceShift = 0;
      return true;
    case ref::kWordRight:
      if (k != kSpace && k != kShift) return false;
      SelectCommand(k == kSpace ? 786 : 782);
      SpaceShift = 1;
      Space123 = 0;
      return true;
    case ref::kDelete:
      if (k != kShift) return false;
      SelectCommand(789);
      SpaceShift = 4;
      return true;
    case ref::kSymb:
      if (k == kExcl) {
        SelectCommand(792);
      } else if (k == kQuest) {
        SelectCommand(791);
      } else if (k == kUp) {
        SelectSilent();
        gSK(ref::kFunctionMode);
      } else if (k == kDown) {
        SelectSilent();
        gSK(ref::kSpecialMode);
      } else {
        return false;
      }
      return true;
    case ref::kNumbers:
      if (k == kSpace) {
        SelectCommand(787);
        Space123 = 1;
      } else if (k == kShift) {
        SelectSilent();
        gShift = 1;
        gSK(ref::kNumbers);
      } else {
        return false;
      }
      return true;
    default: return false;
  }
}

// The first-chord block of Quickword chord k: slots 41 * k + 1 ... 41 * k + 41.
void SendFirst(int32_t k) {
  int32_t second = Second();
  sc1 = 41 * k;
  if (second >= 1 && second <= 36) {
    sc2 = second;
    return;
  }
  switch (second) {
    case ref::kUp: sc2 = 37; return;
    case ref::kDown: sc2 = 38; return;
    case ref::kBackspace: sc2 = 39; return;
    case ref::kSpace: sc2 = 40; return;
    case ref::kShift: sc2 = 41; return;
    default: break;
  }
  if (FirstCommand(k, second)) return;
  int32_t row = -1;
  for (int32_t i = 0; i < 7; ++i)
    if (second == kFirstSpecialChords[i]) row = i;
  if (second == 103 || second == 104) row = 6;
  if (row >= 0 && kFirstSpecial[row][k][0] != 0) {
    SelectSilent();
    SendRefs(kFirstSpecial[row][k]);
    return;
  }
  SelectSilent();
  gSendRest();
}

// ----------------------------------------------- Quickword chord typed second
// The second-chord block of Quickword chord k: slots 451 + 30 * k + 1 ... + 30.
void SendSecond(int32_t k) {
  int32_t first = First();
  sc1 = 451 + 30 * k;
  if (first >= 1 && first <= 30) {
    sc2 = first;
    return;
  }
  SelectSilent();
  bool shiftBlock = k == 10;
  switch (first) {
    case ref::kBackslash:
    case ref::kSlash:
      if (shiftBlock) break;
      gSK(101);
      return;
    case 39:
    case 40:
    case 41:
    case ref::kInsert:
    case 102:
    case 103:
    case 104: gSK(24); return;
    default: break;
  }
  gSendRest();
}

// ------------------------------------------------- Page Up and Page Down
// Actions of the Page Up and Page Down pairs, keyed by the first chord.
// A negative number is a virtual key pressed and released directly; a
// positive one a reference sent through gSK.
struct PageCommand {
  int32_t first;
  int32_t actions[3];
  const char* status;  // text for status part 0, or nullptr
};

const PageCommand kPgUpCommands[] = {
    {1, {63}, nullptr},
    {2, {-19}, " Break/Pause Key"},
    {4, {57}, " Del Key pressed "},
    {5, {56}, " Esc pressed "},
    {7, {118}, nullptr},
    {8, {-112}, " Help key pressed "},
    {9, {62, 9, 190}, " Italics ON/OFF "},
    {15, {62, 2, 190}, " Bold ON/OFF "},
    {16, {-44}, " Print Screen "},
    {17, {-88}, nullptr},
};

const PageCommand kPgDnCommands[] = {
    {2, {62, 2, 190}, " Bold ON/OFF "},
    {3, {-88, -8}, nullptr},  // then Scroll Lock on or off
    {5, {53}, " End key pressed "},
    {6, {-88}, " Font selection "},
    {11, {-92}, " Right WinKey"},
    {13, {-93}, " WinKey Menu "},
    {14, {}, nullptr},  // Num Lock on or off
    {19, {-91}, " WinKey Start"},
    {21, {62, 21, 190}, " Underline ON/OFF "},
    {22, {-88}, " TBD key pressed "},
};

template <size_t N>
const PageCommand* FindPageCommand(const PageCommand (&table)[N], int32_t first) {
  for (const PageCommand& c : table)
    if (c.first == first) return &c;
  return nullptr;
}

void RunPageCommand(const PageCommand& c) {
  for (int32_t a : c.actions) {
    if (a == 0) break;
    if (a < 0)
      gPressKey(-a);
    else
      gSK(a);
  }
}

// ------------------------------------------------------------ word deletion
// The + and % of a word (SENDCHAR): with SHIFT and Ctrl armed, Left
// selects the word before the cursor (Right the word after it, once
// SpaceShift is 4), and Delete removes the selection.
void DeleteWord() {
  gSK(ref::kShift);
  gSK(62);
  if (SpaceShift == 0)
    gSK(47);
  else if (SpaceShift == 4)
    gSK(51);
  SpaceShift = 0;
  gSK(ref::kDelete);
  Painting = 0;
}

}  // namespace

// ----------------------------------------------------------- pair functions
void gSendSC_Period() { SendFirst(0); }
void gSendSC_Comma() { SendFirst(1); }
void gSendSC_Exclamation() { SendFirst(2); }
void gSendSC_Question() { SendFirst(3); }
void gSendSC_Hyphen() { SendFirst(4); }
void gSendSC_Apostrophe() { SendFirst(5); }
void gSendSC_UpArrow() { SendFirst(6); }
void gSendSC_DownArrow() { SendFirst(7); }
void gSendSC_BackSpace() { SendFirst(8); }
void gSendSC_Space() { SendFirst(9); }
void gSendSC_Shift() { SendFirst(10); }

void gSendSC_Period2() { SendSecond(0); }
void gSendSC_Comma2() { SendSecond(1); }
void gSendSC_Exclamation2() { SendSecond(2); }
void gSendSC_Question2() { SendSecond(3); }
void gSendSC_Hyphen2() { SendSecond(4); }
void gSendSC_Apostrophe2() { SendSecond(5); }
void gSendSC_UpArrow2() { SendSecond(6); }
void gSendSC_DownArrow2() { SendSecond(7); }
void gSendSC_BackSpace2() { SendSecond(8); }
void gSendSC_Space2() { SendSecond(9); }
void gSendSC_Shift2() { SendSecond(10); }

void gSendSC_WordLeft() {
  SelectSilent();
  switch (Second()) {
    case ref::kSymb: SelectCommand(783); break;
    case ref::kNumbers: SelectCommand(784); break;
    case ref::kShift: SelectCommand(782); break;
    default:
      SpaceShift = 0;
      Space123 = 0;
      gSendRest();
      break;
  }
}

void gSendSC_WordRight() {
  SelectSilent();
  switch (Second()) {
    case ref::kDelete:
      SelectCommand(785);
      SpaceShift = 4;
      break;
    case ref::kSymb:
      SelectCommand(783);
      SpaceShift = 2;
      break;
    case ref::kNumbers:
      SelectCommand(784);
      Space123 = 1;
      break;
    case ref::kShift:
      SelectCommand(782);
      SpaceShift = 1;
      Space123 = 0;
      break;
    default:
      SpaceShift = 0;
      Space123 = 0;
      gSendRest();
      break;
  }
}

void gSendSC_Symb() {
  SelectSilent();
  int32_t second = Second();
  if (second >= 1 && second <= 59) {
    gSYMB = 1;
    int32_t ref = gSetRef(second);
    gSK(ref);
    // The symbols plane stays on for the chords that follow: the key just
    // typed must not end it. Scrolling with Up or Down and leaving with Esc
    // are the plane's own ways out and still end it.
    if (ref != 42 && ref != 43 && ref != 56) gSYMB = 1;
  } else {
    gSendRest();
  }
}

void gSendSC_Symb2() {
  SelectSilent();
  gSendRest();
}

void gSendSC_BackSlash2() {
  SelectSilent();
  switch (First()) {
    case 1:
      gSK(59);
      gSK(118);
      gSK(31);
      break;
    case 13: gSK(239); break;
    case 15: gSK(225); break;
    default: gSendRest(); break;
  }
}

void gSendSC_Slash2() {
  SelectSilent();
  switch (First()) {
    case 3:
      gSK(118);
      gSK(31);
      break;
    case 19: gSK(41); break;
    case 21: gSK(226); break;
    default: gSendRest(); break;
  }
}

void gSendSC_123abc2() {
  SelectSilent();
  int32_t first = First();
  if (first >= 1 && first <= 30)
    gSK(first + 63);
  else
    gSendRest();
}

void gSendSC_PgUp2() {
  SelectSilent();
  const PageCommand* c = FindPageCommand(kPgUpCommands, First());
  if (!c) {
    gSendRest();
    return;
  }
  RunPageCommand(*c);
  if (c->status) NoticeStatusText(0, c->status);
}

void gSendSC_PgDn2() {
  SelectSilent();
  const PageCommand* c = FindPageCommand(kPgDnCommands, First());
  if (!c) {
    gSendRest();
    return;
  }
  RunPageCommand(*c);
  if (c->first == 3) gSK(gScroll == 0 ? ref::kScrollLockOn : ref::kScrollLockOff);
  if (c->first == 14) gSK(gNumLock == 0 ? ref::kNumLockOn : ref::kNumLockOff);
  if (c->status) NoticeStatusText(0, c->status);
}

// ------------------------------------------------------------------ sender
void gSendShortcut() {
  // While a plane, the Esc marker or Alt is armed no word is made; the two
  // chords are typed one by one so that nothing the user typed is lost.
  if (g123abc || gSYMB || gESC || gAlt) {
    gSendRest();
    return;
  }
  void (*pair)() = nullptr;
  switch (First()) {
    case ref::kPeriod: pair = gSendSC_Period; break;
    case ref::kComma: pair = gSendSC_Comma; break;
    case ref::kExclamation: pair = gSendSC_Exclamation; break;
    case ref::kQuestion: pair = gSendSC_Question; break;
    case ref::kHyphen: pair = gSendSC_Hyphen; break;
    case ref::kApostrophe: pair = gSendSC_Apostrophe; break;
    case ref::kUp: pair = gSendSC_UpArrow; break;
    case ref::kDown: pair = gSendSC_DownArrow; break;
    case ref::kBackspace: pair = gSendSC_BackSpace; break;
    case ref::kSpace: pair = gSendSC_Space; break;
    case ref::kShift: pair = gSendSC_Shift; break;
    case ref::kWordLeft: pair = gSendSC_WordLeft; break;
    case ref::kWordRight: pair = gSendSC_WordRight; break;
    case ref::kSymb: pair = gSendSC_Symb; break;
    default: break;
  }
  if (!pair) {
    switch (Second()) {
      case ref::kPeriod: pair = gSendSC_Period2; break;
      case ref::kComma: pair = gSendSC_Comma2; break;
      case ref::kExclamation: pair = gSendSC_Exclamation2; break;
      case ref::kQuestion: pair = gSendSC_Question2; break;
      case ref::kHyphen: pair = gSendSC_Hyphen2; break;
      case ref::kApostrophe: pair = gSendSC_Apostrophe2; break;
      case ref::kUp: pair = gSendSC_UpArrow2; break;
      case ref::kDown: pair = gSendSC_DownArrow2; break;
      case ref::kBackspace: pair = gSendSC_BackSpace2; break;
      case ref::kSpace: pair = gSendSC_Space2; break;
      case ref::kShift: pair = gSendSC_Shift2; break;
      case ref::kBackslash: pair = gSendSC_BackSlash2; break;
      case ref::kSlash: pair = gSendSC_Slash2; break;
      case ref::kPageUp: pair = gSendSC_PgUp2; break;
      case ref::kPageDown: pair = gSendSC_PgDn2; break;
      case ref::kSymb: pair = gSendSC_Symb2; break;
      case ref::kNumbers: pair = gSendSC_123abc2; break;
      default: break;
    }
  }
  if (!pair) {
    gSendRest();
    return;
  }
  pair();
  gSendShortcutSelect();
}

bool QuickwordSlotRefs(int32_t slot, int32_t* first, int32_t* second) {
  if (slot >= 1 && slot <= 451) {
    const int32_t k = (slot - 1) / 41, j = (slot - 1) % 41 + 1;
    *first = kQuickwordChords[k];
    *second = j <= 36 ? j : kQuickwordChords[6 + (j - 37)];
    return true;
  }
  if (slot >= 452 && slot <= kCommandBase) {
    const int32_t k = (slot - 452) / 30, j = (slot - 452) % 30 + 1;
    *first = j;
    *second = kQuickwordChords[k];
    return true;
  }
  return false;
}

void gSendShortcutSelect() {
  int32_t slot = sc1 + sc2;
  if (slot < 0 || slot > 801) slot = 0;  // slot 0 is empty and types nothing
  // A window that chooses pairs (the Quickword editor) takes a rolled pair
  // of the language's slots instead of its word.
  if (sc1 != kCommandBase && slot >= 1 && slot <= kCommandBase && NoticePairRolled(slot)) return;
  const char(*table)[33] = SCen;
  if (sc1 != kCommandBase) {
    switch (Language) {
      case 2: table = SCfi; break;
      case 3: table = SCxx; break;
      case 4: table = SCyy; break;
      default: break;
    }
  }
  std::memcpy(A, table[slot], 32);
  A[32] = 0;
  // The Swedish and German placeholders are meant to be seen as they are;
  // their + would otherwise delete the word before them.
  typePlus =
      sc1 != kCommandBase && (std::strcmp(A, "+swe+ ") == 0 || std::strcmp(A, "+ger+ ") == 0);
  // A word of the language's table, from a pair the user rolled: the hints
  // and a practice lesson count it.
  if (sc1 != kCommandBase) NoticeTypedQuickword(slot);
  SENDSTR(A);
  typePlus = false;
}

void gSendRest() {
  for (int32_t i = 1; i <= 3; ++i) {
    NoticeTypedRef(QuickwordByte[i]);
    gSK(QuickwordByte[i]);
  }
}

// ------------------------------------------------- the characters of a word
void SENDSTR(const char* text) {
  AccentedVovels = AccentedVovelsTEMP;
  AccentedVovelsTEMP = 1;
  int32_t len = static_cast<int32_t>(std::strlen(text));
  for (Nchar = 1; Nchar <= len; ++Nchar) {
    tx_char[0] = text[Nchar - 1];
    tx_char[1] = 0;
    SENDCHAR(tx_char);
  }
  AccentedVovels = AccentedVovelsTEMP;
}

void SENDCHAR(const char* ch) {
  int32_t r = AscToVEXA[static_cast<uint8_t>(ch[0])];
  // clang-format off
  switch (r) {
    case 38:                             // /
      g123abc = 1;
      NoticeStatusText(0, " Mode: 123>Space  ");
      break;
    case 74: gSK(ref::kShift); break;    // # SHIFT
    case 76: gSK(ref::kCtrl); break;     // & Ctrl
    case 80: break;                      // = nothing
    case 82: gSK(ref::kDelete); break;   // * Delete
    case 86: ScrollUp(); break;
    case 90: ScrollDown(); break;
    case 88: gSK(ref::kLeft); break;     // < Left
    case 92: gSK(ref::kRight); break;    // > Right
    case 87:                             // [ o or o-umlaut after an o-umlaut
      gSK(30);
      gSK(AccentedVovels == 0 ? 15 : 30);
      break;
    case 91: gSK(AccentedVovels == 0 ? 1 : 29); break;  // ] a or a-umlaut
    case 94:                             // : AltGr for the next key
      XShifts = 2;
      NoticeStatusText(0, " Shift: AltGr  ");
      break;
    case 95:                             // ; SHIFT and AltGr for the next key
      NoticeStatusText(0, " Shift: SHIFT+AltGr ");
      gShift = 1;
      XShifts = 2;
      break;
    case 98: gSK(ref::kBackspace); break;               // _ Backspace
    case 127:                            // % and +
      if (typePlus && ch[0] == '+')
        gSK(ref::kPlus);
      else
        DeleteWord();
      break;
    default: gSK(r); break;
  }
  // clang-format on
}

void ResetQuickwordState() {
  typePlus = false;
  sc1 = sc2 = 0;
  std::memset(A, 0, sizeof A);
  tx_char[0] = tx_char[1] = 0;
  Nchar = 0;
}
