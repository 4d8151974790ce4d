// The status line: the permanent texts of the layout and the language.
#include "shell_fixture.h"

namespace {

// SetLanguage only shows a text: codes other than 2, 3 and 4, such as 0, 7 and -3 here, fall back
// to English.
TEST_F(ShellTest, LanguageTexts) {
  const struct {
    int32_t language;
    const char* text;
  } cases[] = {{1, " Lang: English"}, {2, " Lang: Finnish"}, {3, " Lang: Swedish"},
               {4, " Lang: German"},  {0, " Lang: English"}, {7, " Lang: English"},
               {-3, " Lang: English"}};
  for (const auto& c : cases) {
    // 42 is no case's code, so the check below would catch a call that stored its argument in
    // Language.
    Language = 42;
    SetLanguage(c.language);
    EXPECT_EQ(SimStatus(1), c.text) << c.language;
    EXPECT_EQ(Language, 42);
  }
}

TEST_F(ShellTest, LayoutTextsSelectTheKeystrokeTables) {
  const struct {
    int32_t layout;
    uint8_t usMode, follow;
    const char* text;
  } cases[] = {{1, 1, 0, " PC kbd: US/UK"},   {2, 0, 0, " PC kbd: FIN/SWE"},
               {3, 0, 0, " PC kbd: FIN/SWE"}, {4, 0, 0, " PC kbd: GERMAN"},
               {0, 1, 0, " PC kbd: US/UK"},   {5, 1, 1, " PC kbd: AUTO"},
               {6, 1, 0, " PC kbd: US/UK"},   {-1, 1, 0, " PC kbd: US/UK"}};
  for (const auto& c : cases) {
    PCkeyboard = 42;
    // Both flags start opposite to the expected values, so a case passes only if SetPCkeyboard
    // writes each of them, clearing as well as setting.
    USmode = !c.usMode;
    FollowMode = !c.follow;
    SetPCkeyboard(c.layout);
    EXPECT_EQ(SimStatus(0), c.text) << c.layout;
    EXPECT_EQ(USmode, c.usMode) << c.layout;
    EXPECT_EQ(FollowMode, c.follow) << c.layout;
    EXPECT_EQ(PCkeyboard, 42);
  }
}

TEST_F(ShellTest, StartShowsTheStoredLayoutAndLanguage) {
  // Values count by position, here split by blanks: the 6th (4) is the language, the 8th (4) the
  // PC keyboard and the 21st (1) USmode.
  WriteFile("vexaw.ini",
            "Params: COM1 123456789 123456789 123456789 4 1 4 1 0 0 0 0 100 100 20061115 0 0 0 0 "
            "1 0 0 84 71 66 79 75 77 0 0 0 0 0\n");
  ASSERT_EQ(ShellCreate(), 0);
  EXPECT_EQ(SimStatus(0), " PC kbd: GERMAN");
  EXPECT_EQ(SimStatus(1), " Lang: German");
  EXPECT_EQ(SimStatus(2), "Input: QWERTY Full");
  // USmode as read is replaced by the layout's.
  EXPECT_EQ(USmode, 0);
}

}  // namespace
