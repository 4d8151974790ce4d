// What the test fixtures share: the program's start state on a fresh
// simulated system, 10 ms ticks, the log lines of some kinds, a temporary
// working directory of a test's own, and test names made from case names.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/engine.h"
#include "input/input.h"
#include "output/output.h"
#include "platform/platform.h"
#include "platform/sim/sim.h"
#include "platform/sim/sim_internal.h"
#include "shell/shell.h"
#include "tables/tables.h"
#include "tests/internals.h"
#include "tools/vexa-sim/scenario.h"

// A fresh simulated system, and every subsystem of the program in its start
// state.
// The log line of the first-start box (no settings file), with the note
// on the language it may have (as it is logged, "\\n" for a line end).
inline std::string FirstStartBoxLine(const std::string& note = "") {
  return "box \"Running this program first time...\" \"File vexaw.ini for parameters will be "
         "created at exit." +
         note +
         "\\n\\nWhile chord input is on, G and H are the left and right mouse buttons in key set "
         "1 (S D F / J K L). To type g and h with them, choose Keyboard > G and H type g and "
         "h.\\n\\nCtrl+Alt+Space switches chord input off and on, from any program.\"";
}
inline const std::string kFirstStartBoxLine = FirstStartBoxLine();

inline void ResetProgram() {
  SimReset();
  ResetAllState();
}

// The same with the tables built for the start-up layout, as window creation
// leaves them (status part 0 shows the layout; the log is empty).
inline void ResetProgramWithTables() {
  ResetProgram();
  SetTables();
  SetPCkeyboard(PCkeyboard);
  SimClearLog();
}

// The user's PC key events (`message` kWmKeyDown or kWmKeyUp) for the key
// set 1 keys (kKeySet1: F D S / J K L) of chord value `mask` (A = 1 ...
// F = 32), A first.
inline void ChordKeys(uint32_t message, int mask) {
  for (int k = 0; k < 6; ++k)
    if (mask & (1 << k)) SimUserKey(message, kKeySet1[k]);
}

// The user types a key sequence; words: "+name" presses a key, "-name"
// releases it, "name" taps it (names as in scenarios), "U+XXXX" is a Unicode
// character event. After SimReset no hook is installed, so every key
// reaches the application.
inline void PlayKeys(const std::string& keys) {
  std::istringstream in(keys);
  std::string w;
  while (in >> w) {
    if (w.size() > 2 && w[0] == 'U' && w[1] == '+') {
      char32_t ch = static_cast<char32_t>(std::stoul(w.substr(2), nullptr, 16));
      SimDeliverUnicode(ch, false);
      SimDeliverUnicode(ch, true);
      continue;
    }
    char op = w[0];
    std::string name = (op == '+' || op == '-') ? w.substr(1) : w;
    uint32_t vk = 0;
    ASSERT_TRUE(ScenarioParseKey(name, &vk)) << name;
    if (op != '-') SimUserKey(kWmKeyDown, vk);
    if (op != '+') SimUserKey(kWmKeyUp, vk);
  }
}

// `n` ticks of the 10 ms timer (the clock stays where it is).
inline void Ticks(int n) {
  for (int i = 0; i < n; ++i) ShellTick();
}

// The log lines that start with one of the prefixes ("keybd", "status 0",
// "serial open"), in the order they were logged.
inline std::vector<std::string> LogLines(std::initializer_list<std::string> prefixes) {
  std::vector<std::string> out;
  for (size_t i = 0; i < SimLogSize(); ++i) {
    std::string l = SimLogLine(i);
    for (const auto& p : prefixes) {
      if (l.compare(0, p.size(), p) == 0) {
        out.push_back(l);
        break;
      }
    }
  }
  return out;
}
inline std::vector<std::string> LogLines(const std::string& prefix) { return LogLines({prefix}); }
// Every line of the log.
inline std::vector<std::string> LogLines() { return LogLines({std::string()}); }

// How often exactly this line was logged.
inline size_t LogCount(const std::string& line) {
  size_t n = 0;
  for (size_t i = 0; i < SimLogSize(); ++i)
    if (SimLogLine(i) == line) ++n;
  return n;
}
inline bool LogHas(const std::string& line) { return LogCount(line) > 0; }

// A case name as a test name: letters and digits stay, everything else
// becomes '_'.
inline std::string TestName(std::string name) {
  for (auto& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}
// Names the tests of a parameterized suite by the `name` of their case:
// INSTANTIATE_TEST_SUITE_P(Cases, Suite, ValuesIn(kCases), CaseName()).
struct CaseName {
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& info) const {
    return TestName(info.param.name);
  }
};

// A fresh temporary directory that a test works in: Enter() makes it and
// makes it the working directory, Leave() goes back and removes it with all
// it holds (also after the test made it read-only); the destructor leaves
// it if the test did not.
class TempWorkDir {
 public:
  TempWorkDir() = default;
  TempWorkDir(const TempWorkDir&) = delete;
  TempWorkDir& operator=(const TempWorkDir&) = delete;
  ~TempWorkDir() { Leave(); }

  // `name` goes into the folder's name: /tmp/vexa-NAME-XXXXXX.
  bool Enter(const std::string& name) {
    std::error_code ec;
    old_ = std::filesystem::current_path(ec);
    if (ec) return false;
    std::string pattern = "/tmp/vexa-" + name + "-XXXXXX";
    if (!mkdtemp(pattern.data())) return false;
    path_ = pattern;
    std::filesystem::current_path(path_, ec);
    return !ec;
  }
  void Leave() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
    path_.clear();
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path old_;
  std::filesystem::path path_;
};
