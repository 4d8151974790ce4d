// File services of the simulated system: the host's own file system. What
// the simulated system adds is its log of the calls a save makes (kind
// file, shown when asked for): the file created or opened, its data flushed
// to the disk, the replace and whether it was written through. It keeps no
// disk cache of its own and never loses power, so a flush hands the data to
// the host (fflush) without forcing the host's disk. The faults of a folder
// or a file the user may not write to are modelled here, as the program
// runs as a user who may (the tests run as root, whom no mode stops).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/sim/sim_internal.h"

namespace {

// Faults: the working folder takes no new file, no rename and no removal
// (a folder the user may not write to), and files that cannot be written.
bool folderReadOnly = false;
std::vector<std::string> readOnlyFiles;

bool IsReadOnlyFile(const char* path) {
  for (const auto& name : readOnlyFiles)
    if (name == path) return true;
  return false;
}

// The name each open file was created or opened under, for the log (the
// few files of one save; a stream closed and made again is named anew).
std::vector<std::pair<std::FILE*, std::string>> fileNames;

void NameFile(std::FILE* f, const char* path) {
  if (!SimRecordingFiles() || !f) return;
  for (auto& entry : fileNames) {
    if (entry.first == f) {
      entry.second = path;
      return;
    }
  }
  fileNames.emplace_back(f, path);
}

std::string NameOf(std::FILE* f) {
  for (const auto& entry : fileNames)
    if (entry.first == f) return entry.second;
  return "?";
}

void RecordFile(const std::string& what, bool ok) {
  SimRecord("file " + what + (ok ? "" : " failed"));
}

}  // namespace

std::FILE* PlatCreateNewFile(const char* path, bool) {
  // O_EXCL fails on any existing name, a link that points nowhere included.
  const int fd = folderReadOnly ? -1 : open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
  std::FILE* f = fd < 0 ? nullptr : fdopen(fd, "wb");
  if (fd >= 0 && !f) close(fd);
  if (SimRecordingFiles()) RecordFile("new " + SimQuote(path), f != nullptr);
  NameFile(f, path);
  return f;
}

bool PlatRemoveFileNoLink(const char* path) {
  // unlink() removes a link itself.
  if (folderReadOnly) return access(path, F_OK) != 0 && errno == ENOENT;
  return unlink(path) == 0 || errno == ENOENT;
}

std::FILE* PlatOpenFileNoLink(const char* path, bool) {
  const int fd = IsReadOnlyFile(path) ? -1 : open(path, O_RDWR | O_NOFOLLOW);
  std::FILE* f = nullptr;
  if (fd >= 0) {
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) f = fdopen(fd, "r+b");
    if (!f) close(fd);
  }
  if (SimRecordingFiles()) RecordFile("open " + SimQuote(path), f != nullptr);
  NameFile(f, path);
  return f;
}

bool PlatTruncateFile(std::FILE* f, long length) {
  return f && length >= 0 && std::fflush(f) == 0 && ftruncate(fileno(f), length) == 0;
}

bool PlatFlushFile(std::FILE* f) {
  const bool ok = f && std::fflush(f) == 0;
  if (SimRecordingFiles()) RecordFile("flush " + SimQuote(NameOf(f).c_str()), ok);
  return ok;
}

// rename() replaces an existing target in one step on POSIX systems.
bool PlatReplaceFile(const char* from, const char* to) {
  const bool ok = !folderReadOnly && std::rename(from, to) == 0;
  if (SimRecordingFiles())
    RecordFile("replace " + SimQuote(from) + " " + SimQuote(to) + (ok ? " write-through" : ""), ok);
  return ok;
}

PlatFileState PlatProbeFile(const char* path) {
  struct stat st;
  if (!path || stat(path, &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? PlatFileState::kNoFile : PlatFileState::kReadOnly;
  if (!S_ISREG(st.st_mode)) return PlatFileState::kNotAFile;
  if (IsReadOnlyFile(path)) return PlatFileState::kReadOnly;
  const int fd = open(path, O_RDWR);
  if (fd < 0) return PlatFileState::kReadOnly;
  close(fd);
  return PlatFileState::kWritable;
}

void PlatWorkingFolder(char* out, size_t cap) {
  if (cap > 0) std::snprintf(out, cap, "%s", kSimWorkingFolder);
}

void SimFolderReadOnly(bool on) { folderReadOnly = on; }
void SimFileReadOnly(const std::string& name, bool on) {
  readOnlyFiles.erase(std::remove(readOnlyFiles.begin(), readOnlyFiles.end(), name),
                      readOnlyFiles.end());
  if (on) readOnlyFiles.push_back(name);
}

void SimResetFiles() {
  fileNames.clear();
  folderReadOnly = false;
  readOnlyFiles.clear();
}
