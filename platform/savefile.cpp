// Saving a file without ever losing the old one, on the file services of
// either platform (platform.h).
#include <cstdio>
#include <cstring>

#include "platform/platform.h"

namespace {

// Room for the old contents of a file rewritten in place, to put them back
// when the rewrite fails. The program's files are far smaller (the
// shortcuts file, the larger one, is under 110 kB).
constexpr size_t kOldRoom = size_t{256} * 1024;
char oldContents[kOldRoom];

// Rewrites the existing file `path` in place: where the folder takes no new
// file. Its old contents are read first and written back if the new ones
// cannot be.
bool RewriteInPlace(const char* path, bool text, bool (*write)(std::FILE* f)) {
  std::FILE* f = PlatOpenFileNoLink(path, text);
  if (!f) return false;
  const size_t old = std::fread(oldContents, 1, sizeof oldContents, f);
  if (old == sizeof oldContents || std::ferror(f)) {
    std::fclose(f);
    return false;
  }
  std::rewind(f);
  bool ok = write(f) && std::fflush(f) == 0 && !std::ferror(f);
  const long length = ok ? std::ftell(f) : -1;
  ok = ok && length >= 0 && PlatTruncateFile(f, length) && PlatFlushFile(f);
  if (!ok) {
    std::clearerr(f);
    std::rewind(f);
    std::fwrite(oldContents, 1, old, f);
    std::fflush(f);
    PlatTruncateFile(f, static_cast<long>(old));
    PlatFlushFile(f);
  }
  return std::fclose(f) == 0 && ok;
}

}  // namespace

PlatSaveResult PlatSaveFile(const char* path, bool text, bool (*write)(std::FILE* f)) {
  if (!path || !write) return PlatSaveResult::kWriteFailed;
  // The one test of whether the file may be replaced: it can be opened for
  // update, or it does not exist at all.
  const PlatFileState state = PlatProbeFile(path);
  if (state == PlatFileState::kReadOnly) return PlatSaveResult::kFileReadOnly;
  if (state == PlatFileState::kNotAFile) return PlatSaveResult::kNotAFile;
  if (state == PlatFileState::kHeld) return PlatSaveResult::kReplaceFailed;
  const bool updatable = state == PlatFileState::kWritable;

  char tmp[512];
  const int n = std::snprintf(tmp, sizeof tmp, "%s.tmp", path);
  if (n < 0 || static_cast<size_t>(n) >= sizeof tmp) return PlatSaveResult::kWriteFailed;
  // A leftover of an earlier save goes first; a link of that name goes
  // itself, never what it points to, and creating the file anew never
  // writes through one.
  PlatRemoveFileNoLink(tmp);
  std::FILE* f = PlatCreateNewFile(tmp, text);
  if (!f) {
    if (!updatable) return PlatSaveResult::kFolderNotWritable;
    return RewriteInPlace(path, text, write) ? PlatSaveResult::kSaved
                                             : PlatSaveResult::kWriteFailed;
  }
  // The data are on the disk before the new file takes the old one's
  // place: otherwise a power cut soon after could leave the name pointing
  // at a file the disk never received.
  bool ok = write(f);
  ok = ok && !std::ferror(f) && PlatFlushFile(f);
  ok = std::fclose(f) == 0 && ok;
  const bool replaced = ok && PlatReplaceFile(tmp, path);
  if (replaced) return PlatSaveResult::kSaved;
  std::remove(tmp);
  return ok ? PlatSaveResult::kReplaceFailed : PlatSaveResult::kWriteFailed;
}
