// The scenario runner: one command per line, run against the program on the
// simulated system.
#include "tools/vexa-sim/scenario.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "input/input.h"
#include "output/output.h"
#include "platform/platform.h"
#include "platform/sim/sim.h"
#include "platform/vkeys.h"
#include "shell/desktop.h"
#include "shell/shell.h"

namespace {

// CreateWindowNow sets this before ShellStart gives its result, so a start-up whose window
// creation failed still counts as done and later lines do not start the program again.
bool programStarted = false;  // start-up has run
// Whether --log names a desktop kind, or the file kind: the simulated system
// then logs them.
bool logDesktop = false;
bool logFiles = false;
bool windowCreated = false;  // window creation succeeded (the window exists)
// Kept apart from the count of bad lines that ScenarioRun returns: main ends with 2 for a bad line
// and with 1 when just expectations failed.
int expectFailures = 0;

// The scenario line being run (0 outside ScenarioRun), and the failed
// expectations' messages not yet handed to ScenarioRun's caller.
int currentLine = 0;
// ScenarioRun empties this after each line, which keeps the messages in line order among the
// errors it adds itself.
std::string expectReport;

// expect-log compares the log from `logMark` on (lines before it were
// checked or cleared); markLine is the scenario line that set the mark.
size_t logMark = 0;
// Zero stands for the start of the log, and CloseLogRun words its report accordingly.
int markLine = 0;

// A run of expect-log lines (comments and blank lines may stand between
// them) is one expectation: the lines they give, from the first line of the
// run, checked when the run ends.
struct ExpectLogRun {
  // A flag of its own, since a run may be open with no lines: a bare expect-log states that
  // nothing shown has been logged since the mark.
  bool open = false;
  // A failed run is reported under this line, though the mismatch is found later, when the next
  // command closes the run.
  int firstLine = 0;
  // Becomes markLine when the run closes, so the next report can say from where the log was
  // compared.
  int lastLine = 0;
  std::vector<std::string> lines;
};
ExpectLogRun logRun;

// The cast to unsigned char matters: std::tolower is undefined for negative values, which the
// bytes of UTF-8 text can be where char is signed.
std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The line without its comment: '#' outside double quotes starts one.
std::string StripComment(const std::string& line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    // Inside quotes a backslash takes the next character with it, so in "a\"#b" the inner quote
    // does not end the text and the '#' stays. SplitWords reads escapes the same way, and the two
    // have to agree on where a quoted text ends.
    if (quoted && c == '\\') {
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == '#' && !quoted) {
      return line.substr(0, i);
    }
  }
  return line;
}

// Splits into words at blanks; a double-quoted word may hold blanks and the
// escapes \" \\ \n. Quoted words are returned with a leading '"' marker.
bool SplitWords(const std::string& line, std::vector<std::string>* words, std::string* error) {
  size_t i = 0;
  while (i < line.size()) {
    unsigned char c = static_cast<unsigned char>(line[i]);
    if (std::isspace(c)) {
      ++i;
      continue;
    }
    if (c == '"') {
      // The marker lets commands tell "none" in quotes from the bare word none, and makes an empty
      // quoted text a word of one character instead of an empty one. Commands that use the text
      // drop it with substr(1).
      std::string w = "\"";
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        // A backslash at the very end of the line has nothing to escape and is taken as text; the
        // closing quote is then absent and the line is refused below.
        if (d == '\\' && i < line.size()) {
          char e = line[i++];
          w += e == 'n' ? '\n' : e;
        } else {
          w += d;
        }
      }
      if (!closed) {
        *error = "unterminated quoted text";
        return false;
      }
      words->push_back(w);
      // No blank is needed after the closing quote: "a"b gives two words, the quoted a and the
      // bare b.
      continue;
    }
    // A bare word runs to the next blank, and a quote in the middle of it has no special meaning
    // here.
    size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    words->push_back(line.substr(start, i - start));
  }
  return true;
}

// Names in the table must be in lower case and without '_', since ScenarioParseKey lowers the word
// and drops underscores before it compares for equality. Several names may share one code.
struct KeyNameEntry {
  const char* name;
  uint8_t vk;
};

// Key names of the scenario language (compared without regard to case).
// clang-format off
const KeyNameEntry kKeyNames[] = {
    {"backspace", 0x08}, {"back", 0x08}, {"bs", 0x08},
    {"tab", 0x09}, {"clear", 0x0C}, {"enter", 0x0D}, {"return", 0x0D},
    {"shift", 0x10}, {"ctrl", 0x11}, {"control", 0x11}, {"alt", 0x12}, {"menu", 0x12},
    {"pause", 0x13}, {"capslock", 0x14}, {"capital", 0x14}, {"caps", 0x14},
    {"esc", 0x1B}, {"escape", 0x1B}, {"space", 0x20},
    {"pgup", 0x21}, {"pageup", 0x21}, {"prior", 0x21},
    {"pgdn", 0x22}, {"pagedown", 0x22}, {"next", 0x22},
    {"end", 0x23}, {"home", 0x24}, {"left", 0x25}, {"up", 0x26}, {"right", 0x27}, {"down", 0x28},
    {"prtsc", 0x2C}, {"printscreen", 0x2C}, {"snapshot", 0x2C},
    {"insert", 0x2D}, {"ins", 0x2D}, {"delete", 0x2E}, {"del", 0x2E},
    {"lwin", 0x5B}, {"win", 0x5B}, {"rwin", 0x5C}, {"apps", 0x5D},
    {"multiply", 0x6A}, {"add", 0x6B}, {"separator", 0x6C}, {"subtract", 0x6D},
    {"decimal", 0x6E}, {"divide", 0x6F},
    {"numlock", 0x90}, {"scrolllock", 0x91}, {"scroll", 0x91},
    {"lshift", 0xA0}, {"rshift", 0xA1}, {"lctrl", 0xA2}, {"lcontrol", 0xA2},
    {"rctrl", 0xA3}, {"rcontrol", 0xA3}, {"lalt", 0xA4}, {"lmenu", 0xA4},
    {"ralt", 0xA5}, {"rmenu", 0xA5}, {"altgr", 0xA5},
    {"volumemute", 0xAD}, {"mute", 0xAD}, {"volumedown", 0xAE}, {"voldown", 0xAE},
    {"volumeup", 0xAF}, {"volup", 0xAF}, {"medianext", 0xB0}, {"nexttrack", 0xB0},
    {"mediaprev", 0xB1}, {"prevtrack", 0xB1}, {"mediastop", 0xB2},
    {"mediaplaypause", 0xB3}, {"playpause", 0xB3},
    {"oem1", 0xBA}, {"oemplus", 0xBB}, {"oemcomma", 0xBC}, {"oemminus", 0xBD},
    {"oemperiod", 0xBE}, {"oem2", 0xBF}, {"oem3", 0xC0}, {"oem4", 0xDB},
    {"oem5", 0xDC}, {"oem6", 0xDD}, {"oem7", 0xDE}, {"oem102", 0xE2},
    {"nokey", kVkNoKey},
    // Further names: the key names of the tokens, the rest of the system's
    // own virtual-key names, and spellings a scenario author is likely to use.
    {"cancel", 0x03}, {"select", 0x29}, {"print", 0x2A}, {"execute", 0x2B}, {"help", 0x2F},
    {"sleep", 0x5F}, {"spacebar", 0x20}, {"pgdown", 0x22}, {"prtscr", 0x2C}, {"prtscn", 0x2C},
    {"application", 0x5D}, {"contextmenu", 0x5D},
    {"leftshift", 0xA0}, {"rightshift", 0xA1}, {"shiftl", 0xA0}, {"shiftr", 0xA1},
    {"leftctrl", 0xA2}, {"rightctrl", 0xA3}, {"leftcontrol", 0xA2}, {"rightcontrol", 0xA3},
    {"controll", 0xA2}, {"controlr", 0xA3},
    {"leftalt", 0xA4}, {"rightalt", 0xA5}, {"altl", 0xA4}, {"altr", 0xA5},
    {"leftwin", 0x5B}, {"rightwin", 0x5C},
    {"browserback", 0xA6}, {"browserforward", 0xA7}, {"browserrefresh", 0xA8},
    {"browserstop", 0xA9}, {"browsersearch", 0xAA}, {"browserfavorites", 0xAB},
    {"browserhome", 0xAC},
    {"medianexttrack", 0xB0}, {"mediaprevtrack", 0xB1}, {"stop", 0xB2},
    {"mail", 0xB4}, {"launchmail", 0xB4}, {"mediaselect", 0xB5}, {"launchmediaselect", 0xB5},
    {"app1", 0xB6}, {"launchapp1", 0xB6}, {"app2", 0xB7}, {"launchapp2", 0xB7},
    {"oem8", 0xDF}, {"oemclear", 0xFE},
};
// clang-format on

// Single punctuation characters that name the same key on the US and on the
// Finnish/Swedish layout.
bool PunctuationKey(char c, uint32_t* vk) {
  // Other characters leave *vk untouched and return false, so a word such as "+" ends up as an
  // unknown key.
  switch (c) {
    case ',': *vk = 0xBC; return true;
    case '-': *vk = 0xBD; return true;
    case '.': *vk = 0xBE; return true;
    default: return false;
  }
}

// Window parts that the fault command can make fail, by scenario name.
bool FaultWindowPart(const std::string& name, std::string* part) {
  // The names are handed to SimFailCreate just as written here, in lower case, as ApplyFault
  // lowers the word first. A part missing from this list is reported as an unknown fault.
  if (name == "smalledit" || name == "largeedit" || name == "statusbar" || name == "toolbar" ||
      name == "tray" || name == "lookup" || name == "practice" || name == "hint" ||
      name == "speed" || name == "words" || name == "keys" || name == "programs") {
    *part = name;
    return true;
  }
  return false;
}

// ScenarioLine starts the program before the first command that is not in this list, so these can
// set up the system that ShellStart will meet. For example, "fault hook on" as the first line is
// in force during start-up. They are accepted after start-up as well.
bool IsStartupCommand(const std::string& cmd) {
  return cmd == "fault" || cmd == "devices" || cmd == "system-layout" || cmd == "user-language" ||
         cmd == "another-instance" || cmd == "screens" || cmd == "command-line";
}

// A screen as WIDTHxHEIGHT+X+Y, with @DPI (96 without): its work area.
bool ParseScreen(const std::string& word, PlatScreen* s) {
  int w, h, x, y, d = 96;
  char sx, sy;
  int used = 0;
  // The signs are read as characters of their own, so 1920x1040-1920+0 gives sx '-' and x 1920,
  // turned into -1920 below. %n is not counted in the result of sscanf, hence six for a full
  // match; it leaves in `used` where an optional @DPI begins.
  if (std::sscanf(word.c_str(), "%dx%d%c%d%c%d%n", &w, &h, &sx, &x, &sy, &y, &used) != 6)
    return false;
  if ((sx != '+' && sx != '-') || (sy != '+' && sy != '-')) return false;
  if (sx == '-') x = -x;
  if (sy == '-') y = -y;
  const std::string rest = word.substr(static_cast<size_t>(used));
  if (!rest.empty() && (rest[0] != '@' || std::sscanf(rest.c_str() + 1, "%d", &d) != 1))
    return false;
  // The size must be positive and the DPI between 48 and 960, the range the dpi command takes too.
  // *s is written after this check, so a refused word leaves it as it was.
  if (w <= 0 || h <= 0 || d < 48 || d > 960) return false;
  s->work = PlatRect{x, y, w, h};
  s->dpi = d;
  return true;
}

// The system layout given on the command line, for every run.
SimLayout systemLayout = SimLayout::FIN;

// Runs the main loop for as long as it has work without the next message.
// While serial input is selected the real loop polls the port between any
// two messages, so it does here too: at least one pass, then one pass per
// waiting byte until a pass reads nothing. A port that went away is noticed
// in such a pass even when no byte waits. (The scenario's lines are the
// messages; the simulated system never has one waiting.)
void RunMainLoop() {
  // Commands can call this without asking first: before start-up, after a failed window creation
  // and once Done is set it does nothing.
  if (!ScenarioProgramRunning()) return;
  // the learning windows' messages: what their edit boxes took, Enter, Esc
  SimPumpMessages();
  // Bounds the loop by the bytes waiting at this moment. With 3 bytes there are at most 4 passes,
  // with none there is one, so a pass that keeps reporting work cannot hold the scenario here.
  size_t guard = SimSerialPending() + 1;
  while (ComMode && !Done && guard-- > 0) {
    if (ShellLoopPass() == 0) break;
  }
  // Asked again because a pass may have ended the program.
  if (ScenarioProgramRunning()) SimPumpMessages();
}

// Makes runs independent of one another. What was chosen on the command line is kept in this
// file's variables and put into the simulated system again after SimReset, so the order matters.
// logKinds and textLayout are left alone, as they hold for later runs too.
void ResetRunner() {
  SimReset();
  SimLogDesktop(logDesktop);
  SimLogFiles(logFiles);
  // Both are set: the layout the program finds at start and the layout of the focused window,
  // which a later system-layout command may change alone.
  SimSetStartLayout(systemLayout);
  SimSetFocusedLayout(systemLayout);
  ResetAllState();
  programStarted = false;
  windowCreated = false;
  expectFailures = 0;
  expectReport.clear();
  logMark = 0;
  markLine = 0;
  logRun = ExpectLogRun();
}

// Start-up and the start of the main loop, as WinMain runs them.
void CreateWindowNow() {
  // Set first, whatever ShellStart returns. If the window cannot be created, windowCreated stays
  // false, ScenarioProgramRunning answers no, and the remaining lines are still checked for their
  // syntax.
  programStarted = true;
  windowCreated = ShellStart();
  if (windowCreated) RunMainLoop();
}

// Returns false so that a command can report and leave in one statement. The message goes without
// a line number, which ScenarioRun adds; a caller that wants no text may pass null.
bool Fail(std::string* error, const std::string& text) {
  if (error) *error = text;
  return false;
}

// Turns the words after the command into key numbers, A to F as 0 to 5, in the order written.
// "press AB C+D" gives 0, 1, 2, 3: letters may stand together, apart or joined by '+'. On an error
// `keys` may hold the letters read so far, and the caller drops them.
bool ParseChordKeys(const std::vector<std::string>& words, std::vector<int32_t>* keys,
                    std::string* error) {
  if (words.size() < 2) return Fail(error, "no chord keys given");
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string& w = words[i];
    bool any = false;
    for (char c : w) {
      if (c == '+') continue;
      char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (u < 'A' || u > 'F') return Fail(error, "not a chord key (A-F): " + w);
      keys->push_back(u - 'A');
      any = true;
    }
    // Catches a word made of nothing but '+', which the loop above passes over without finding a
    // letter.
    if (!any) return Fail(error, "not a chord key (A-F): " + w);
  }
  return true;
}

// The limit of 0x7FFFFFFF applies to the digits without their sign, so the negation cannot
// overflow; the price is that -2147483648 is refused. Hexadecimal works with a sign too: -0x10 is
// -16. A lone "-" or a second sign fails in ScenarioParseNumber.
bool ParseSigned(const std::string& w, int32_t* value) {
  bool neg = !w.empty() && w[0] == '-';
  uint32_t v = 0;
  if (!ScenarioParseNumber(neg ? w.substr(1) : w, 0x7FFFFFFFu, &v)) return false;
  *value = neg ? -static_cast<int32_t>(v) : static_cast<int32_t>(v);
  return true;
}

// Checks the number of words and the on or off state before it touches the simulated system, so a
// refused line changes nothing.
bool ApplyFault(const std::vector<std::string>& words, std::string* error) {
  if (words.size() < 3) return Fail(error, "usage: fault NAME on|off");
  std::string name = Lower(words[1]);
  // The place of the on or off word: 2 for a plain fault, 3 for picture and readonly, which have
  // one more word before it. The exact word count is tested against it below.
  size_t onIndex = 2;
  std::string picture, file;
  if (name == "picture") {
    uint32_t n = 0;
    if (words.size() < 4 || !ScenarioParseNumber(words[2], 0x7FFFFFFFu, &n))
      return Fail(error, "usage: fault picture N on|off");
    // Written anew in decimal, so that "fault picture 0x10 on" and "fault picture 16 on" name the
    // same picture, "16".
    picture = std::to_string(n);
    onIndex = 3;
  } else if (name == "readonly") {
    // a file name of the working folder, as the program names it
    if (words.size() < 4 || words[2].empty() || words[2][0] == '"' ||
        words[2].find('/') != std::string::npos)
      return Fail(error, "usage: fault readonly FILE on|off");
    file = words[2];
    onIndex = 3;
  }
  if (words.size() != onIndex + 1) return Fail(error, "usage: fault NAME on|off");
  std::string state = Lower(words[onIndex]);
  if (state != "on" && state != "off")
    return Fail(error, "fault state must be on or off: " + words[onIndex]);
  bool on = state == "on";
  std::string part;
  if (!picture.empty()) {
    SimFailCreate(picture, on);
  } else if (!file.empty()) {
    SimFileReadOnly(file, on);
  } else if (name == "folder-readonly") {
    SimFolderReadOnly(on);
  } else if (name == "hook") {
    SimFailHookInstall(on);
  } else if (name == "serial-open") {
    SimFailSerialOpen(on);
  } else if (name == "serial-getstate") {
    SimFailSerialGetState(on);
  } else if (name == "serial-setstate") {
    SimFailSerialSetState(on);
  } else if (name == "serial-timeouts") {
    SimFailSerialTimeouts(on);
  } else if (name == "serial-read") {
    // Unlike the faults set by a flag, this one has separate calls for arming it and for taking it
    // back.
    if (on)
      SimFailSerialReadOnce();
    else
      SimClearSerialReadFault();
  } else if (name == "documents") {
    SimSetDocumentsMissing(on);
  } else if (name == "document-open") {
    SimSetDocumentsUnopened(on);
  } else if (name == "serial-vanish") {
    SimSerialVanish(on);
  } else if (name == "keystate-lag") {
    SimKeyStateLags(on);
  } else if (FaultWindowPart(name, &part)) {
    // Window parts and numbered pictures share SimFailCreate; the parts go by name and the
    // pictures by their number as text.
    SimFailCreate(part, on);
  } else {
    return Fail(error, "unknown fault: " + words[1]);
  }
  return true;
}

// Sets the three mode flags together, so nothing of the mode before remains: full clears them,
// test sets all three, simple and qwerty set one. Simple takes its repeat delay from
// AutoRptDelayS, the others from AutoRptDelayF. An unknown name changes nothing.
bool SetMode(const std::string& which, std::string* error) {
  std::string m = Lower(which);
  if (m == "full") {
    SimpleMode = QwertyMode = TestMode = 0;
    SetRepeatDelay(AutoRptDelayF);
  } else if (m == "simple") {
    SimpleMode = 1;
    QwertyMode = TestMode = 0;
    SetRepeatDelay(AutoRptDelayS);
  } else if (m == "qwerty") {
    SimpleMode = TestMode = 0;
    QwertyMode = 1;
    SetRepeatDelay(AutoRptDelayF);
  } else if (m == "test") {
    SimpleMode = QwertyMode = TestMode = 1;
    SetRepeatDelay(AutoRptDelayF);
  } else {
    return Fail(error, "unknown mode: " + which + " (full, simple, qwerty, test)");
  }
  // Set here as no command sets it: the menus and the icon show it at the
  // next tick, as they show any change.
  MarkDesktopStale();
  return true;
}

// Writes a text in the quoted form SplitWords reads, with line ends, quotes and backslashes
// escaped. A text shown in a report can thus be copied back into a scenario as the new
// expectation.
std::string QuoteText(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\n')
      out += "\\n";
    else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else
      out += c;
  }
  return out + "\"";
}

// A key word of the key commands: one key, or keys joined by '+'. A '+'
// alone is no key name, so the word "+" and empty parts ("Ctrl+") are errors.
bool ParseKeyGroup(const std::string& word, std::vector<uint32_t>* group) {
  // Takes the parts between the '+' signs from left to right: "Ctrl+C" gives 0x11 and then 0x43.
  // The order is kept because the key command presses in this order and releases in reverse. On
  // false the group may be partly filled.
  size_t start = 0;
  while (true) {
    size_t plus = word.find('+', start);
    std::string part =
        word.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
    uint32_t vk = 0;
    if (!ScenarioParseKey(part, &vk)) return false;
    group->push_back(vk);
    if (plus == std::string::npos) return true;
    start = plus + 1;
  }
}

// ------------------------------------------------- inline expectations

// The kinds of log line (the first word of the line) that the printed log
// and expect-log show; empty: every line.
std::vector<std::string> logKinds;
// Also the list ScenarioSetLogFilter checks names against and puts in for "all" within a list, so
// a new kind of log line has to be added here before --log accepts it.
const char* const kLogKinds[] = {
    "keybd",     "mouse",    "status",  "box",    "hook",     "pass",   "editbox",
    "statusbar", "toolbar",  "picture", "timer",  "priority", "close",  "window",
    "quit",      "serial",   "unicode", "lookup", "practice", "hint",   "sound",
    "speed",     "document", "words",   "keys",   "programs", "program"};
// The desktop's kinds and the file services' kind: shown only when named.
const char* const kDesktopKinds[] = {"check", "tray",   "icon",  "desktop", "instance",
                                     "chart", "layout", "place", "menu"};
// Apart from the desktop kinds because it turns on a switch of its own, SimLogFiles instead of
// SimLogDesktop.
constexpr const char* kFileKind = "file";

bool IsDesktopKind(const std::string& kind) {
  for (const char* k : kDesktopKinds)
    if (kind == k) return true;
  return false;
}
bool ShownOnlyWhenNamed(const std::string& kind) {
  return IsDesktopKind(kind) || kind == kFileKind;
}

// The layout of the text that expect-text checks.
SimLayout textLayout = SimLayout::US;

// The kind is the text before the first blank, or the whole line if it has none. With no filter
// the desktop and file kinds are hidden; with a filter just the kinds named are shown.
bool Shown(const std::string& line) {
  std::string kind = line.substr(0, line.find(' '));
  if (logKinds.empty()) return !ShownOnlyWhenNamed(kind);
  for (const auto& k : logKinds)
    if (k == kind) return true;
  return false;
}

// The log lines the filter shows, from line `from` of the log on.
std::vector<std::string> ShownLog(size_t from) {
  std::vector<std::string> lines;
  for (size_t i = from; i < SimLogSize(); ++i) {
    std::string l = SimLogLine(i);
    if (Shown(l)) lines.push_back(std::move(l));
  }
  return lines;
}

// Records a failed expectation without making the line an error: the command still returns true
// and the scenario goes on. The message must come without a last line end, which is added here,
// and currentLine must be the line to blame.
void ExpectFailed(const std::string& message) {
  ++expectFailures;
  expectReport += "line " + std::to_string(currentLine) + ": " + message + "\n";
}

// The edit script that turns `want` into `have`: ' ' a line of both, '-' a
// line only expected, '+' a line only logged (longest common subsequence).
std::vector<std::pair<char, std::string>> Diff(const std::vector<std::string>& want,
                                               const std::vector<std::string>& have) {
  std::vector<std::pair<char, std::string>> ops;
  const size_t n = want.size(), m = have.size();
  // The table below has a cell for each pair of lines, so its memory grows with n times m. Four
  // million cells of four bytes are about 16 MB; beyond that the exact alignment is given up.
  if (n * m > 4000000) {  // too long to align: all of one, then all of the other
    for (const auto& w : want) ops.emplace_back('-', w);
    for (const auto& h : have) ops.emplace_back('+', h);
    return ops;
  }
  // common[i][j]: length of the longest common subsequence of want[i..], have[j..]
  std::vector<std::vector<uint32_t>> common(n + 1, std::vector<uint32_t>(m + 1, 0));
  // Filled from the end backwards, because a cell needs the one below, the one to the right and
  // the one diagonally between them. The extra row and column of zeros stand for an exhausted
  // list.
  for (size_t i = n; i-- > 0;)
    for (size_t j = m; j-- > 0;)
      common[i][j] = want[i] == have[j] ? common[i + 1][j + 1] + 1
                                        : std::max(common[i + 1][j], common[i][j + 1]);
  // Walks forward from the start, taking the step that keeps the longer common rest. On a tie the
  // expected line goes first: want {a} and have {b} give "-a" and then "+b". Testing j == m before
  // the comparison keeps j + 1 inside the table.
  size_t i = 0, j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && want[i] == have[j]) {
      ops.emplace_back(' ', want[i]);
      ++i;
      ++j;
    } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
      ops.emplace_back('-', want[i++]);
    } else {
      ops.emplace_back('+', have[j++]);
    }
  }
  return ops;
}

// The diff as text: changed lines with up to three unchanged lines around
// them, "  ..." for the unchanged lines left out.
std::string DiffText(const std::vector<std::pair<char, std::string>>& ops) {
  const size_t kContext = 3;
  std::vector<bool> keep(ops.size(), false);
  for (size_t k = 0; k < ops.size(); ++k) {
    if (ops[k].first == ' ') continue;
    // Compared before subtracting, as size_t would wrap around near the start. A change at index
    // 10 keeps the entries 7 to 13; `to` is one past the last.
    size_t from = k >= kContext ? k - kContext : 0;
    size_t to = std::min(ops.size(), k + kContext + 1);
    for (size_t x = from; x < to; ++x) keep[x] = true;
  }
  std::string out;
  // Remembers that the gap has been marked, so a stretch of left-out lines gives a single "  ..."
  // however long it is.
  bool skipped = false;
  for (size_t k = 0; k < ops.size(); ++k) {
    if (!keep[k]) {
      if (!skipped) out += "  ...\n";
      skipped = true;
      continue;
    }
    skipped = false;
    out += ops[k].first;
    out += ' ';
    out += ops[k].second;
    out += '\n';
  }
  return out;
}

// Ends an open run of expect-log lines: the log lines shown since the mark
// must be the run's lines, in order. The mark moves to the end of the log.
void CloseLogRun() {
  // ScenarioLine calls this before the next command is run, so what that command logs does not
  // count against the run. With no run open the mark stays where it is.
  if (!logRun.open) return;
  // Goes through the --log filter, so lines of kinds that are not shown neither fail the
  // expectation nor can be expected.
  const std::vector<std::string> have = ShownLog(logMark);
  if (have != logRun.lines) {
    const std::string since =
        markLine == 0 ? "the log from the start" : "the log after line " + std::to_string(markLine);
    // ExpectFailed reports under currentLine, which by now is the command that closed the run. It
    // is pointed at the first expect-log line for the report and then put back, for that command's
    // own failures.
    const int saved = currentLine;
    currentLine = logRun.firstLine;
    std::string diff = DiffText(Diff(logRun.lines, have));
    // There is a character to remove, since the two lists differ here and the diff therefore holds
    // at least one changed line.
    diff.pop_back();  // the report adds the last line end
    ExpectFailed(since + " is not as expected (- expected, + logged):\n" + diff);
    currentLine = saved;
  }
  // Moves on after a failure as well, so one mismatch is reported once and the next run is
  // compared with just the lines logged after this point.
  logMark = SimLogSize();
  markLine = logRun.lastLine;
  logRun = ExpectLogRun();
}

// expect-log TEXT: the rest of the line, without its comment and the blanks
// around it; nothing: no line.
void AddLogExpectation(const std::string& rest) {
  // Opened before the text is looked at, so that an expect-log with nothing after it still starts
  // a run, one that expects no line.
  if (!logRun.open) {
    logRun.open = true;
    logRun.firstLine = currentLine;
  }
  logRun.lastLine = currentLine;
  size_t b = rest.find_first_not_of(" \t");
  if (b == std::string::npos) return;
  size_t e = rest.find_last_not_of(" \t");
  logRun.lines.push_back(rest.substr(b, e - b + 1));
}

// Characters (not bytes) of a UTF-8 text before byte `end`.
size_t CharCount(const std::string& s, size_t end) {
  // In UTF-8 the bytes after the first of a character have the form 10xxxxxx and are passed over.
  // A letter of two bytes such as C3 A4 counts as one.
  size_t n = 0;
  for (size_t i = 0; i < end && i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
  return n;
}

void CheckText(const std::string& want) {
  const std::string have = SimTypedText(textLayout);
  if (have == want) return;
  // where they part: the first character that differs, its line and column
  size_t at = 0;
  while (at < want.size() && at < have.size() && want[at] == have[at]) ++at;
  while (at > 0 && (static_cast<unsigned char>(have[at]) & 0xC0) == 0x80) --at;
  // `at` has been moved back to the first byte of a character, since two letters such as C3 A4 and
  // C3 B6 share their first byte and part inside. The texts are equal before `at`, so the line
  // ends counted in `have` are those of `want` too.
  size_t line = 1, lineStart = 0;
  for (size_t i = 0; i < at; ++i) {
    if (have[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  // Counted in characters from 1. With "ab\ncd" and a difference at byte 4, the line starts at
  // byte 3, and 4 - 3 + 1 gives column 2.
  const size_t column = CharCount(have, at) - CharCount(have, lineStart) + 1;
  ExpectFailed("the text is not as expected from character " +
               std::to_string(CharCount(have, at) + 1) + " on (line " + std::to_string(line) +
               ", column " + std::to_string(column) + "):\n" + "  expected " + QuoteText(want) +
               "\n" + "  typed    " + QuoteText(have));
}

// ---------------------------------------------------- learning windows

// The first line where two texts part, for the report of a window's text.
void CheckWindowText(const std::string& what, const std::string& want, const std::string& have) {
  if (have == want) return;
  size_t line = 1, at = 0;
  while (true) {
    const size_t we = want.find('\n', at), he = have.find('\n', at);
    if (want.compare(at, we == std::string::npos ? std::string::npos : we - at, have, at,
                     he == std::string::npos ? std::string::npos : he - at) != 0 ||
        we == std::string::npos || he == std::string::npos)
      break;
    // Reached when the two lines are equal and both end in '\n', so `we` and `he` are the same
    // position and the step is right for both texts.
    at = we + 1;
    ++line;
  }
  ExpectFailed(what + " is not as expected from line " + std::to_string(line) + " on:\n" +
               "  expected " + QuoteText(want) + "\n" + "  shows    " + QuoteText(have));
}

// The hint window is refused unless hintToo is set, which window-close alone does. *window may
// have been written even when the answer is false, so callers use it after success only.
bool ParseWindow(const std::string& word, bool hintToo, int32_t* window) {
  return SimLearnWindowFromName(Lower(word), window) && (hintToo || *window != kHintLine);
}

// The commands of the learning windows; *handled false for any other.
bool RunLearnCommand(const std::vector<std::string>& words, bool running, std::string* error,
                     bool* handled) {
  const std::string cmd = Lower(words[0]);
  *handled = true;
  int32_t window = 0;
  // Includes the test that the word exists, so a command may ask about a word beyond the end of
  // the line.
  auto quoted = [&](size_t i) {
    return words.size() > i && !words[i].empty() && words[i][0] == '"';
  };
  if (cmd == "focus") {
    const bool app = words.size() == 2 && Lower(words[1]) == "app";
    if (words.size() != 2 || (!app && !ParseWindow(words[1], false, &window)))
      return Fail(error, "usage: focus app|lookup|practice|speed|words|keys|programs");
    // Comes after the check of the words, here as in the other commands: a misspelled line is
    // reported even when the program has already ended, while a correct one quietly does nothing.
    if (!running) return true;
    // -1 stands for the application's own text, as opposed to one of the learning windows.
    SimSetLearnFocus(app ? -1 : window);
    RunMainLoop();
    return true;
  }
  if (cmd == "window-text") {
    if (words.size() != 3 || !ParseWindow(words[1], false, &window) || window == kKeysWindow ||
        !quoted(2))
      return Fail(error, "usage: window-text lookup|practice|speed|words|programs \"text\"");
    if (!running) return true;
    SimLearnTypeText(window, words[2].substr(1));
    RunMainLoop();
    return true;
  }
  if (cmd == "window-choice") {
    uint32_t n = 0;
    // Scenarios count entries from 1 and the simulated system from 0, so 0 is refused here and N -
    // 1 is passed on.
    if (words.size() != 3 || !ParseWindow(words[1], false, &window) ||
        !ScenarioParseNumber(words[2], 1000, &n) || n == 0)
      return Fail(error, "usage: window-choice practice|words|programs N");
    if (!running) return true;
    SimLearnChoose(window, static_cast<int32_t>(n) - 1);
    RunMainLoop();
    return true;
  }
  if (cmd == "window-list") {
    uint32_t list = 0, n = 0;
    if (words.size() != 4 || !ParseWindow(words[1], false, &window) ||
        !ScenarioParseNumber(words[2], kLearnLists, &list) || list == 0 ||
        !ScenarioParseNumber(words[3], 1000, &n) || n == 0)
      return Fail(error, "usage: window-list words|programs LIST N");
    if (!running) return true;
    SimLearnChooseIn(window, static_cast<int32_t>(list) - 1, static_cast<int32_t>(n) - 1);
    RunMainLoop();
    return true;
  }
  if (cmd == "window-button") {
    if (words.size() != 3 || !ParseWindow(words[1], false, &window) || !quoted(2))
      return Fail(error, "usage: window-button lookup|words|keys|programs \"label\"");
    if (!running) return true;
    // A missing button is a failed expectation, not an error in the line: the main loop still runs
    // and the command returns true. window-click treats a missing link differently and reports the
    // line as bad.
    if (!SimLearnClick(window, words[2].substr(1)))
      ExpectFailed("the " + Lower(words[1]) + " window has no button " +
                   QuoteText(words[2].substr(1)));
    RunMainLoop();
    return true;
  }
  if (cmd == "expect-list") {
    uint32_t list = 0;
    if (words.size() != 4 || !ParseWindow(words[1], false, &window) ||
        !ScenarioParseNumber(words[2], kLearnLists, &list) || list == 0 || !quoted(3))
      return Fail(error, "usage: expect-list NAME LIST \"entry\"");
    // Read without asking whether the program still runs, as the other expectations are, so the
    // state can be examined after the end.
    const std::vector<std::string> entries = SimLearnList(window, static_cast<int32_t>(list) - 1);
    // A choice outside the list, such as a negative one, is read as the empty text. expect-list
    // with "" therefore passes when nothing is chosen.
    const int32_t chosen = SimLearnListChosen(window, static_cast<int32_t>(list) - 1);
    const std::string have =
        chosen >= 0 && static_cast<size_t>(chosen) < entries.size() ? entries[chosen] : "";
    CheckWindowText("the entry chosen in list " + std::to_string(list) + " of the " +
                        Lower(words[1]) + " window",
                    words[3].substr(1), have);
    return true;
  }
  if (cmd == "expect-file") {
    if (words.size() != 3 || words[1].empty() || words[1][0] == '"' || words[2].empty() ||
        words[2][0] == '"')
      return Fail(error, "usage: expect-file NAME SAME");
    // Reads the bytes as they are: in binary mode no line ends are translated, so a file with \r\n
    // does not equal one with \n.
    auto read = [](const std::string& name, std::string* bytes) {
      std::ifstream in(name, std::ios::binary);
      if (!in) return false;
      std::ostringstream all;
      all << in.rdbuf();
      *bytes = all.str();
      return true;
    };
    std::string have, want;
    // The file to compare with is read first, and a failure to read it is worded differently from
    // a file the program did not write. Both count as failed expectations.
    if (!read(words[2], &want)) {
      ExpectFailed("the file " + words[2] + " to compare with cannot be read");
      return true;
    }
    if (!read(words[1], &have)) {
      ExpectFailed("the file " + words[1] + " is not there, expected as " + words[2]);
      return true;
    }
    if (have == want) return true;
    // Both texts are alike before `at`, so the line number found here holds for either. If one is
    // the beginning of the other, `at` stops at the shorter one's length.
    size_t at = 0, line = 1;
    while (at < have.size() && at < want.size() && have[at] == want[at]) {
      if (have[at] == '\n') ++line;
      ++at;
    }
    // Gives the line that holds byte `at`. The search for its start begins at at - 1, so that a
    // '\n' at `at` itself belongs to the line it ends. For "ab\ncd" and at 4 the '\n' at 2 is
    // found, and the line from 3 is "cd".
    auto lineOf = [&](const std::string& text) {
      const size_t start = text.rfind('\n', at == 0 ? 0 : at - 1);
      const size_t from = start == std::string::npos || at == 0 ? 0 : start + 1;
      const size_t end = text.find('\n', from);
      return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    };
    ExpectFailed("the file " + words[1] + " differs from " + words[2] + " from byte " +
                 std::to_string(at + 1) + " on (line " + std::to_string(line) + "):\n  expected " +
                 QuoteText(lineOf(want)) + "\n  holds    " + QuoteText(lineOf(have)));
    return true;
  }
  if (cmd == "focus-program") {
    if (words.size() != 2) return Fail(error, "usage: focus-program NAME");
    if (!running) return true;
    SimSetFocusedProgram(quoted(1) ? words[1].substr(1) : words[1]);
    RunMainLoop();
    return true;
  }
  // Gives the complete list, not additions to it: without names the list becomes empty. Names with
  // blanks are written in quotes, whose marker is dropped.
  if (cmd == "running-programs") {
    std::vector<std::string> names;
    for (size_t i = 1; i < words.size(); ++i)
      names.push_back(quoted(i) ? words[i].substr(1) : words[i]);
    SimSetRunningPrograms(names);
    return true;
  }
  if (cmd == "window-close") {
    if (words.size() != 2 || !ParseWindow(words[1], true, &window))
      return Fail(error, "usage: window-close lookup|practice|hint|speed|words|keys|programs");
    if (!running) return true;
    SimLearnCloseBox(window);
    RunMainLoop();
    return true;
  }
  if (cmd == "window-click") {
    if (words.size() != 3 || !ParseWindow(words[1], false, &window) || !quoted(2))
      return Fail(error, "usage: window-click lookup|practice|speed \"link\"");
    if (!running) return true;
    // Reported as an error of the line, so it counts among the bad lines ScenarioRun returns and
    // the main loop is not run for it.
    if (!SimLearnClickLink(window, words[2].substr(1)))
      return Fail(error,
                  "the " + Lower(words[1]) + " window has no link \"" + words[2].substr(1) + "\"");
    RunMainLoop();
    return true;
  }
  if (cmd == "wait") {
    uint32_t ms = 0;
    if (words.size() != 2 || !ScenarioParseNumber(words[1], 100000000u, &ms))
      return Fail(error, "usage: wait MS");
    // Neither ShellTick nor the main loop is called here, unlike in tick, so use tick where the
    // program's timer work is wanted.
    SimAdvanceMs(ms);
    return true;
  }
  if (cmd == "expect-lookup" || cmd == "expect-practice" || cmd == "expect-hint" ||
      cmd == "expect-speed" || cmd == "expect-words" || cmd == "expect-keys" ||
      cmd == "expect-programs") {
    if (words.size() != 2 || !quoted(1)) return Fail(error, "usage: " + cmd + " \"text\"");
    // "expect-" has seven characters, so the rest of the command is the window's name:
    // expect-lookup gives "lookup". A window added to the condition above needs a name
    // SimLearnWindowFromName knows.
    SimLearnWindowFromName(cmd.substr(7), &window);
    CheckWindowText("the " + cmd.substr(7) + " window", words[1].substr(1), SimLearnPanel(window));
    return true;
  }
  if (cmd == "expect-edit") {
    if (words.size() != 3 || !ParseWindow(words[1], false, &window) || !quoted(2))
      return Fail(error, "usage: expect-edit lookup|practice|speed|words|programs \"text\"");
    CheckWindowText("the " + Lower(words[1]) + " window's edit box", words[2].substr(1),
                    SimLearnEdit(window));
    return true;
  }
  *handled = false;
  // Reached for a command that is not of this group. RunCommand looks at `handled` first and then
  // reports the word as unknown, so this false carries no message.
  return false;
}

// Runs one parsed command. `running` says whether the program still runs;
// commands that need it are checked but do nothing once it has ended.
bool RunCommand(const std::vector<std::string>& words, const std::string& line,
                std::string* error) {
  std::string cmd = Lower(words[0]);
  // Taken once, before the command acts. The pattern below is to check the words, leave if the
  // program has ended, act, and then run the main loop; keep to it in new commands, so that syntax
  // errors show up whatever state the program is in.
  const bool running = ScenarioProgramRunning();
  auto noArgs = [&]() { return words.size() == 1; };

  if (cmd == "press" || cmd == "release") {
    std::vector<int32_t> keys;
    // The whole line is read before the first step is made, so a wrong letter at its end does not
    // leave half a chord pressed.
    if (!ParseChordKeys(words, &keys, error)) return false;
    if (!running) return true;
    for (int32_t k : keys) {
      if (cmd == "press")
        gKeyPressStep(k);
      else
        gKeyReleaseStep(k);
    }
    RunMainLoop();
    return true;
  }
  if (cmd == "tick") {
    uint32_t n = 1;
    if (words.size() > 2) return Fail(error, "usage: tick [N]");
    if (words.size() == 2 && !ScenarioParseNumber(words[1], 100000000u, &n))
      return Fail(error, "not a tick count: " + words[1]);
    if (!running) return true;
    // Asked before each tick, because a tick or the main loop after it can end the program, and
    // the rest of a large N must then be dropped.
    for (uint32_t i = 0; i < n && ScenarioProgramRunning(); ++i) {
      if (SimTimerPeriod() == 0) break;  // no timer started: no WM_TIMER arrives
      // While the timer rests a tick is 10 ms passing: no WM_TIMER.
      if (SimTimerRunning()) ShellTick();
      // Run even while the timer rests, so serial input is still polled during those ticks.
      RunMainLoop();
    }
    return true;
  }
  if (cmd == "keydown" || cmd == "keyup" || cmd == "syskeydown" || cmd == "syskeyup" ||
      cmd == "key") {
    if (words.size() < 2) return Fail(error, "no key given");
    // Each word is a key, or keys joined by '+' (Ctrl+C): `key` holds them
    // down in the order written and lets go in the reverse order; the other
    // commands take them one by one, as if written apart.
    std::vector<std::vector<uint32_t>> groups;
    // The words are read completely before the first key is sent; an unknown name late in the line
    // therefore leaves no key held down.
    for (size_t i = 1; i < words.size(); ++i) {
      std::vector<uint32_t> group;
      if (!ParseKeyGroup(words[i], &group)) return Fail(error, "unknown key: " + words[i]);
      groups.push_back(group);
    }
    if (!running) return true;
    for (const auto& group : groups) {
      if (cmd == "key") {
        // The main loop runs after each single key event, as between two messages. "key Ctrl+C"
        // sends 0x11 down, 0x43 down, 0x43 up, 0x11 up.
        for (uint32_t vk : group) {
          SimUserKey(kWmKeyDown, vk);
          RunMainLoop();
        }
        // Counts down with an unsigned index: the test comes before the decrement, so k takes the
        // values from size - 1 to 0 and the loop ends without wrapping.
        for (size_t k = group.size(); k-- > 0;) {
          SimUserKey(kWmKeyUp, group[k]);
          RunMainLoop();
        }
        continue;
      }
      uint32_t msg = cmd == "keydown"      ? kWmKeyDown
                     : cmd == "keyup"      ? kWmKeyUp
                     : cmd == "syskeydown" ? kWmSysKeyDown
                                           : kWmSysKeyUp;
      for (uint32_t vk : group) {
        SimUserKey(msg, vk);
        RunMainLoop();
      }
    }
    return true;
  }
  if (cmd == "serial") {
    if (words.size() < 2) return Fail(error, "no bytes given");
    std::vector<uint8_t> bytes;
    for (size_t i = 1; i < words.size(); ++i) {
      uint32_t b = 0;
      if (!ScenarioParseNumber(words[i], 255, &b))
        return Fail(error, "not a byte (0-255): " + words[i]);
      bytes.push_back(static_cast<uint8_t>(b));
    }
    // Handed over whether or not the program runs; once it has ended, RunMainLoop returns at once
    // and reads none of them.
    SimSerialBytes(bytes.data(), bytes.size());
    RunMainLoop();
    return true;
  }
  if (cmd == "command") {
    uint32_t id = 0;
    if (words.size() != 2 || !ScenarioParseNumber(words[1], 0xFFFFFFFFu, &id))
      return Fail(error, "usage: command ID");
    if (!running) return true;
    // The number is read as unsigned up to 0xFFFFFFFF, so a negative command can be given by its
    // bit pattern: 0xFFFFFFFF becomes -1.
    ShellCommand(static_cast<int32_t>(id));
    RunMainLoop();
    return true;
  }
  if (cmd == "close") {
    if (!noArgs()) return Fail(error, "usage: close");
    if (!running) return true;
    ShellOnClose();
    RunMainLoop();
    return true;
  }
  if (cmd == "keyset" || cmd == "lang" || cmd == "layout") {
    int32_t n = 0;
    if (words.size() != 2 || !ParseSigned(words[1], &n)) return Fail(error, "usage: " + cmd + " N");
    if (!running) return true;
    if (cmd == "keyset") {
      QwertySet = n;
    } else if (cmd == "lang") {
      Language = n;
    } else {
      // The variable and SetPCkeyboard go together here, while keyset and lang need just their
      // variable.
      PCkeyboard = n;
      SetPCkeyboard(n);
    }
    // These settings are written directly and not through a menu command, so the desktop has to be
    // told that what it shows is out of date.
    MarkDesktopStale();
    RunMainLoop();
    return true;
  }
  if (cmd == "mode") {
    if (words.size() != 2) return Fail(error, "usage: mode full|simple|qwerty|test");
    // SetMode would change the program's state, so after the end the name is checked against a
    // list here. A mode added to SetMode must be added here too, or it is refused once the program
    // has ended.
    if (!running) {
      std::string m = Lower(words[1]);
      if (m == "full" || m == "simple" || m == "qwerty" || m == "test") return true;
      return Fail(error, "unknown mode: " + words[1] + " (full, simple, qwerty, test)");
    }
    if (!SetMode(words[1], error)) return false;
    RunMainLoop();
    return true;
  }
  if (cmd == "fault") {
    if (!ApplyFault(words, error)) return false;
    // Harmless before start-up, where RunMainLoop returns at once. Afterwards it lets the program
    // meet the new fault straight away, for instance a port that went away with no byte waiting.
    RunMainLoop();
    return true;
  }
  if (cmd == "devices") {
    std::vector<std::string> names(words.begin() + 1, words.end());
    SimSetSerialDevices(names);
    return true;
  }
  if (cmd == "system-layout") {
    SimLayout layout = SimLayout::US;
    if (words.size() != 2) return Fail(error, "usage: system-layout NAME");
    if (Lower(words[1]) == "none") {
      SimSetNoFocus(true);
      return true;
    }
    if (!SimLayoutFromName(Lower(words[1]), &layout))
      return Fail(error, "unknown layout: " + words[1] + " (us, fin, de, fr, fi, us-xkb, none)");
    // Before start-up it is also the system's layout at start.
    if (!programStarted) SimSetStartLayout(layout);
    SimSetFocusedLayout(layout);
    return true;
  }
  if (cmd == "user-language") {
    uint32_t lang = 0;
    if (words.size() != 2 || !ScenarioParseNumber(words[1], 0xFFFF, &lang))
      return Fail(error, "usage: user-language LANGID");
    SimSetUserLanguage(static_cast<uint16_t>(lang));
    return true;
  }
  if (cmd == "minimise" || cmd == "restore" || cmd == "maximise") {
    if (!noArgs()) return Fail(error, "usage: " + cmd);
    if (!running) return true;
    if (cmd == "minimise")
      SimMinimise();
    else if (cmd == "maximise")
      SimMaximise();
    else
      SimRestore();
    RunMainLoop();
    return true;
  }
  if (cmd == "resize") {
    uint32_t width = 0, height = 0;
    if ((words.size() != 2 && words.size() != 3) || !ScenarioParseNumber(words[1], 10000, &width) ||
        (words.size() == 3 && !ScenarioParseNumber(words[2], 10000, &height)))
      return Fail(error, "usage: resize WIDTH [HEIGHT]");
    if (!running) return true;
    // -1 tells SimResizeWindow that no height was given; a height of 0 can be written and is a
    // different thing.
    SimResizeWindow(static_cast<int32_t>(width),
                    words.size() == 3 ? static_cast<int32_t>(height) : -1);
    RunMainLoop();
    return true;
  }
  if (cmd == "move") {
    int32_t x = 0, y = 0;
    if (words.size() != 3 || !ParseSigned(words[1], &x) || !ParseSigned(words[2], &y))
      return Fail(error, "usage: move X Y");
    if (!running) return true;
    SimMoveWindow(x, y);
    RunMainLoop();
    return true;
  }
  if (cmd == "dpi") {
    uint32_t dpi = 0;
    if (words.size() != 2 || !ScenarioParseNumber(words[1], 960, &dpi) || dpi < 48)
      return Fail(error, "usage: dpi N (48 to 960)");
    if (!running) return true;
    SimSetDpi(static_cast<int32_t>(dpi));
    RunMainLoop();
    return true;
  }
  if (cmd == "screens") {
    std::vector<PlatScreen> list;
    for (size_t i = 1; i < words.size(); ++i) {
      PlatScreen s;
      if (!ParseScreen(words[i], &s)) break;
      list.push_back(s);
    }
    // The loop stops at the first word it cannot read, which leaves the list shorter than the
    // words. The command word accounts for the + 1.
    if (list.empty() || list.size() + 1 != words.size())
      return Fail(error, "usage: screens WxH+X+Y[@DPI]...");
    SimSetScreens(list);
    return true;
  }
  if (cmd == "expect-place") {
    int32_t v[4];
    if (words.size() != 5) return Fail(error, "usage: expect-place X Y WIDTH HEIGHT");
    for (int i = 0; i < 4; ++i)
      if (!ParseSigned(words[1 + i], &v[i]))
        return Fail(error, "usage: expect-place X Y WIDTH HEIGHT");
    const PlatRect r = SimWindowPlace();
    if (r.x != v[0] || r.y != v[1] || r.w != v[2] || r.h != v[3])
      ExpectFailed("the window is at " + std::to_string(r.x) + " " + std::to_string(r.y) + " " +
                   std::to_string(r.w) + " " + std::to_string(r.h) + ", expected " + words[1] +
                   " " + words[2] + " " + words[3] + " " + words[4]);
    return true;
  }
  if (cmd == "tray") {
    const std::string what = words.size() == 2 ? Lower(words[1]) : "";
    if (what != "click" && what != "menu") return Fail(error, "usage: tray click|menu");
    if (!running) return true;
    // Not a failure: a scenario that needs the icon to be there says so with expect-tray.
    if (!SimTrayShown()) return true;  // no icon to click
    if (what == "click")
      ShellTrayClick();
    else
      ShellTrayMenu();
    RunMainLoop();
    return true;
  }
  if (cmd == "another-instance") {
    if (!noArgs()) return Fail(error, "usage: another-instance");
    SimSetAnotherInstance(true);
    return true;
  }
  if (cmd == "command-line") {
    std::string args;
    for (size_t i = 1; i < words.size(); ++i) args += (i > 1 ? " " : "") + words[i];
    SimSetCommandLine(args);
    return true;
  }
  if (cmd == "start-again") {
    if (!noArgs()) return Fail(error, "usage: start-again");
    if (!running) return true;
    // The second program finds this one running and ends; this one is told.
    ShellAnotherStart();
    RunMainLoop();
    return true;
  }
  if (cmd == "taskbar-created") {
    if (!noArgs()) return Fail(error, "usage: taskbar-created");
    if (!running) return true;
    SimShellRestarts();
    RunMainLoop();
    return true;
  }
  if (cmd == "expect-checks") {
    std::vector<int32_t> want;
    for (size_t i = 1; i < words.size(); ++i) {
      uint32_t id = 0;
      if (!ScenarioParseNumber(words[i], 0xFFFF, &id))
        return Fail(error, "usage: expect-checks ID...");
      want.push_back(static_cast<int32_t>(id));
    }
    // Order and repetition in the scenario do not matter: "5 3 5" becomes 3, 5. The result is
    // compared with SimCheckedItems element by element. Without numbers the command expects no
    // check mark at all.
    std::sort(want.begin(), want.end());
    want.erase(std::unique(want.begin(), want.end()), want.end());
    const std::vector<int32_t> have = SimCheckedItems();
    if (have != want) {
      auto list = [](const std::vector<int32_t>& ids) {
        std::string s;
        for (int32_t id : ids) s += (s.empty() ? "" : " ") + std::to_string(id);
        return s.empty() ? std::string("none") : s;
      };
      ExpectFailed("the check marks are on " + list(have) + ", expected " + list(want));
    }
    return true;
  }
  if (cmd == "expect-tray") {
    // The bare word none. A tooltip that reads "none" is written in quotes, and its marker keeps
    // it from matching here.
    const bool none = words.size() == 2 && Lower(words[1]) == "none";
    if (words.size() != 2 || (!none && (words[1].empty() || words[1][0] != '"')))
      return Fail(error, "usage: expect-tray \"tooltip\"|none");
    if (none) {
      if (SimTrayShown())
        ExpectFailed("the icon is in the notification area (" + QuoteText(SimTrayTip()) +
                     "), expected none");
    } else if (!SimTrayShown()) {
      ExpectFailed("no icon in the notification area, expected " + QuoteText(words[1].substr(1)));
    } else if (SimTrayTip() != words[1].substr(1)) {
      ExpectFailed("the icon's tooltip is " + QuoteText(SimTrayTip()) + ", expected " +
                   QuoteText(words[1].substr(1)));
    }
    return true;
  }
  if (cmd == "expect-icon") {
    const std::string want = words.size() == 2 ? Lower(words[1]) : "";
    if (want != "on" && want != "off" && want != "mouse" && want != "no-input")
      return Fail(error, "usage: expect-icon on|off|mouse|no-input");
    if (!SimTrayShown())
      ExpectFailed("no icon in the notification area, expected its picture " + want);
    else if (SimTrayPictureName(SimTrayPicture()) != want)
      ExpectFailed(std::string("the icon's picture is ") + SimTrayPictureName(SimTrayPicture()) +
                   ", expected " + want);
    return true;
  }
  if (cmd == "expect-window") {
    const std::string want = words.size() == 2 ? Lower(words[1]) : "";
    if (want != "shown" && want != "minimised" && want != "hidden" && want != "maximised")
      return Fail(error, "usage: expect-window shown|maximised|minimised|hidden");
    // Maximised is no state of its own in SimWindowState: it is Shown with PlatMainWindowMaximised
    // true.
    const SimWindowState w = SimWindow();
    const std::string have = w == SimWindowState::Shown
                                 ? (PlatMainWindowMaximised() ? "maximised" : "shown")
                             : w == SimWindowState::Minimised ? "minimised"
                                                              : "hidden";
    if (have != want) ExpectFailed("the window is " + have + ", expected " + want);
    return true;
  }
  if (cmd == "clearlog") {
    if (!noArgs()) return Fail(error, "usage: clearlog");
    SimClearLog();
    // The positions start again with the emptied log, so an old mark would point past its lines.
    // An expect-log run before this command has already been checked by ScenarioLine. Reports now
    // name this line as the place the comparison starts from.
    logMark = 0;
    markLine = currentLine;
    return true;
  }
  if (cmd == "expect-status") {
    uint32_t part = 0;
    if (words.size() != 3 || !ScenarioParseNumber(words[1], 2, &part) || words[2].empty() ||
        words[2][0] != '"')
      return Fail(error, "usage: expect-status PART \"text\"");
    std::string want = words[2].substr(1);
    std::string have = SimStatus(static_cast<int>(part));
    if (have != want)
      ExpectFailed("status part " + std::to_string(part) + " is " + QuoteText(have) +
                   ", expected " + QuoteText(want));
    return true;
  }
  if (cmd == "expect-text") {
    if (words.size() != 2 || words[1].empty() || words[1][0] != '"')
      return Fail(error, "usage: expect-text \"text\"");
    CheckText(words[1].substr(1));
    return true;
  }
  if (cmd == "expect-log") {
    // the text after the command word, as written
    size_t start = line.find_first_not_of(" \t");
    // Taken from the line itself and not from the words, so quotes and repeated blanks inside the
    // text are kept as written. The first word is unquoted here, so its length in the line equals
    // words[0].size().
    AddLogExpectation(line.substr(start + words[0].size()));
    return true;
  }
  bool handled = false;
  // Asked last; `handled` separates a learning command that failed, with its own message, from a
  // word that no command has.
  const bool good = RunLearnCommand(words, running, error, &handled);
  if (handled) return good;
  return Fail(error, "unknown command: " + words[0]);
}

}  // namespace

// Reads decimal digits, or hexadecimal ones after 0x, and takes no sign and no blanks. A leading
// zero does not mean octal: "010" is 10. *value is written on success alone, so callers can rely
// on a default they set before.
bool ScenarioParseNumber(const std::string& word, uint32_t max, uint32_t* value) {
  if (word.empty()) return false;
  uint64_t v = 0;
  size_t i = 0;
  int base = 10;
  // "0x" with nothing after it is not taken as hexadecimal; it then fails as decimal at the 'x'.
  if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
    base = 16;
    i = 2;
  }
  for (; i < word.size(); ++i) {
    int d;
    char c = word[i];
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return false;
    v = v * base + static_cast<uint64_t>(d);
    // Tested after each digit, so v is at most 0xFFFFFFFF before the next step and v * 16 + 15
    // fits easily into 64 bits. However many digits follow, nothing overflows.
    if (v > max) return false;
  }
  *value = static_cast<uint32_t>(v);
  return true;
}

// Tries the readings in a fixed order: one character, a number, the vk prefix, the keypad and
// function keys, then the table. On false *vk is left as it was.
bool ScenarioParseKey(const std::string& word, uint32_t* vk) {
  // Comes before the numbers, so "7" is the digit key 0x37 and not code 7; that code can be
  // written 0x07. Letters and digits have their upper-case ASCII value as key code.
  if (word.size() == 1) {
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      *vk = static_cast<unsigned char>(c);
      return true;
    }
    return PunctuationKey(c, vk);
  }
  // Two or more characters that begin with a digit are a key code, such as 13 or 0x0D. For an
  // empty word word[0] is the null character, so that case falls through to the false at the end.
  if (std::isdigit(static_cast<unsigned char>(word[0]))) return ScenarioParseNumber(word, 255, vk);
  // Case and underscores are dropped, so Page_Up, PAGEUP and pageup are the same name.
  std::string n;
  for (char c : Lower(word))
    if (c != '_') n += c;
  // The system's own names: VK_RETURN, VK_OEM_1, VK_A, VK_7.
  if (n.size() > 2 && n.compare(0, 2, "vk") == 0) {
    // The rest is read as a key word again, but with fewer forms allowed: punctuation ("VK_,"),
    // codes ("VK_13") and a second prefix are refused. "VK_7" is the digit key, as a single
    // character is.
    std::string rest = n.substr(2);
    if (rest.size() == 1 && !std::isalnum(static_cast<unsigned char>(rest[0]))) return false;
    if (std::isdigit(static_cast<unsigned char>(rest[0])) && rest.size() > 1) return false;
    if (rest.size() > 2 && rest.compare(0, 2, "vk") == 0) return false;  // one prefix only
    return ScenarioParseKey(rest, vk);
  }
  // Keypad digits also as KP0 to KP9.
  if (n.size() == 3 && n.compare(0, 2, "kp") == 0 &&
      std::isdigit(static_cast<unsigned char>(n[2]))) {
    *vk = 0x60 + static_cast<uint32_t>(n[2] - '0');
    return true;
  }
  if (n.size() >= 2 && n[0] == 'f' && std::isdigit(static_cast<unsigned char>(n[1]))) {
    uint32_t f = 0;
    // F1 to F24 follow one another from 0x70, so F1 is 0x6F + 1 and F24 is 0x87. F0 and F25 are
    // refused here without a look at the table.
    if (ScenarioParseNumber(n.substr(1), 24, &f) && f >= 1) {
      *vk = 0x6F + f;
      return true;
    }
    return false;
  }
  if (n.size() == 7 && n.compare(0, 6, "numpad") == 0 &&
      std::isdigit(static_cast<unsigned char>(n[6]))) {
    *vk = 0x60 + static_cast<uint32_t>(n[6] - '0');
    return true;
  }
  for (const auto& e : kKeyNames) {
    if (n == e.name) {
      *vk = e.vk;
      return true;
    }
  }
  return false;
}

// Takes effect at the next ResetRunner, so it has to be called before the run.
void ScenarioSetSystemLayout(SimLayout layout) { systemLayout = layout; }

void ScenarioSetTextLayout(SimLayout layout) { textLayout = layout; }

bool ScenarioSetLogFilter(const std::string& kinds) {
  // Collected in local variables and stored at the end, so a list with an unknown name leaves the
  // filter in force unchanged.
  std::vector<std::string> chosen;
  bool desktop = false, files = false;
  // "all" by itself leaves the list empty, which is the same as no filter. In a list such as
  // "all,tray" it has to be written out as the names, since a non-empty list shows just what it
  // holds.
  if (kinds != "all") {
    size_t start = 0;
    while (true) {
      // An empty part matches no kind, so "--log=" and a comma at the end are refused.
      size_t comma = kinds.find(',', start);
      std::string kind = Lower(
          kinds.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      if (kind == "all") {
        // every kind of the log as it always was, and the others named
        for (const char* k : kLogKinds) chosen.emplace_back(k);
      } else if (ShownOnlyWhenNamed(kind)) {
        (kind == kFileKind ? files : desktop) = true;
        chosen.push_back(kind);
      } else if (std::find(std::begin(kLogKinds), std::end(kLogKinds), kind) !=
                 std::end(kLogKinds)) {
        chosen.push_back(kind);
      } else {
        return false;
      }
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  logKinds = chosen;
  // Read by ResetRunner, so the simulated system starts or stops logging these kinds at the next
  // reset and not in the middle of a run.
  logDesktop = desktop;
  logFiles = files;
  return true;
}

// Shows the log from its start through the filter, whatever expect-log has already checked; lines
// removed by clearlog are gone.
std::string ScenarioLogText() {
  std::string out;
  for (const std::string& l : ShownLog(0)) {
    out += l;
    out += '\n';
  }
  return out;
}

int ScenarioExpectFailures() { return expectFailures; }

// True between a successful start-up and the moment Done is set.
bool ScenarioProgramRunning() { return programStarted && windowCreated && !Done; }

void ScenarioStart() {
  // Starts the program at once, without waiting for a first command. Start-up commands given to
  // ScenarioLine afterwards thus come too late to shape ShellStart.
  ResetRunner();
  CreateWindowNow();
}

bool ScenarioLine(const std::string& line, std::string* error) {
  std::vector<std::string> words;
  std::string err;
  const std::string text = StripComment(line);
  if (!SplitWords(text, &words, &err)) return Fail(error, err);
  // Returns before CloseLogRun, which is what lets comments and blank lines stand inside an
  // expect-log run.
  if (words.empty()) return true;
  const std::string cmd = Lower(words[0]);
  // Must come before the command runs and before clearlog can empty the log; otherwise the open
  // run would be compared with the wrong lines.
  if (cmd != "expect-log") CloseLogRun();
  // Any other first command starts the program, expectations and misspelled words included.
  // expect-log can therefore check what start-up itself logged.
  if (!programStarted && !IsStartupCommand(cmd)) CreateWindowNow();
  return RunCommand(words, text, error);
}

int ScenarioRun(const std::string& text, std::string* errors) {
  std::vector<std::string> lines;
  size_t start = 0;
  // With <= a last line without '\n' is still taken; a text that ends in '\n', or an empty one,
  // gives an extra blank line, which does nothing.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string l = text.substr(start, end - start);
    // Scenario files with \r\n line ends are read as they are, so the '\r' is taken off here.
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
    start = end + 1;
  }
  ResetRunner();
  int bad = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string err;
    // Set before the line runs, as failed expectations and the log marks are recorded under this
    // number.
    currentLine = static_cast<int>(i + 1);
    const bool good = ScenarioLine(lines[i], &err);
    // expectations that failed (an expect-log run ends at the next command)
    if (errors) *errors += expectReport;
    // Emptied even when the caller passes no `errors`, so messages do not pile up over the run.
    expectReport.clear();
    if (!good) {
      // A bad line does not stop the scenario: the following lines run, and their errors are
      // reported in the same go.
      ++bad;
      if (errors) *errors += "line " + std::to_string(i + 1) + ": " + err + "\n";
    }
  }
  // No command follows the last line, so a run still open there has to be closed by hand, while
  // its messages can still be added to `errors`.
  CloseLogRun();
  if (errors) *errors += expectReport;
  expectReport.clear();
  currentLine = 0;
  // A scenario of start-up lines only still starts the program.
  if (!programStarted) CreateWindowNow();
  // Counts just the lines that could not be run; failed expectations are asked for with
  // ScenarioExpectFailures.
  return bad;
}
