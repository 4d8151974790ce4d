/*
 * Refills the chord, keystroke and word tables, none built from another.
 */
#include "tables/tables.h"

void SetTables() {
  SetChordTable();
  SetKeyTables();
  SetWordTables();
}
