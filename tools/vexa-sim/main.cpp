// vexa-sim: runs a scenario against the program on the simulated system and
// prints the event log (or the kinds of line --log names), or the text the
// injected keys type on a layout (--text=us, --text=fin, ...). See
// docs/simulator.md.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/sim/sim.h"
#include "tools/vexa-sim/scenario.h"

namespace {

const char kUsage[] =
    "usage: vexa-sim [--text=us|--text=fin|--text=de|--text=fr|--text=fi|--text=us-xkb]\n"
    "                [--system-layout=NAME] [--log=KIND,...] [scenario-file]\n";

int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool text = false;
  SimLayout layout = SimLayout::US;
  const char* file = nullptr;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (std::strncmp(a, "--text=", 7) == 0 && SimLayoutFromName(a + 7, &layout)) {
      text = true;
    } else if (std::strncmp(a, "--system-layout=", 16) == 0) {
      SimLayout system = SimLayout::US;
      if (!SimLayoutFromName(a + 16, &system)) {
        std::fprintf(stderr, "vexa-sim: unknown layout %s\n", a + 16);
        return Usage();
      }
      ScenarioSetSystemLayout(system);
    } else if (std::strncmp(a, "--log=", 6) == 0) {
      if (!ScenarioSetLogFilter(a + 6)) {
        std::fprintf(stderr, "vexa-sim: unknown log line kind in %s\n", a);
        return Usage();
      }
    } else if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
      std::fputs(kUsage, stdout);  // asked for: the answer goes to standard output
      return 0;
    } else if (a[0] == '-' && a[1] != '\0') {
      std::fprintf(stderr, "vexa-sim: unknown option %s\n", a);
      return Usage();
    } else if (file) {
      return Usage();
    } else {
      file = a;
    }
  }

  std::stringstream input;
  if (file && std::strcmp(file, "-") != 0) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "vexa-sim: cannot read %s\n", file);
      return 2;
    }
    input << in.rdbuf();
  } else {
    input << std::cin.rdbuf();
  }

  if (text) ScenarioSetTextLayout(layout);
  std::string errors;
  int bad = ScenarioRun(input.str(), &errors);
  if (!errors.empty()) std::fputs(errors.c_str(), stderr);

  std::string out = text ? SimTypedText(layout) + "\n" : ScenarioLogText();
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
  if (bad) return 2;
  if (ScenarioExpectFailures()) return 1;
  return 0;
}
