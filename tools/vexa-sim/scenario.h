// The scenario runner behind vexa-sim: starts the program on the simulated
// system in the working directory and runs scenario commands against it.
// The command language is described in docs/simulator.md.
#pragma once

#include <cstdint>
#include <string>

#include "platform/sim/sim.h"

// Starts the program as window creation does (on the simulated system):
// SimReset(), ResetAllState(), then the window creation ShellCreate(), then
// the first pass of the main loop.
void ScenarioStart();
// Runs one scenario line. Returns false and sets *error for a line that is
// not a valid command. A line before ScenarioStart() that is not a start-up
// line (fault, devices) starts the program first. A run of expect-log
// lines is checked when the next other command comes, or at the end of
// ScenarioRun.
bool ScenarioLine(const std::string& line, std::string* error);
// Runs a whole scenario text: the leading fault and devices lines, start-up,
// then every other line. Returns the number of bad lines; *errors receives
// one "line N: ..." message per bad line and per failed expectation.
int ScenarioRun(const std::string& text, std::string* errors);
// Failed expectations (expect-status, expect-text, expect-log) since the
// last ScenarioStart/ScenarioRun.
int ScenarioExpectFailures();
// Whether the program is running: started, window created, Done not set.
bool ScenarioProgramRunning();

// The simulated system's keyboard layout for every run from now on: the
// layout at start and that of the focused window (--system-layout). A
// system-layout line of a scenario overrides it.
void ScenarioSetSystemLayout(SimLayout layout);

// The layout of the text that expect-text checks (the layout of --text);
// US unless set.
void ScenarioSetTextLayout(SimLayout layout);
// The kinds of log line, named by their first word and separated by commas
// ("keybd,mouse,status"), that the printed log and expect-log show from now
// on; "all" for every line, the default. False, and nothing changed, for an
// unknown kind.
bool ScenarioSetLogFilter(const std::string& kinds);
// The event log as the filter shows it, each line ending in '\n'.
std::string ScenarioLogText();

// Parsing helpers, shared with the tests.
// A virtual key as a scenario names it: a key name, a single letter or
// digit, or a number (decimal of two or more digits, or 0x hex), 0..255.
bool ScenarioParseKey(const std::string& word, uint32_t* vk);
// A number: decimal, or hex with 0x; at most `max`.
bool ScenarioParseNumber(const std::string& word, uint32_t max, uint32_t* value);
