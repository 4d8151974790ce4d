// Writing a file of the program safely: a temporary file created afresh,
// written in full, then put in the place of the real one in one step.
//
// This is the one place that creates such a temporary file for the learning
// aids and the options, so that a shared helper of the platform can take
// its place here alone.
#include <fcntl.h>

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>

#if defined(_WIN32)
#include <io.h>
constexpr int kNewFileMode = _S_IREAD | _S_IWRITE;
#else
#include <unistd.h>
constexpr int kNewFileMode = 0644;
#endif

#include "learn/options.h"
#include "platform/platform.h"

#ifndef O_BINARY
#define O_BINARY 0
#endif

namespace {

// Creates path as a new file for writing; never opens an existing file or
// follows a link of that name. -1 when it cannot.
int CreateNew(const char* path) {
  int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_BINARY, kNewFileMode);
  if (fd < 0 && errno == EEXIST) {
    // A temporary file left by a run that stopped while saving: it is ours
    // and worth nothing; remove it (a link is removed, not what it points
    // to) and try once more.
    if (std::remove(path) != 0) return -1;
    fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_BINARY, kNewFileMode);
  }
  return fd;
}

bool WriteAll(int fd, const char* data, size_t len) {
  while (len > 0) {
    unsigned chunk = len > 65536 ? 65536u : static_cast<unsigned>(len);
    auto n = write(fd, data, chunk);
    if (n <= 0) return false;
    data += n;
    len -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

int32_t WriteFileSafely(const char* path, const char* data, size_t len) {
  if (!path || (!data && len > 0)) return 1;
  // A file that exists but cannot be opened for writing (read-only, a
  // directory) is one the user protected: it is not replaced.
  if (std::FILE* probe = std::fopen(path, "r+b")) {
    std::fclose(probe);
  } else if (std::FILE* exists = std::fopen(path, "rb")) {
    std::fclose(exists);
    return 1;
  }
  char tmp[512];
  int n = std::snprintf(tmp, sizeof tmp, "%s.tmp", path);
  if (n < 0 || static_cast<size_t>(n) >= sizeof tmp) return 1;
  int fd = CreateNew(tmp);
  if (fd < 0) return 1;
  bool ok = WriteAll(fd, data, len);
  if (close(fd) != 0) ok = false;
  if (!ok || !PlatReplaceFile(tmp, path)) {
    std::remove(tmp);
    return 1;
  }
  return 0;
}
