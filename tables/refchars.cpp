// The character of each reference, from the generated list.
#include "tables/refchars.h"

namespace {

struct RefCharRow {
  int32_t ref;
  uint32_t ch;
  uint8_t kind;
};

constexpr RefCharRow kRows[] = {
#include "tables/refchars.inc"
};

struct RefCharTable {
  uint32_t ch[260] = {};
  uint8_t kind[260] = {};
};

// Indexes the rows by reference; unlisted references stay 0, and a later row for the same
// reference wins.
constexpr RefCharTable Build() {
  RefCharTable t;
  for (const RefCharRow& r : kRows) {
    t.ch[r.ref] = r.ch;
    t.kind[r.ref] = r.kind;
  }
  return t;
}

// Evaluated by the compiler, so a row with a reference outside 0..259 stops the build.
constexpr RefCharTable kTable = Build();

}  // namespace

uint32_t RefCharacter(int32_t ref) { return ref >= 0 && ref < 260 ? kTable.ch[ref] : 0; }

uint8_t RefCharacterKind(int32_t ref) { return ref >= 0 && ref < 260 ? kTable.kind[ref] : 0; }
