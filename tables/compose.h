// Accents on letters, for typing an accent that the layout has no dead key
// for: the accent waits, and the next letter comes out with it.
#pragma once

#include <cstdint>

// The letter that `accent` (a spacing accent such as U+00B4 ´ or U+02C7 ˇ)
// makes of `base` (a letter a-z or A-Z): é from ´ and e. 0 when the two make
// no letter.
uint32_t ComposeAccent(uint32_t accent, uint32_t base);
