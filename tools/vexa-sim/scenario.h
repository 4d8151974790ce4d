// The scenario runner behind vexa-sim: starts the program on the simulated
// system in the working directory and runs scenario commands against it.
#pragma once

#include <string>

// Starts the program as window creation does (on the simulated system).
void ScenarioStart();
// Runs one scenario line. Returns false and sets *error for a line that is
// not a valid command.
bool ScenarioLine(const std::string& line, std::string* error);
// Runs a whole scenario text; returns the number of bad lines.
int ScenarioRun(const std::string& text, std::string* errors);
