// The Quickword reference page (docs/quickwords.html, also in the release):
// the committed page is exactly what tools/wordref writes from the current
// tables, and what it tells the user is what the program does: every word
// listed with two chords is the text that rolling those two chords types.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "quickword_fixture.h"

#define main wordref_main
#include "tools/wordref/wordref.cpp"
#undef main

namespace {

namespace fs = std::filesystem;

fs::path SourceDir() { return fs::path(__FILE__).parent_path().parent_path(); }

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

using wordref::Lang;

class WordReference : public QuickwordTest {};

TEST_F(WordReference, CommittedPageIsWhatTheGeneratorWritesFromTheTables) {
  SetChordTable();
  SetKeyTables();
  SetBuiltinWords();
  std::string page = wordref::Page();
  std::string committed = ReadAll(SourceDir() / "docs" / "quickwords.html");
  EXPECT_TRUE(page == committed)
      << "docs/quickwords.html is out of date: run tools/wordref/regenerate.sh";
}

// Each listed pair, rolled on a freshly started program, types the word the
// page shows (its plain form: the words whose characters all type
// themselves, which is nearly all of them).
TEST_F(WordReference, EveryListedPairTypesItsWord) {
  struct Case {
    Lang lang;
    int32_t language, pcKeyboard;
  } const cases[] = {{Lang::English, 1, 1}, {Lang::Finnish, 2, 2}};
  for (const Case& c : cases) {
    std::vector<wordref::Row> rows = wordref::Rows(c.lang);
    size_t checked = 0;
    for (const wordref::Row& row : rows) {
      if (!row.plain) continue;
      Start(c.language, c.pcKeyboard);
      Pair(row.first.ref, row.second.ref);
      EXPECT_EQ(Text(), row.typed)
          << wordref::LangName(c.lang) << " slot " << row.slot << " \"" << row.stored << "\"";
      ++checked;
    }
    // the few that press keys instead of typing are shown as keys
    EXPECT_GT(checked, rows.size() * 9 / 10) << wordref::LangName(c.lang);
  }
}

// How the page writes the words that do more than type letters.
TEST_F(WordReference, SpecialWordsAreShownAsTheyAct) {
  struct Case {
    Lang lang;
    int32_t slot;
    const char* shown;
    // clang-format off
  } const cases[] = {
      {Lang::English, 2, "yourself"},
      {Lang::English, 760, "I'm"},
      {Lang::English, 40, ". <span class=\"cap\" title=\"the next letter is a capital\">\xE2\x87\xA7</span>"},
      {Lang::English, 370, "\xE2\x90\xA3" "a <span class=\"nosp\">no space</span>"},
      {Lang::English, 449, "<kbd>delete a word</kbd>"},
      {Lang::English, 693, "<kbd>Backspace</kbd>"},
      {Lang::Finnish, 9, "mit\xC3\xA4"},
      {Lang::Finnish, 339, "<span class=\"join\" title=\"takes back the character before\">-</span>kin"},
      {Lang::Finnish, 286, "aa / \xC3\xA4\xC3\xA4"},
  };
  // clang-format on
  for (const Case& c : cases) {
    bool found = false;
    for (const wordref::Row& row : wordref::Rows(c.lang)) {
      if (row.slot != c.slot) continue;
      found = true;
      EXPECT_EQ(row.html, c.shown) << "slot " << c.slot;
    }
    EXPECT_TRUE(found) << "slot " << c.slot << " is not listed";
  }
  // fillers are not words
  for (const wordref::Row& row : wordref::Rows(Lang::Finnish)) {
    EXPECT_EQ(row.stored.find("fin"), std::string::npos) << "slot " << row.slot;
  }
}

}  // namespace
