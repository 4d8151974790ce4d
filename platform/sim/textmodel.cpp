// Layout models: what the focused application shows for the key events it
// received.
#include "platform/sim/sim.h"
#include "platform/sim/sim_internal.h"

std::string SimTypedText(SimLayout) { return std::string(); }
