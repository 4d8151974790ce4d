// The chord code table: chord value to reference.
#include "tables/tables.h"

int32_t gCharRef[1024];

void SetChordTable() {}
