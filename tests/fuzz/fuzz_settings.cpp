// Fuzzes the settings reader with arbitrary file contents. Whatever the file
// holds, the settings must come out valid, every text buffer must stay
// ended inside its bounds, and what is written back must read back to the
// very same file.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/engine.h"
#include "input/input.h"
#include "output/output.h"
#include "platform/sim/sim.h"
#include "shell/shell.h"
#include "tests/fuzz/fuzz_checks.h"

namespace {

void CheckValid() {
  Check(Ended(PortNum, sizeof PortNum));
  Check(Ended(pcCommPort, sizeof pcCommPort));
  Check(Ended(tempstring, sizeof tempstring));
  Check(QwertySet != 0);
  Check(PCkeyboard <= 9);
  Check(gWinPosX != 0 && gWinPosY != 0);
  Check(Flag(USmode) && Flag(SimpleMode) && Flag(ComMode) && Flag(QwertyMode) && Flag(TestMode));
  Check(AutoRptDelay == 70 || AutoRptDelay == AutoRptDelayF || AutoRptDelay == AutoRptDelayS);
}

void ReadFresh(const char* text, size_t size) {
  SimReset();
  SimSetRecording(false);
  ResetAllState();
  gReadParamsText(text, size);
  CheckValid();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadFresh(reinterpret_cast<const char*>(data), size);

  static char first[1024];
  static char second[1024];
  size_t n = gFormatParams(first, sizeof first);
  Check(n > 0 && std::strlen(first) == n);

  ReadFresh(first, n);
  size_t m = gFormatParams(second, sizeof second);
  Check(m == n && std::memcmp(first, second, n) == 0);
  return 0;
}
