#include "tools/vexa-sim/scenario.h"

void ScenarioStart() {}
bool ScenarioLine(const std::string&, std::string*) { return true; }
int ScenarioRun(const std::string&, std::string*) { return 0; }
