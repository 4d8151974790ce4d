#include "tools/vexa-sim/scenario.h"

int main() { return 0; }
