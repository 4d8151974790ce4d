// Fixture of the shell tests: a fresh simulated system, the program in its
// start state, and an empty working directory of its own (the settings file
// and the shortcuts files live in the working directory).
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sim/sim.h"
#include "shell/shell.h"

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    oldDir_ = cwd;
    char pattern[] = "/tmp/vexa-shell-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    SimReset();
    ResetAllState();
  }
  void TearDown() override {
    LiftFileSizeLimit();
    ASSERT_EQ(chdir(oldDir_.c_str()), 0);
    std::string cmd = "rm -rf '" + dir_ + "'";
    (void)std::system(cmd.c_str());
  }

  static void WriteFile(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }
  static std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static bool Exists(const std::string& name) { return access(name.c_str(), F_OK) == 0; }

  // The lines of the log that start with one of the prefixes.
  static std::vector<std::string> LogLines(const std::vector<std::string>& prefixes) {
    std::vector<std::string> out;
    for (size_t i = 0; i < SimLogSize(); ++i) {
      std::string l = SimLogLine(i);
      for (const auto& p : prefixes)
        if (l.rfind(p, 0) == 0) {
          out.push_back(l);
          break;
        }
    }
    return out;
  }
  static bool LogHas(const std::string& line) { return LogCount(line) > 0; }
  static size_t LogCount(const std::string& line) {
    size_t n = 0;
    for (size_t i = 0; i < SimLogSize(); ++i)
      if (SimLogLine(i) == line) ++n;
    return n;
  }

  // Files may grow to `bytes` only: every write past that fails as on a
  // full disk. Lifted by LiftFileSizeLimit, at the latest when the test ends.
  void LimitFileSize(rlim_t bytes) {
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &sizeLimit_), 0);
    struct rlimit small = sizeLimit_;
    small.rlim_cur = bytes;
    sizeSignal_ = signal(SIGXFSZ, SIG_IGN);
    sizeLimited_ = true;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  }
  void LiftFileSizeLimit() {
    if (!sizeLimited_) return;
    setrlimit(RLIMIT_FSIZE, &sizeLimit_);
    signal(SIGXFSZ, sizeSignal_);
    sizeLimited_ = false;
  }

  std::string oldDir_;
  std::string dir_;
  struct rlimit sizeLimit_ {};
  sighandler_t sizeSignal_ = SIG_DFL;
  bool sizeLimited_ = false;
};
