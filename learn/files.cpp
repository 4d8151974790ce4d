// Writing a file of the learning aids and the options safely, through the
// platform's one way of saving a file (PlatSaveFile): a temporary file
// created afresh, written in full, then put in the place of the real one in
// one step.
#include <cstdio>

#include "learn/options.h"
#include "platform/platform.h"

namespace {

// The text WriteFileSafely saves, for WriteText.
const char* saveText = nullptr;
size_t textLength = 0;

bool WriteText(std::FILE* f) { return std::fwrite(saveText, 1, textLength, f) == textLength; }

}  // namespace

int32_t WriteFileSafely(const char* path, const char* data, size_t len) {
  if (!path || (!data && len > 0)) return 1;
  saveText = data ? data : "";
  textLength = len;
  // A file that exists but cannot be opened for writing (read-only, a
  // directory) is one the user protected: PlatSaveFile does not replace it.
  const bool saved = PlatSaveFile(path, false, WriteText);
  saveText = nullptr;
  textLength = 0;
  return saved ? 0 : 1;
}
