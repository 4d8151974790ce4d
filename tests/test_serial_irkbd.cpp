// irkbd, the stand-in for the infrared keyboard, played into one end of a
// socat pty pair; the bytes read at the other end, with their arrival
// times, are then fed to the program's serial receiver on the simulated
// system, ticking the 10 ms tick as the time passes.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "fixture.h"
#include "input/input.h"
#include "platform/sim/sim.h"
#include "shell/shell.h"
#include "tables/tables.h"

namespace {

struct Received {
  uint8_t byte;
  long ms;  // arrival time since irkbd was started
};

std::string IrkbdPath() {
  const char* env = std::getenv("VEXA_IRKBD");
  if (env && *env) return env;
  return "./irkbd";
}

bool HaveSocat() { return std::system("command -v socat >/dev/null 2>&1") == 0; }

// A socat pty pair: write to `a`, read from `b`.
struct PtyPair {
  pid_t pid = -1;
  std::string a, b;
};

bool StartPair(PtyPair* pair) {
  int err[2];
  if (pipe(err) != 0) return false;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(err[1], 2);
    close(err[0]);
    close(err[1]);
    execlp("socat", "socat", "-d", "-d", "pty,raw,echo=0", "pty,raw,echo=0", (char*)nullptr);
    _exit(127);
  }
  close(err[1]);
  pair->pid = pid;
  std::string text;
  std::vector<std::string> names;
  auto start = std::chrono::steady_clock::now();
  while (names.size() < 2 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
    pollfd p{err[0], POLLIN, 0};
    if (poll(&p, 1, 200) <= 0) continue;
    char buf[256];
    ssize_t n = read(err[0], buf, sizeof buf);
    if (n <= 0) break;
    text.append(buf, static_cast<size_t>(n));
    names.clear();
    size_t at = 0;
    while ((at = text.find("PTY is ", at)) != std::string::npos) {
      at += 7;
      size_t end = text.find_first_of("\r\n", at);
      if (end == std::string::npos) break;
      names.push_back(text.substr(at, end - at));
    }
  }
  close(err[0]);
  if (names.size() < 2) return false;
  pair->a = names[0];
  pair->b = names[1];
  return true;
}

void StopPair(PtyPair* pair) {
  if (pair->pid > 0) {
    kill(pair->pid, SIGTERM);
    waitpid(pair->pid, nullptr, 0);
    pair->pid = -1;
  }
}

// Runs irkbd with `args` (the device is put first) and collects what the
// other end of the pair receives. Returns irkbd's exit status.
int Play(const PtyPair& pair, const std::vector<std::string>& args, std::vector<Received>* out) {
  int rd = open(pair.b.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
  if (rd < 0) return -1;
  std::string exe = IrkbdPath();
  std::vector<std::string> all = {exe, pair.a};
  all.insert(all.end(), args.begin(), args.end());
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (auto& s : all) argv.push_back(const_cast<char*>(s.c_str()));
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  int status = -1;
  bool exited = false;
  auto lastData = std::chrono::steady_clock::now();
  for (;;) {
    pollfd p{rd, POLLIN, 0};
    if (poll(&p, 1, 20) > 0 && (p.revents & POLLIN)) {
      uint8_t buf[64];
      ssize_t n = read(rd, buf, sizeof buf);
      auto now = std::chrono::steady_clock::now();
      long ms = static_cast<long>(
          std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count());
      for (ssize_t i = 0; i < n; ++i) out->push_back(Received{buf[i], ms});
      if (n > 0) lastData = now;
    }
    if (!exited && waitpid(pid, &status, WNOHANG) == pid) exited = true;
    auto quiet = std::chrono::steady_clock::now() - lastData;
    if (exited && quiet > std::chrono::milliseconds(300)) break;
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(30)) {
      if (!exited) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
      }
      break;
    }
  }
  close(rd);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<int> Bytes(const std::vector<Received>& rx) {
  std::vector<int> out;
  for (const auto& r : rx) out.push_back(r.byte);
  return out;
}

// The program on the simulated system with serial input on COM1; the
// received bytes arrive at its port at their times, one tick per 10 ms.
std::string Replay(const std::vector<Received>& rx) {
  ResetProgram();
  SetTables();
  SetPCkeyboard(PCkeyboard);
  ComMode = 1;
  OpenPort();
  ShellTick();
  long clock = 0;
  for (const auto& r : rx) {
    while (clock + 10 <= r.ms) {
      ShellTick();
      clock += 10;
    }
    SimSerialBytes(&r.byte, 1);
    while (CheckCom() == 2) {
    }
  }
  for (int i = 0; i < 30; ++i) ShellTick();
  return SimTypedText(SimLayout::FIN);
}

class Irkbd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveSocat()) GTEST_SKIP() << "socat is not installed";
    ASSERT_EQ(access(IrkbdPath().c_str(), X_OK), 0) << "irkbd not built at " << IrkbdPath();
    ASSERT_TRUE(StartPair(&pair_)) << "socat gave no pty pair";
  }
  void TearDown() override { StopPair(&pair_); }
  PtyPair pair_;
};

TEST_F(Irkbd, CodesAndMousePacketsGoOutAsGiven) {
  std::vector<Received> rx;
  ASSERT_EQ(
      Play(pair_, {"--baud", "--codes", "1", "0x02", "253", "--mouse", "1", "5", "0", "0"}, &rx),
      0);
  EXPECT_EQ(Bytes(rx), (std::vector<int>{1, 2, 253, 128, 1, 5, 0, 0, 255}));
  Replay(rx);
  EXPECT_NE(SimLogText().find("mouse 0x0003 2 0 0"), std::string::npos) << SimLogText();
}

TEST_F(Irkbd, TextInKeyCodeModeIsTyped) {
  std::vector<Received> rx;
  ASSERT_EQ(Play(pair_, {"--delay", "1", "--text", "Hi, vexa."}, &rx), 0);
  EXPECT_EQ(Bytes(rx), (std::vector<int>{188, 253, 8, 253, 9,  253, 32, 253, 50, 253,
                                         22,  253, 5, 253, 24, 253, 1,  253, 31, 253}));
  EXPECT_EQ(Replay(rx), "Hi, vexa.");
}

TEST_F(Irkbd, ChordsInChordStateModeAreRecognisedWithTheirTiming) {
  std::vector<Received> rx;
  ASSERT_EQ(Play(pair_, {"--chords", "Hello world."}, &rx), 0);
  std::vector<int> bytes = Bytes(rx);
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes[0], 192);
  // h = A+D+E: its keys go down one after another, then all come up.
  std::vector<int> h = {1, 9, 25, 64};
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), h.begin(), h.end()), bytes.end());
  EXPECT_EQ(Replay(rx), "Hello world.");
}

TEST_F(Irkbd, BadCommandLinesAreRefused) {
  std::vector<Received> rx;
  EXPECT_EQ(Play(pair_, {"--text", "5"}, &rx), 2);
  EXPECT_EQ(Play(pair_, {"--codes", "256"}, &rx), 2);
  EXPECT_EQ(Play(pair_, {"--mouse", "1", "2"}, &rx), 2);
  EXPECT_TRUE(rx.empty());
  PtyPair missing = pair_;
  missing.a = "/nonexistent/tty";
  EXPECT_EQ(Play(missing, {"--codes", "1"}, &rx), 1);
}

}  // namespace
