// Fuzz target for the Quickword editor on a user file of any bytes: the
// first three bytes choose the language and the pair, the rest is
// "vexa-shortcuts.usr". Listing its faults never runs past their room.
// Saving a word either leaves every byte of the file as it was, or changes
// that one field alone: the file read back gives the word on the pair, and
// every other pair and language exactly what the file gave before.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "learn/learn.h"
#include "learn/wordedit.h"
#include "platform/sim/sim.h"
#include "tables/tables.h"
#include "tests/fuzz/fuzz_checks.h"

namespace {

std::string ReadAll(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// The four words and the label of every language slot as the start-up
// reader takes a text, and whether the slot's line was read.
struct Words {
  char w[4][782][33];
  uint8_t read[782];
};

void ReadWords(const std::string& text, Words* out) {
  SetBuiltinWords();
  ReadShortcutsText(text.data(), text.size());
  SetWordPlaceholders();
  for (int32_t l = 1; l <= 4; ++l) std::memcpy(out->w[l - 1], WordTable(l), sizeof out->w[0]);
  std::memcpy(out->read, UsrSlotRead, sizeof out->read);
}

Words before, after;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  SimSetRecording(false);  // the file services' log would only grow
  const int32_t language = data[0] % 4 + 1;
  const int32_t slot = (data[1] * 256 + data[2]) % kWordSlots + 1;
  const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
  {
    std::ofstream out(kWordUserFile, std::ios::binary | std::ios::trunc);
    out << text;
  }
  ResetWordEditState();
  ReadWords(text, &before);
  LearnIndexBuilt = 1;  // the lookup's index is not what is tried here

  const int32_t state = WordCheckFile();
  Check(state == kWordFileRead || state == kWordFileFaults || state == kWordFileUnreadable);
  Check(InRange(WordFaultCount, 0, kWordFaultsMax) && WordFaultCount <= WordFaultTotal);
  for (int32_t i = 0; i < WordFaultCount; ++i) {
    Check(Ended(WordFaults[i].text, sizeof WordFaults[i].text));
    Check(InRange(WordFaults[i].line, 0, kWordSlots + 1));
  }

  char message[kWordMessageMax];
  const int32_t r = WordSave(language, slot, "fuzz ", true, message, sizeof message);
  Check(Ended(message, sizeof message) && message[0] != '\0');
  const std::string now = ReadAll(kWordUserFile);
  if (r != kWordSaved) {
    Check(r == kWordRefused && now == text);
    return 0;
  }
  // Only the bytes of the one field changed.
  ReadWords(now, &after);
  Check(after.read[slot] == 1);
  Check(std::strcmp(after.w[language - 1][slot], "fuzz ") == 0);
  for (int32_t l = 1; l <= 4; ++l)
    for (int32_t s = 1; s <= kWordSlots; ++s) {
      if (s == slot && l == language) continue;
      Check(after.read[s] == before.read[s] || s == slot);
      const char* a = after.w[l - 1][s];
      const char* b = before.w[l - 1][s];
      Check(std::strcmp(a, b) == 0 || (s == slot && !before.read[s]));
    }
  // The word already there needs no change of the file.
  if (std::strcmp(before.w[language - 1][slot], "fuzz ") == 0 && before.read[slot])
    Check(now == text);
  return 0;
}
