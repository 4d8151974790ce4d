// Character tables: chord codes, keystrokes by PC keyboard layout, and the
// Quickword tables with their files.
#pragma once

#include <cstdint>

extern int32_t gCharRef[1024];

extern int32_t iChar[260];
extern int32_t iShifts[260];
extern int32_t iCharUS[260];
extern int32_t iShiftsUS[260];
extern uint8_t AscToVEXA[256];

extern char Chrd[802][5];
extern char SCen[802][33];
extern char SCfi[802][33];
extern char SCxx[802][33];
extern char SCyy[802][33];
extern int32_t Lc, Le, Lf, Lx, Ly;

// Builds every table, reads "vexa-shortcuts.usr" and writes
// "vexa-shortcuts.dat" in the working directory.
void SetTables();
void SetChordTable();
void SetKeyTables();
// Built-in words, user file, placeholders and the output file.
void SetWordTables();
