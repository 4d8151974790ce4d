// The window on the desktop: the widths of the status-bar parts, the icon's
// menu against the menu bar's Input menu, its picture of each state, the
// options of minimising to the icon and of the sound in the options file,
// and a second start of the program.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/engine.h"
#include "input/input.h"
#include "input/switchkey.h"
#include "output/chart.h"
#include "output/output.h"
#include "shell/desktop.h"
#include "shell_fixture.h"

namespace {

std::string SourceFile(const char* name) {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path().parent_path() / name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct EdgeCase {
  const char* name;
  int32_t need[3];
  int32_t room;
  int32_t edge0, edge1;
};

TEST(StatusPartEdges, EachPartGetsItsWidthAndPartTwoKeepsItsWhenTheyDoNotFit) {
  const EdgeCase cases[] = {
      {"all fit: part 2 takes the rest", {100, 90, 120}, 400, 100, 190},
      {"exactly fit", {100, 90, 120}, 310, 100, 190},
      {"too narrow: parts 0 and 1 share what part 2 leaves", {100, 100, 150}, 250, 50, 100},
      {"shared in proportion", {150, 50, 100}, 300, 150, 200},
      {"narrower than part 2 alone", {100, 90, 300}, 200, 0, 0},
      {"no room", {100, 90, 120}, 0, 0, 0},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t edges[2] = {-1, -1};
    StatusPartEdges(c.need, c.room, edges);
    EXPECT_EQ(edges[0], c.edge0);
    EXPECT_EQ(edges[1], c.edge1);
  }
}

// The widths the simulated bar gives a part for a text (its font: 5 pixels
// a character and 8 of margins).
int32_t Width(const std::string& text) { return static_cast<int32_t>(text.size()) * 5 + 8; }

// Whether each part's text is shown whole now.
void ExpectNoTextCut(int32_t room) {
  int32_t e0 = 0, e1 = 0;
  SimStatusEdges(&e0, &e1);
  EXPECT_LE(Width(SimStatus(0)), e0) << SimStatus(0);
  EXPECT_LE(Width(SimStatus(1)), e1 - e0) << SimStatus(1);
  EXPECT_LE(Width(SimStatus(2)), room - e1) << SimStatus(2);
}

TEST_F(ShellTest, NoStatusTextIsCutAtTheWindowsBuiltInSize) {
  ASSERT_EQ(ShellCreate(), 0);
  const int32_t room = 344 - 16;
  ExpectNoTextCut(room);
  // the off switch, the widest shift texts, a Quickword command's text
  SimUserKey(kWmKeyDown, 'X');
  ExpectNoTextCut(room);
  SimUserKey(kWmKeyDown, kVkEscape);
  for (const char* t : {" Shift: CAPS>Space  ", " Shift: SHIFT+AltGr ", " Underline ON/OFF "}) {
    StatusText(0, t);
    ExpectNoTextCut(room);
  }
  // a text the tables do not know widens its part, where there is room
  SimResizeWindow(600);
  StatusText(0, " A status text longer than all ");
  ExpectNoTextCut(600 - 16);
}

TEST_F(ShellTest, PartTwoKeepsItsTextWholeInANarrowWindow) {
  ASSERT_EQ(ShellCreate(), 0);
  SimSetSerialDevices({});
  ShellCommand(1037);
  ASSERT_EQ(SimStatus(2), "Input: No input selected! Full mode");
  for (int32_t width : {344, 260, 200}) {
    SCOPED_TRACE(width);
    SimResizeWindow(width);
    int32_t e0 = 0, e1 = 0;
    SimStatusEdges(&e0, &e1);
    EXPECT_GE(width - 16 - e1, Width(SimStatus(2)));
    EXPECT_LE(e0, e1);
  }
  // wide again: every part whole
  SimResizeWindow(600);
  ExpectNoTextCut(600 - 16);
}

// The Input items of the menu bar, as the resource script lists them.
std::vector<std::pair<int32_t, std::string>> InputMenuOfTheResources() {
  const std::string rc = SourceFile("resources/vexaw.rc");
  std::vector<std::pair<int32_t, std::string>> items;
  const size_t from = rc.find("POPUP \"&Input\"");
  const size_t to = rc.find("POPUP", from + 1);
  const std::string input = rc.substr(from, to - from);
  static const std::regex item(R"re(MENUITEM "([^"]*)", IDM_(\w+))re");
  const std::string header = SourceFile("resources/resource.h");
  for (std::sregex_iterator m(input.begin(), input.end(), item), end; m != end; ++m) {
    std::smatch d;
    const std::string name = (*m)[2];
    const std::regex one("#define IDM_" + name + " (\\d+)");
    if (std::regex_search(header, d, one)) items.emplace_back(std::stoi(d[1]), (*m)[1]);
  }
  return items;
}

TEST_F(ShellTest, IconMenuOffersTheInputMenuOfTheMenuBar) {
  ASSERT_EQ(ShellCreate(), 0);
  PlatMenuEntry entries[kTrayMenuMax];
  const size_t n = TrayMenuEntries(entries, kTrayMenuMax);
  std::vector<std::pair<int32_t, std::string>> inTray;
  bool inside = false;
  for (size_t i = 0; i < n; ++i) {
    if (entries[i].kind == kMenuSubmenu) inside = true;
    if (entries[i].kind == kMenuSubmenuEnd) inside = false;
    if (inside && entries[i].kind == kMenuItem) inTray.emplace_back(entries[i].id, entries[i].text);
  }
  const auto inBar = InputMenuOfTheResources();
  ASSERT_EQ(inBar.size(), 16u);
  EXPECT_EQ(inTray, inBar);
}

// The icon says what the status bar says and the keys do: with no input
// selected (a port that could not be opened) its tooltip names no chord
// input and its menu grays "Chord input on"; a key set brings both back.
TEST_F(ShellTest, TheIconAgreesWithTheKeysWhenNoInputIsSelected) {
  ASSERT_EQ(ShellCreate(), 0);
  auto chordItem = [] {
    PlatMenuEntry entries[kTrayMenuMax];
    const size_t n = TrayMenuEntries(entries, kTrayMenuMax);
    for (size_t i = 0; i < n; ++i)
      if (entries[i].id == 1003)
        return std::string(entries[i].checked ? "checked" : "") +
               (entries[i].grayed ? "grayed" : "");
    return std::string("none");
  };
  SimSetSerialDevices({});
  ShellCommand(1037);
  ASSERT_EQ(SimStatus(2), "Input: No input selected! Full mode");
  ShellTick();
  EXPECT_EQ(SimTrayTip(), "vexaw \u2014 No input selected!");
  EXPECT_EQ(chordItem(), "grayed");
  ShellCommand(1039);
  ShellTick();
  EXPECT_EQ(SimTrayTip(), "vexaw \u2014 QWERTY Full mode, chord input on");
  EXPECT_EQ(chordItem(), "checked");
}

TEST_F(ShellTest, MinimiseOptionIsSavedInTheOptionsFileAndVexawIniKeepsItsLines) {
  ASSERT_EQ(ShellCreate(), 0);
  ShellCommand(kCmdMinimiseToIcon);
  EXPECT_NE(ReadFile("vexaw-options.ini").find("minimise-to-icon=1\r\n"), std::string::npos);
  ShellCommand(kCmdMinimiseToIcon);
  EXPECT_NE(ReadFile("vexaw-options.ini").find("minimise-to-icon=0\r\n"), std::string::npos);
  ShellOnClose();
  std::istringstream ini(ReadFile("vexaw.ini"));
  std::string word;
  int values = 0;
  while (ini >> word) ++values;
  EXPECT_EQ(values, 34);
}

TEST_F(ShellTest, EveryExitTakesTheIconAway) {
  struct Exit {
    const char* name;
    void (*run)();
  };
  const Exit exits[] = {
      {"File Exit", [] { ShellCommand(1000); }},
      {"closing the window", [] { ShellOnClose(); }},
      {"the window destroyed", [] { ShellOnDestroy(); }},
  };
  for (const Exit& e : exits) {
    SCOPED_TRACE(e.name);
    ResetProgram();
    ASSERT_EQ(ShellCreate(), 0);
    ASSERT_TRUE(SimTrayShown());
    e.run();
    EXPECT_FALSE(SimTrayShown());
  }
}

// A start while the user's program runs reads and writes nothing: the
// settings, the Quickword table and the options stay the running program's.
TEST_F(ShellTest, AStartWhileTheUsersProgramRunsEndsWithoutAWindowAHookAnIconOrAFile) {
  SimSetAnotherInstance(true);
  EXPECT_FALSE(ShellStart());
  EXPECT_FALSE(StartComplete);
  EXPECT_FALSE(SimHookInstalled());
  EXPECT_FALSE(SimTrayShown());
  EXPECT_EQ(SimBoxCount(), 0u);
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

// The icon's picture for each state a user must know, and the states that
// leave the PC keys without a hook or the serial input without a port; the
// light of the device in the main window shows the same state in the icon's
// colour, painted anew when the system next asks (not from the key itself).
TEST_F(ShellTest, IconAndTheDevicesLightShowEachState) {
  struct Case {
    const char* name;
    void (*setUp)();
    int32_t picture;
  };
  const Case cases[] = {
      {"started", [] {}, kTrayChordsOn},
      {"another key: the off switch", [] { SimUserKey(kWmKeyDown, 'X'); }, kTrayChordsOff},
      {"off, then Esc",
       [] {
         SimUserKey(kWmKeyDown, 'X');
         SimUserKey(kWmKeyDown, kVkEscape);
       },
       kTrayChordsOn},
      {"HQ mode",
       [] {
         SimUserKey(kWmKeyDown, 'S');
         SimUserKey(kWmKeyDown, 'Q');
         SimUserKey(kWmKeyUp, 'Q');
       },
       kTrayChordsOff},
      {"the mouse mode", [] { gMouseMode = 1, NoticeStateChanged(); }, kTrayMouseMode},
      {"a port that is not there",
       [] {
         SimSetSerialDevices({});
         ShellCommand(IDM_COM3);
       },
       kTrayNoInput},
      {"a port open", [] { ShellCommand(IDM_COM3); }, kTrayChordsOn},
      {"the hook refused at its reinstall",
       [] {
         SimFailHookInstall(true);
         UnInstallHook();
         InstallHook();
       },
       kTrayNoInput},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetProgram();
    ASSERT_EQ(ShellCreate(), 0);
    gPaintBmp();  // the window's first paint: the device, its light on
    const size_t staleBefore = SimPictureStaleCount();
    c.setUp();
    EXPECT_EQ(SimTrayPicture(), c.picture);
    EXPECT_EQ(TrayPictureNow(), c.picture);
    // a light that no longer shows the state asks for a paint
    if (c.picture != kTrayChordsOn) {
      EXPECT_GT(SimPictureStaleCount(), staleBefore);
    }
    gPaintBmp();  // as the system asks for it
    const SimPainted p = SimLastPainted();
    ASSERT_EQ(p.resource, SimShownPicture());
    ChartList list;
    ASSERT_TRUE(ChartLayout(kPictureDevice, p.width, p.height, nullptr, &list, c.picture));
    ASSERT_EQ(p.pixels.size(), static_cast<size_t>(p.width) * static_cast<size_t>(p.height));
    const size_t at = static_cast<size_t>(list.lightY) * static_cast<size_t>(p.width) +
                      static_cast<size_t>(list.lightX);
    EXPECT_EQ(p.pixels[at], ChartLightColour(c.picture));
  }
}

// The sound option as an options file gives it: a number, 0 is off; what
// is not a number counts as unset (off); of a key given twice the last.
TEST_F(ShellTest, SoundOptionIsReadLenientlyFromTheOptionsFile) {
  struct Case {
    const char* text;
    bool on;
  };
  const Case cases[] = {
      {"", false},
      {"switch-sound=1\r\n", true},
      {"  Switch-Sound = 1 \n", true},
      {"switch-sound=7\n", true},
      {"switch-sound=0\n", false},
      {"switch-sound=yes\n", false},
      {"switch-sound=1\nswitch-sound=0\n", false},
      {"; switch-sound=1\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ResetProgram();
    WriteFile("vexaw-options.ini", c.text);
    ASSERT_EQ(ShellCreate(), 0);
    EXPECT_EQ(SwitchSoundOn != 0, c.on);
    const auto checked = SimCheckedItems();
    EXPECT_EQ(std::count(checked.begin(), checked.end(), IDM_SWITCH_SOUND), c.on ? 1 : 0);
  }
}

// Setting the option rewrites only its own line: the user's comment and an
// option of another version stay as they were.
TEST_F(ShellTest, SoundOptionIsSavedBesideTheLinesTheProgramDoesNotOwn) {
  WriteFile("vexaw-options.ini", "; mine\r\nfuture-option=abc\r\nswitch-sound=0\r\n");
  ASSERT_EQ(ShellCreate(), 0);
  ShellCommand(kCmdSwitchSound);
  EXPECT_EQ(ReadFile("vexaw-options.ini"), "; mine\r\nfuture-option=abc\r\nswitch-sound=1\r\n");
  EXPECT_FALSE(Exists("vexaw-options.ini.tmp"));
}

// Whether a start stays hidden to the icon: asked for by the switch or the
// option, and only where the icon is there to bring the window back and it
// is not the first start.
TEST_F(ShellTest, QuietStartHidesTheWindowOnlyWhereTheIconCanBringItBack) {
  struct Case {
    const char* name;
    const char* commandLine;
    const char* options;  // nullptr: no options file
    bool settings;        // vexaw.ini is there
    bool tray;            // the shell has a notification area
    bool hidden;
  };
  const Case cases[] = {
      {"the switch", "--hidden", nullptr, true, true, true},
      {"the switch in capitals among others", "/x /HIDDEN -y", nullptr, true, true, true},
      {"-hidden", "-hidden", nullptr, true, true, true},
      {"the option", "", "start-hidden=1\r\n", true, true, true},
      {"neither", "", nullptr, true, true, false},
      {"the option off", "", "start-hidden=0\r\n", true, true, false},
      {"a word that only holds it", "--hiddenly x--hidden", nullptr, true, true, false},
      {"the first start ever", "--hidden", "start-hidden=1\r\n", false, true, false},
      {"no notification area", "--hidden", nullptr, true, false, false},
  };
  ASSERT_EQ(ShellCreate(), 0);
  ShellShutdown();
  const std::string ini = ReadFile("vexaw.ini");
  ASSERT_FALSE(ini.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetProgram();
    std::remove("vexaw.ini");
    std::remove("vexaw-options.ini");
    if (c.settings) WriteFile("vexaw.ini", ini);
    if (c.options) WriteFile("vexaw-options.ini", c.options);
    SimSetCommandLine(c.commandLine);
    SimFailCreate("tray", !c.tray);
    ASSERT_TRUE(ShellStart());
    EXPECT_EQ(SimWindow(), c.hidden ? SimWindowState::Hidden : SimWindowState::Shown);
    EXPECT_EQ(SimTrayShown(), c.tray);
    EXPECT_EQ(SimBoxCount(), c.settings ? 0u : 1u);  // the first-start box
  }
}

TEST_F(ShellTest, StartHiddenOptionIsSavedAndCheckedInTheFileMenu) {
  ASSERT_EQ(ShellCreate(), 0);
  ShellCommand(kCmdStartHidden);
  EXPECT_NE(ReadFile("vexaw-options.ini").find("start-hidden=1\r\n"), std::string::npos);
  const auto checked = SimCheckedItems();
  EXPECT_EQ(std::count(checked.begin(), checked.end(), IDM_START_HIDDEN), 1);
  // the window stays as it is: the option is for the next start
  EXPECT_EQ(SimWindow(), SimWindowState::Shown);
  ShellCommand(kCmdStartHidden);
  EXPECT_NE(ReadFile("vexaw-options.ini").find("start-hidden=0\r\n"), std::string::npos);
}

// The switch key as the options file gives it, and the menus that show it:
// a key the switch key may not be, or a text that names none, leaves the
// built-in one; "off" leaves none.
TEST_F(ShellTest, SwitchKeyIsReadLenientlyFromTheOptionsFileAndShownInTheMenus) {
  struct Case {
    const char* options;
    uint8_t vk, mods;
    const char* shown;  // after the tab of the menu items
  };
  const Case cases[] = {
      {"", kVkSpace, kModCtrl | kModAlt, "Ctrl+Alt+Space"},
      {"switch-key=ctrl+shift+f12\r\n", kVkF1 + 11, kModCtrl | kModShift, "Ctrl+Shift+F12"},
      {"Switch-Key = ScrollLock\n", kVkScroll, 0, "ScrollLock"},
      {"switch-key=off\n", 0, 0, nullptr},
      {"switch-key=\n", 0, 0, nullptr},
      {"switch-key=esc\n", kVkSpace, kModCtrl | kModAlt, "Ctrl+Alt+Space"},
      {"switch-key=f\n", kVkSpace, kModCtrl | kModAlt, "Ctrl+Alt+Space"},
      {"switch-key=hyper+q\n", kVkSpace, kModCtrl | kModAlt, "Ctrl+Alt+Space"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    ResetProgram();
    WriteFile("vexaw-options.ini", c.options);
    ASSERT_EQ(ShellCreate(), 0);
    EXPECT_EQ(SwitchKeyVk, c.vk);
    EXPECT_EQ(SwitchKeyMods, c.mods);
    const std::string key = c.shown ? std::string("\t") + c.shown : std::string();
    EXPECT_EQ(SimMenuItemText(IDM_CHORD_INPUT), "Chord input &off and on" + key);
    ShellTrayMenu();
    const auto menu = SimTrayMenu();
    EXPECT_NE(std::find(menu.begin(), menu.end(),
                        "item 1003 \"&Chord input on" + std::string(c.shown ? "\\x09" : "") +
                            (c.shown ? c.shown : "") + "\" checked"),
              menu.end());
  }
}

// Keyboard > G and H type g and h: saved in the options file, read back at
// the next start, checked in the menu.
TEST_F(ShellTest, GAndHLettersOptionIsSavedReadBackAndChecked) {
  ASSERT_EQ(ShellCreate(), 0);
  EXPECT_EQ(GhLetters, 0);
  ShellCommand(IDM_GH_LETTERS);
  EXPECT_EQ(GhLetters, 1);
  EXPECT_NE(ReadFile("vexaw-options.ini").find("gh-letters=1\r\n"), std::string::npos);
  auto checked = SimCheckedItems();
  EXPECT_EQ(std::count(checked.begin(), checked.end(), IDM_GH_LETTERS), 1);
  ShellOnClose();
  for (const char* text : {"gh-letters=1\r\n", "GH-Letters = 2\n", "gh-letters=no\n", ""}) {
    SCOPED_TRACE(text);
    const bool on = std::string(text).find("=1") != std::string::npos ||
                    std::string(text).find("= 2") != std::string::npos;
    ResetProgram();
    WriteFile("vexaw-options.ini", text);
    ASSERT_EQ(ShellCreate(), 0);
    EXPECT_EQ(GhLetters != 0, on);
    checked = SimCheckedItems();
    EXPECT_EQ(std::count(checked.begin(), checked.end(), IDM_GH_LETTERS), on ? 1 : 0);
  }
}

}  // namespace
