// The simulated system's layouts from the X keyboard database: what keys
// type on German, French and Finnish, Unicode character events, and how
// scenarios choose the system's layout.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "fixture.h"
#include "platform/platform.h"
#include "platform/sim/layouts.h"
#include "platform/sim/sim.h"
#include "platform/sim/sim_internal.h"
#include "tools/vexa-sim/scenario.h"

namespace {

struct Case {
  SimLayout layout;
  const char* keys;
  const char* text;
};

TEST(SimLayouts, KeysTypeTheLayoutsCharacters) {
  const Case cases[] = {
      // German: QWERTZ keys keep their letters' codes; umlauts; AltGr and Shift+AltGr
      {SimLayout::DE, "z y oem1 oem3 oem7 oem4", "zyüöäß"},
      {SimLayout::DE, "+shift 2 3 7 0 oem4 oem2 -shift", "\"§/=?'"},
      {SimLayout::DE, "+ctrl +alt q e 7 oem4 oemplus -alt -ctrl +ralt m oem102 -ralt", "@€{\\~µ|"},
      {SimLayout::DE, "capslock oem1 a +shift b -shift", "ÜAb"},
      {SimLayout::DE, "oem6 e oem5 o +shift oem6 -shift a oem6 space", "éôà´"},
      // French: AZERTY, digits with Shift, dead circumflex and diaeresis
      {SimLayout::FR, "1 2 3 4 5 6 7 8 9 0", "&é\"'(-è_çà"},
      {SimLayout::FR, "+shift 1 2 0 -shift a q w z m", "120aqwzm"},
      {SimLayout::FR, "oemcomma oemperiod oem2 oem8 oem3 oem5", ",;:!ù*"},
      {SimLayout::FR, "oem6 e +shift oem6 -shift i oem6 space oem6 x", "êï^^x"},
      {SimLayout::FR, "+ralt 0 3 oemplus -ralt", "@#}"},
      // Finnish: the euro on AltGr 5, the dead keys of the Windows-like variant
      {SimLayout::FI, "oem6 oem7 oem3 +ralt 5 e 2 -ralt", "åäö€€@"},
      {SimLayout::FI, "oem1 a +shift oem1 -shift o oem4 e +shift oem4 -shift u", "äôéù"},
      // Unicode character events type their character on every layout,
      // whatever is held; a pending accent comes first
      {SimLayout::US, "U+00E4 +shift U+0436 -shift", "äж"},
      {SimLayout::FR, "oem6 U+00E4", "^ä"},
      {SimLayout::FIN, "U+20AC U+1F600", "€😀"},
  };
  for (const Case& c : cases) {
    SimReset();
    PlayKeys(c.keys);
    EXPECT_EQ(SimTypedText(c.layout), c.text) << SimLayoutName(c.layout) << ": " << c.keys;
  }
}

TEST(SimLayouts, ScenariosChooseTheSystemLayoutAndLanguage) {
  std::string errors;
  // at the top: the layout at start as well as the focused window's
  ASSERT_EQ(ScenarioRun("system-layout fr\nuser-language 0x041D\n", &errors), 0) << errors;
  EXPECT_EQ(PlatSystemLayout(), PlatFocusedLayout());
  EXPECT_EQ(PlatLayoutLanguage(PlatSystemLayout()), 0x040C);
  EXPECT_EQ(PlatUserLanguage(), 0x041D);
  // later: the focused window only; "none" is no focused window
  ASSERT_EQ(ScenarioRun("tick\nsystem-layout de\n", &errors), 0) << errors;
  EXPECT_EQ(SimFocusedLayout(), SimLayout::DE);
  EXPECT_EQ(PlatLayoutLanguage(PlatFocusedLayout()), 0x0407);
  // without a line: a Finnish system, as the program's built-in settings are
  EXPECT_EQ(PlatLayoutLanguage(PlatSystemLayout()), 0x040B);
  EXPECT_EQ(PlatUserLanguage(), 0x040B);
  ASSERT_EQ(ScenarioRun("system-layout none\n", &errors), 0) << errors;
  EXPECT_EQ(PlatFocusedLayout(), 0u);
  // every model has its own id; fin and fi are both Finnish
  EXPECT_NE(SimModel(SimLayout::FIN).id, SimModel(SimLayout::FI).id);
  EXPECT_EQ(PlatLayoutLanguage(SimModel(SimLayout::FI).id), 0x040B);
  // the command line's layout holds for every run until a line changes it
  ScenarioSetSystemLayout(SimLayout::FI);
  ASSERT_EQ(ScenarioRun("tick\n", &errors), 0) << errors;
  EXPECT_EQ(PlatSystemLayout(), SimModel(SimLayout::FI).id);
  EXPECT_EQ(PlatUserLanguage(), 0x040B);
  ScenarioSetSystemLayout(SimLayout::FIN);

  errors.clear();
  EXPECT_EQ(ScenarioRun("system-layout klingon\nsystem-layout\nuser-language 0x10000\n", &errors),
            3);
  EXPECT_NE(errors.find("line 1: unknown layout: klingon"), std::string::npos) << errors;
  EXPECT_NE(errors.find("line 3: usage: user-language LANGID"), std::string::npos) << errors;
}

}  // namespace
