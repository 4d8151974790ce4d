// Writing the program's own files safely, through the platform's one way
// of saving a file (PlatSaveFile): a temporary file created afresh, written
// in full, then put in the place of the real one in one step. A save that
// fails is said to the user, once for each file until it saves again.
#include <cstdio>
#include <cstring>

#include "learn/options.h"
#include "platform/platform.h"

namespace {

// The text Save saves, for WriteText.
const char* saveText = nullptr;
size_t textLength = 0;

bool WriteText(std::FILE* f) { return std::fwrite(saveText, 1, textLength, f) == textLength; }

// The files whose failed save the user was told of (the program's few
// names, compared as text), until one of them saves again.
constexpr int32_t kToldRoom = 8;
char told[kToldRoom][64];
int32_t toldCount;

int32_t ToldIndex(const char* path) {
  for (int32_t i = 0; i < toldCount; ++i)
    if (std::strcmp(told[i], path) == 0) return i;
  return -1;
}

void Forget(const char* path) {
  const int32_t i = ToldIndex(path);
  if (i < 0) return;
  std::memcpy(told[i], told[toldCount - 1], sizeof told[i]);
  --toldCount;
}

PlatSaveResult Save(const char* path, bool text, const char* data, size_t len) {
  saveText = data ? data : "";
  textLength = len;
  const PlatSaveResult result = PlatSaveFile(path, text, WriteText);
  saveText = nullptr;
  textLength = 0;
  return result;
}

}  // namespace

void SaveReasonWords(PlatSaveResult result, char* out, size_t cap) {
  if (!out || cap == 0) return;
  const char* words = "";
  switch (result) {
    case PlatSaveResult::kSaved: break;
    case PlatSaveResult::kFolderNotWritable: {
      char folder[260];
      PlatWorkingFolder(folder, sizeof folder);
      if (folder[0]) {
        std::snprintf(out, cap, "the folder %s cannot be written", folder);
        return;
      }
      words = "its folder cannot be written";
      break;
    }
    case PlatSaveResult::kFileReadOnly: words = "the file is read-only"; break;
    case PlatSaveResult::kNotAFile: words = "a folder of that name is in its place"; break;
    case PlatSaveResult::kWriteFailed: words = "the disk is full or cannot be written"; break;
    case PlatSaveResult::kReplaceFailed: words = "another program holds the file"; break;
  }
  std::snprintf(out, cap, "%s", words);
}

void TellSaveFailed(const char* path, const char* reason, const char* after) {
  if (!path || ToldIndex(path) >= 0) return;
  // Noted before the box: the box pumps messages, and whatever saves again
  // meanwhile is told no second time.
  if (toldCount < kToldRoom) std::snprintf(told[toldCount++], sizeof told[0], "%s", path);
  char text[768];
  std::snprintf(text, sizeof text, "%s could not be saved: %s.\n\n%s", path, reason ? reason : "",
                after ? after : "");
  PlatMessageBox(text, kSaveFailedCaption, kBoxOk | kBoxIconWarning);
}

int32_t SaveFileTelling(const char* path, bool text, const char* data, size_t len,
                        const char* after) {
  if (!path || (!data && len > 0)) return 1;
  return TellSaveResult(path, Save(path, text, data, len), after);
}

int32_t TellSaveResult(const char* path, PlatSaveResult result, const char* after) {
  if (result == PlatSaveResult::kSaved) {
    Forget(path);
    return 0;
  }
  char reason[384];
  SaveReasonWords(result, reason, sizeof reason);
  TellSaveFailed(path, reason, after);
  return 1;
}

void ResetSaveTellingState() { toldCount = 0; }
