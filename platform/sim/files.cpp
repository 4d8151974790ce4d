// File services of the simulated system: the host's own file system.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/platform.h"

std::FILE* PlatCreateNewFile(const char* path, bool) {
  // O_EXCL fails on any existing name, a link that points nowhere included.
  const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
  if (fd < 0) return nullptr;
  std::FILE* f = fdopen(fd, "wb");
  if (!f) close(fd);
  return f;
}

bool PlatRemoveFileNoLink(const char* path) {
  // unlink() removes a link itself.
  return unlink(path) == 0 || errno == ENOENT;
}

std::FILE* PlatOpenFileNoLink(const char* path, bool) {
  const int fd = open(path, O_RDWR | O_NOFOLLOW);
  if (fd < 0) return nullptr;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return nullptr;
  }
  std::FILE* f = fdopen(fd, "r+b");
  if (!f) close(fd);
  return f;
}

bool PlatTruncateFile(std::FILE* f, long length) {
  return f && length >= 0 && std::fflush(f) == 0 && ftruncate(fileno(f), length) == 0;
}

// rename() replaces an existing target in one step on POSIX systems.
bool PlatReplaceFile(const char* from, const char* to) { return std::rename(from, to) == 0; }
