// irkbd: plays an infrared VEXA chord keyboard into a serial device.
//
// Writes the byte stream the keyboard's receiver would deliver to a serial
// device path (a tty, or one end of a pty pair made with socat), so that the
// program can be driven without the hardware. POSIX only; see docs/irkbd.md.
//
//   irkbd [--baud] [--delay MS] [--hold MS] [--gap MS] [--stagger MS] DEVICE ACTION...
//
// Actions, carried out in the order given:
//   --codes B...          key-code bytes as they are (decimal or 0x hex)
//   --text "hello world"  key-code mode: each character's chord code, then 253
//   --chords "hello"      chord-state mode: 192, then key-state reports with
//                         press, hold and release timing for each character
//   --mouse F X Y W       one pointing-device packet: 128 F X Y W 255
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Chord keys as key-state bits.
constexpr int A = 1, B = 2, C = 4, D = 8, E = 16, F = 32;

constexpr unsigned char kAllKeysUp = 253;
constexpr unsigned char kChordStateMode = 192;
constexpr unsigned char kNoKeys = 64;  // a state byte with no key down (bit 6 is ignored)
constexpr unsigned char kShiftCode = 188;
constexpr int kShiftChord = B + E;

struct Options {
  bool baud = false;
  int delayMs = 5;     // pause after every byte of --codes, --text, --mouse
  int holdMs = 120;    // how long a chord is held in --chords
  int gapMs = 80;      // pause between two chords in --chords
  int staggerMs = 10;  // the keys of a chord go down this far apart
};

struct Action {
  enum Kind { Codes, Text, Chords, Mouse } kind;
  std::vector<unsigned char> bytes;
  std::string text;
};

void Usage() {
  std::fprintf(
      stderr,
      "usage: irkbd [--baud] [--delay MS] [--hold MS] [--gap MS] [--stagger MS] DEVICE ACTION...\n"
      "actions: --codes B... | --text STRING | --chords STRING | --mouse FLAGS X Y WHEEL\n");
}

void SleepMs(int ms) {
  if (ms <= 0) return;
  timespec ts{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

bool ParseByte(const char* s, unsigned char* out) {
  if (!s || !*s) return false;
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(s, &end, 0);
  if (errno != 0 || *end != '\0' || v < 0 || v > 255) return false;
  *out = static_cast<unsigned char>(v);
  return true;
}

bool ParseMs(const char* s, int* out) {
  if (!s) return false;
  char* end = nullptr;
  long v = std::strtol(s, &end, 10);
  if (*end != '\0' || v < 0 || v > 60000) return false;
  *out = static_cast<int>(v);
  return true;
}

// The chord reference code the keyboard sends in key-code mode.
int CodeOf(char c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 1;
  if (c == ' ') return 50;
  if (c == '.') return 31;
  if (c == ',') return 32;
  return 0;
}

// The keys of each character's chord.
int ChordOf(char c) {
  static const int letters[26] = {
      A,     B,         C,         D,         E, F,  // a-f
      D + E, A + D + E, B + D + E, C + D + E,        // g-j
      E + F, A + E + F, B + E + F, C + E + F,        // k-n
      A + B, A + B + D, A + B + E, A + B + F,        // o-r
      B + C, B + C + D, B + C + E, B + C + F,        // s-v
      D + F, A + D + F, B + D + F, C + D + F,        // w-z
  };
  if (c >= 'a' && c <= 'z') return letters[c - 'a'];
  if (c == ' ') return D + E + F;
  if (c == '.') return B + F;
  if (c == ',') return C + E;
  return 0;
}

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
char Lower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

bool CheckText(const std::string& text) {
  for (char c : text) {
    if (CodeOf(Lower(c)) == 0) {
      std::fprintf(stderr, "irkbd: cannot type '%c' (letters, space, '.' and ',' only)\n", c);
      return false;
    }
  }
  return true;
}

int portFd = -1;
bool portIsTty = false;

bool WriteByte(unsigned char b) {
  for (;;) {
    ssize_t n = write(portFd, &b, 1);
    if (n == 1) break;
    if (n < 0 && errno == EINTR) continue;
    std::fprintf(stderr, "irkbd: write failed: %s\n", std::strerror(errno));
    return false;
  }
  if (portIsTty) tcdrain(portFd);
  return true;
}

bool WritePaced(unsigned char b, const Options& o) {
  if (!WriteByte(b)) return false;
  SleepMs(o.delayMs);
  return true;
}

bool PlayCodes(const std::vector<unsigned char>& bytes, const Options& o) {
  for (unsigned char b : bytes)
    if (!WritePaced(b, o)) return false;
  return true;
}

bool PlayText(const std::string& text, const Options& o) {
  for (char c : text) {
    if (IsUpper(c)) {
      if (!WritePaced(kShiftCode, o) || !WritePaced(kAllKeysUp, o)) return false;
    }
    if (!WritePaced(static_cast<unsigned char>(CodeOf(Lower(c))), o)) return false;
    if (!WritePaced(kAllKeysUp, o)) return false;
  }
  return true;
}

// One chord as the keyboard reports it: its keys go down one after another,
// are held, and all come up together.
bool PlayChord(int keys, const Options& o) {
  int state = 0;
  for (int bit = 1; bit <= F; bit <<= 1) {
    if (!(keys & bit)) continue;
    if (state != 0) SleepMs(o.staggerMs);
    state |= bit;
    if (!WriteByte(static_cast<unsigned char>(state))) return false;
  }
  SleepMs(o.holdMs);
  if (!WriteByte(kNoKeys)) return false;
  SleepMs(o.gapMs);
  return true;
}

bool PlayChords(const std::string& text, const Options& o) {
  if (!WriteByte(kChordStateMode)) return false;
  SleepMs(o.gapMs);
  for (char c : text) {
    if (IsUpper(c) && !PlayChord(kShiftChord, o)) return false;
    if (!PlayChord(ChordOf(Lower(c)), o)) return false;
  }
  return true;
}

bool SetLine(int fd) {
  termios t{};
  if (tcgetattr(fd, &t) != 0) {
    std::fprintf(stderr, "irkbd: not a terminal device: %s\n", std::strerror(errno));
    return false;
  }
  cfmakeraw(&t);
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
  t.c_cflag |= CS8 | CLOCAL | CREAD;
  t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  cfsetispeed(&t, B9600);
  cfsetospeed(&t, B9600);
  if (tcsetattr(fd, TCSANOW, &t) != 0) {
    std::fprintf(stderr, "irkbd: cannot set 9600 8N1: %s\n", std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  std::vector<Action> actions;
  const char* device = nullptr;

  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto need = [&](int n) {
      if (i + n >= argc) {
        std::fprintf(stderr, "irkbd: %s needs %d argument(s)\n", a.c_str(), n);
        std::exit(2);
      }
    };
    if (a == "--baud") {
      o.baud = true;
    } else if (a == "--delay" || a == "--hold" || a == "--gap" || a == "--stagger") {
      need(1);
      int* target = a == "--delay"  ? &o.delayMs
                    : a == "--hold" ? &o.holdMs
                    : a == "--gap"  ? &o.gapMs
                                    : &o.staggerMs;
      if (!ParseMs(argv[++i], target)) {
        std::fprintf(stderr, "irkbd: bad time for %s: %s\n", a.c_str(), argv[i]);
        return 2;
      }
    } else if (a == "--codes") {
      Action act{Action::Codes, {}, {}};
      while (i + 1 < argc && std::strncmp(argv[i + 1], "--", 2) != 0) {
        unsigned char b;
        if (!ParseByte(argv[++i], &b)) {
          std::fprintf(stderr, "irkbd: not a byte: %s\n", argv[i]);
          return 2;
        }
        act.bytes.push_back(b);
      }
      actions.push_back(act);
    } else if (a == "--text" || a == "--chords") {
      need(1);
      Action act{a == "--text" ? Action::Text : Action::Chords, {}, argv[++i]};
      if (!CheckText(act.text)) return 2;
      actions.push_back(act);
    } else if (a == "--mouse") {
      need(4);
      Action act{Action::Mouse, {128}, {}};
      for (int k = 0; k < 4; ++k) {
        unsigned char b;
        if (!ParseByte(argv[++i], &b)) {
          std::fprintf(stderr, "irkbd: not a byte: %s\n", argv[i]);
          return 2;
        }
        act.bytes.push_back(b);
      }
      act.bytes.push_back(255);
      actions.push_back(act);
    } else if (a == "-h" || a == "--help") {
      Usage();
      return 0;
    } else if (a.rfind("--", 0) == 0 || device) {
      std::fprintf(stderr, "irkbd: unexpected argument: %s\n", a.c_str());
      Usage();
      return 2;
    } else {
      device = argv[i];
    }
  }
  if (!device || actions.empty()) {
    Usage();
    return 2;
  }

  portFd = open(device, O_WRONLY | O_NOCTTY);
  if (portFd < 0) {
    std::fprintf(stderr, "irkbd: cannot open %s: %s\n", device, std::strerror(errno));
    return 1;
  }
  portIsTty = isatty(portFd) != 0;
  if (o.baud && !SetLine(portFd)) {
    close(portFd);
    return 1;
  }

  bool ok = true;
  for (const Action& act : actions) {
    switch (act.kind) {
      case Action::Codes:
      case Action::Mouse: ok = PlayCodes(act.bytes, o); break;
      case Action::Text: ok = PlayText(act.text, o); break;
      case Action::Chords: ok = PlayChords(act.text, o); break;
    }
    if (!ok) break;
  }
  close(portFd);
  return ok ? 0 : 1;
}
