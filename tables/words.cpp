// Quickword tables and the shortcuts files.
#include "tables/tables.h"

char Chrd[802][5];
char SCen[802][33];
char SCfi[802][33];
char SCxx[802][33];
char SCyy[802][33];
int32_t Lc = 2, Le = 32, Lf = 32, Lx = 32, Ly = 32;

void SetWordTables() {}
