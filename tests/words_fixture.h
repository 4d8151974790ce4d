// Test fixture for the Quickword tables and the shortcuts files: every test
// runs in a fresh temporary working directory, so that the files the
// program reads and writes there are the test's own.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fixture.h"
#include "platform/sim/sim.h"
#include "shell/shell.h"
#include "tables/tables.h"

class WordsDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work_.Enter("words"));
    dir_ = work_.Path();
    ResetProgram();
  }
  void TearDown() override { work_.Leave(); }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  // The lines of a file written with CR LF line ends, without them. Fails
  // the test on a line end other than CR LF.
  static std::vector<std::string> CrLfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
      size_t lf = bytes.find('\n', start);
      if (lf == std::string::npos) {
        ADD_FAILURE() << "text after the last line end";
        break;
      }
      EXPECT_TRUE(lf > start && bytes[lf - 1] == '\r')
          << "line " << lines.size() + 1 << " not CR LF";
      std::string line = bytes.substr(start, lf - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      EXPECT_EQ(line.find('\r'), std::string::npos) << "stray CR in line " << lines.size() + 1;
      lines.push_back(line);
      start = lf + 1;
    }
    return lines;
  }

  TempWorkDir work_;
  std::filesystem::path dir_;  // the working directory
};

// Every table entry ends with its zero byte within its size.
inline void ExpectEntriesTerminated() {
  for (int i = 0; i <= 801; ++i) {
    EXPECT_EQ(Chrd[i][2], 0) << "label " << i;
    EXPECT_EQ(SCen[i][32], 0) << "en " << i;
    EXPECT_EQ(SCfi[i][32], 0) << "fi " << i;
    EXPECT_EQ(SCxx[i][32], 0) << "xx " << i;
    EXPECT_EQ(SCyy[i][32], 0) << "yy " << i;
  }
}
