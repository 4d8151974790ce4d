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

#include "fixture.h"
#include "platform/sim/sim.h"
#include "shell/shell.h"

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work_.Enter("shell"));
    dir_ = work_.Path().string();
    ResetProgram();
  }
  void TearDown() override {
    LiftFileSizeLimit();
    work_.Leave();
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

  TempWorkDir work_;
  std::string dir_;  // the working directory
  struct rlimit sizeLimit_ {};
  sighandler_t sizeSignal_ = SIG_DFL;
  bool sizeLimited_ = false;
};
