// Keystroke tables for the FIN/SWE and US/UK PC keyboard layouts, and the
// character-to-reference table of the stored words.
#include "tables/tables.h"

int32_t iChar[260];
int32_t iShifts[260];
int32_t iCharUS[260];
int32_t iShiftsUS[260];
uint8_t AscToVEXA[256];

void SetKeyTables() {}
