// Test fixture for the chord engine and the keystroke output on the
// simulated system: fresh program state, the tables built, chord keys driven
// through the input sources' press and release steps and 10 ms ticks.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "fixture.h"
#include "input/input.h"
#include "output/output.h"
#include "platform/platform.h"
#include "platform/sim/sim.h"
#include "shell/shell.h"
#include "tables/tables.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgram();
    SetTables();
  }

  // Plays a key script. Tokens, separated by blanks:
  //   "AB+"  presses chord keys A and B (in that order, between two ticks)
  //   "AB-"  releases them
  //   "12"   runs 12 ticks
  static void Play(const std::string& script) {
    size_t i = 0;
    while (i < script.size()) {
      while (i < script.size() && script[i] == ' ') ++i;
      size_t j = i;
      while (j < script.size() && script[j] != ' ') ++j;
      if (j == i) break;
      const std::string tok = script.substr(i, j - i);
      i = j;
      if (std::isdigit(static_cast<unsigned char>(tok[0]))) {
        Ticks(std::atoi(tok.c_str()));
        continue;
      }
      const char op = tok.back();
      ASSERT_TRUE(op == '+' || op == '-') << "bad token " << tok;
      for (size_t k = 0; k + 1 < tok.size(); ++k) {
        const int key = tok[k] - 'A';
        ASSERT_TRUE(key >= 0 && key < 6) << "bad key in " << tok;
        if (op == '+')
          gKeyPressStep(key);
        else
          gKeyReleaseStep(key);
      }
    }
  }

  // What the focused application shows on the US layout.
  static std::string Text() { return SimTypedText(SimLayout::US); }

  // The key events of the log ("keybd 0x41 0x00 0"), other lines left out.
  static std::vector<std::string> KeyLines() { return LogLines("keybd "); }

  // Key-event lines written as "d41 u41" (d = press, u = release,
  // x = extended press, y = extended release), for compact expectations.
  static std::string Keys() {
    std::string out;
    for (const auto& l : KeyLines()) {
      // "keybd 0xVV 0xSS F"
      const std::string vk = l.substr(8, 2);
      const int flags = std::atoi(l.c_str() + 16);
      const char kind = flags == 0 ? 'd' : flags == 2 ? 'u' : flags == 1 ? 'x' : 'y';
      if (!out.empty()) out += ' ';
      out += kind;
      out += vk;
    }
    return out;
  }
};
