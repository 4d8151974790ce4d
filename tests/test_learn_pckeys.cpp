// Chords as PC keys: the keys of every key set, the user's own keys among
// them, named as their key caps on each PC keyboard; nothing with serial
// input; and the user guide's table of every chord with its keys of key set
// 1, which is what tools/chordref writes and which, pressed as it says,
// types what it says.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "learn_fixture.h"
#include "platform/sim/layouts.h"

#define main chordref_main
#include "tools/chordref/chordref.cpp"
#undef main

namespace {

namespace fs = std::filesystem;

using PcKeys = LearnTest;

std::string Named(int32_t chord, int32_t pcKeyboard = 1) {
  char out[kLearnPcKeysMax];
  LearnChordPcKeys(chord, pcKeyboard, out);
  return out;
}

TEST_F(PcKeys, EveryKeySetNamesItsKeysLeftHandFirst) {
  struct Case {
    int32_t set;
    int32_t chord;
    const char* keys;
  };
  // t is B+C+D, Space D+E+F, 123 all six
  const Case cases[] = {
      {1, 2 | 4 | 8, "D+S+J"},
      {1, 63, "F+D+S+J+K+L"},
      {2, 2 | 4 | 8, "X+Z+Left"},
      {2, 8 | 16 | 32, "Left+Down+Right"},
      {3, 63, "C+X+Z+Num1+Num2+Num3"},
      {4, 2 | 4 | 8, "5+4+I"},
      {4, 8 | 16 | 32, "I+9+0"},
      {5, 2 | 4 | 8, "Num8+Num9+Num1"},
      {6, 63, "Num-+Num/+Num.+Num7+Num4+Num1"},
      {7, 1 | 8, "Num0+Num-"},
      {7, 4 | 32, "Num4+Num/"},
      {9, 2 | 4 | 8, "G+B+O"},  // the user's keys as vexaw.ini has them at first
      {1, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("key set " + std::to_string(c.set) + " chord " + std::to_string(c.chord));
    QwertySet = c.set;
    EXPECT_EQ(Named(c.chord), c.keys);
  }
}

TEST_F(PcKeys, UserKeysAreNamedAsTheirKeyCapsOnTheLayout) {
  QwertySet = 9;
  // punctuation, a function key, the keypad, an arrow, a key without a name
  gVK_A = 0xBA;  // US ; / FIN-SWE diaeresis / German U-umlaut
  gVK_B = 0x74;  // F5
  gVK_C = 0x6B;  // keypad +
  gVK_D = 0xC0;  // US ` / FIN-SWE and German O-umlaut
  gVK_E = kVkUp;
  gVK_F = 0x99;
  EXPECT_EQ(Named(63, 1), ";+F5+Num++`+Up+0x99");
  EXPECT_EQ(Named(63, 2), "\xA8+F5+Num++\xD6+Up+0x99");
  EXPECT_EQ(Named(1 | 8, 4), "\xDC+\xD6");
  // "follow the layout" names the keys as US/UK does
  EXPECT_EQ(Named(1 | 8, kPCkeyboardFollow), ";+`");
}

TEST_F(PcKeys, PunctuationKeysAreNamedAsTheLayoutTypesThem) {
  const uint8_t kOemKeys[] = {0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF,
                              0xC0, 0xDB, 0xDC, 0xDD, 0xDE, 0xE2};
  const struct {
    int32_t pcKeyboard;
    SimLayout layout;
  } layouts[] = {{1, SimLayout::US}, {2, SimLayout::FIN}, {4, SimLayout::DE}};
  for (const auto& l : layouts) {
    const SimLayoutModel& model = SimModel(l.layout);
    for (uint8_t vk : kOemKeys) {
      const char32_t typed = model.keys[vk].normal;
      if (typed == 0 || typed > 0xFF) continue;  // the model has no such key
      char name[16];
      LearnKeyName(vk, l.pcKeyboard, name);
      const char32_t cap = typed >= U'a' && typed <= U'z'                    ? typed - 32
                           : typed >= 0xE0 && typed <= 0xFE && typed != 0xF7 ? typed - 32
                                                                             : typed;
      EXPECT_EQ(static_cast<uint8_t>(name[0]), cap)
          << SimLayoutName(l.layout) << " vk 0x" << std::hex << int(vk) << " is " << name;
      EXPECT_EQ(name[1], '\0');
    }
  }
}

TEST_F(PcKeys, SerialInputAndKeySetsWithoutKeysShowNoKeys) {
  QwertySet = 1;
  ComMode = 1;
  EXPECT_EQ(Named(2 | 4 | 8), "");
  ComMode = 0;
  QwertySet = 8;  // no such key set: the hook passes every key
  EXPECT_EQ(Named(2 | 4 | 8), "");
  uint8_t vk[6];
  EXPECT_FALSE(LearnInputKeys(vk));
}

// ------------------------------------------------------------ the table

fs::path SourceDir() { return fs::path(__FILE__).parent_path().parent_path(); }

std::string Guide() {
  std::ifstream in(SourceDir() / "docs" / "user-guide.md", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(PcKeys, TheGuidesChordTableIsWhatTheGeneratorWritesFromTheTables) {
  chordref::Start();
  const std::string guide = Guide();
  ASSERT_NE(guide.find(chordref::kBegin), std::string::npos);
  EXPECT_TRUE(chordref::Guide(guide) == guide)
      << "the chord table of docs/user-guide.md is out of date: run "
         "tools/chordref/regenerate.sh";
}

// A row of the table: its first cell's character and its last cell's keys.
struct TableRow {
  std::string what, keys;
};

std::vector<TableRow> Rows(const std::string& table) {
  std::vector<TableRow> rows;
  std::istringstream in(table);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("| `", 0) != 0) continue;
    const size_t first = line.find('`', 3);
    const size_t last = line.rfind(" | ");
    rows.push_back({line.substr(3, first - 3), line.substr(last + 3, line.size() - last - 5)});
  }
  return rows;
}

// Presses the PC keys of "D+S+J" together (key set 1), holds them, lets go.
void Press(const std::string& keys) {
  std::vector<uint32_t> vks;
  std::istringstream in(keys);
  std::string name;
  while (std::getline(in, name, '+')) {
    ASSERT_EQ(name.size(), 1u) << keys;
    vks.push_back(static_cast<uint32_t>(name[0]));
  }
  for (uint32_t vk : vks) SimUserKey(kWmKeyDown, vk);
  Ticks(12);
  for (uint32_t vk : vks) SimUserKey(kWmKeyUp, vk);
  Ticks(3);
}

TEST_F(PcKeys, EveryCharacterOfTheTablePressedAsItSaysIsTyped) {
  chordref::Start();
  const std::string table = chordref::Table();
  // the US/UK part: up to the FIN/SWE part
  const std::vector<TableRow> rows = Rows(table.substr(0, table.find("FIN/SWE PC keyboard")));
  size_t letters = 0;
  for (const TableRow& row : rows) {
    SCOPED_TRACE(row.what + ": " + row.keys);
    Begin(1, 1);
    QwertySet = 1;
    const bool digit = row.what.size() == 1 && row.what[0] >= '0' && row.what[0] <= '9';
    // the table's headings: digits between two 123 chords, the symbols
    // plane's signs after SYMB (the signs typed by one chord come first)
    const size_t at = table.find("| `" + row.what + "` ");
    const bool symbol = at > table.find("Signs of the symbols plane");
    if (digit) Press("F+D+S+J+K+L");
    if (symbol) Press("F+S+J+L");
    Press(row.keys);
    if (digit) Press("F+D+S+J+K+L");
    EXPECT_EQ(SimTypedText(SimLayout::US), row.what);
    if (row.what[0] >= 'a' && row.what[0] <= 'z') ++letters;
  }
  EXPECT_EQ(letters, 26u);
  EXPECT_GT(rows.size(), 26u + 10u + 20u);
}

}  // namespace
