// File services on Windows, on which PlatSaveFile (platform/savefile.cpp)
// is built: new files created exclusively, links never followed, a file
// put in the place of another in one step, data and name written through
// to the disk.
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "platform/win32/win32.h"

#include <fcntl.h>
#include <io.h>

namespace {

// A stream on a file handle: text or binary, for writing or for update.
std::FILE* StreamOf(HANDLE h, bool text, bool update) {
  if (h == INVALID_HANDLE_VALUE) return nullptr;
  const int mode = (update ? _O_RDWR : _O_WRONLY) | (text ? _O_TEXT : _O_BINARY);
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), mode);
  if (fd < 0) {
    CloseHandle(h);
    return nullptr;
  }
  std::FILE* f = _fdopen(fd, update ? (text ? "r+" : "r+b") : (text ? "w" : "wb"));
  if (!f) _close(fd);
  return f;
}

// Another program has the file open and shares it with no writer.
bool HeldByAnother(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

}  // namespace

std::FILE* PlatCreateNewFile(const char* path, bool text) {
  // CREATE_NEW fails on any existing name, a link included.
  HANDLE h =
      CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  return StreamOf(h, text, false);
}

bool PlatRemoveFileNoLink(const char* path) {
  // DeleteFile removes a Windows link itself, but under Wine it removes the
  // file that a Unix link points to and keeps the link. Moving a new file
  // of the program's own over the name replaces the name itself on both,
  // and that file can then be deleted.
  char spare[MAX_PATH + 16];
  const int n = std::snprintf(spare, sizeof spare, "%s.%lu", path,
                              static_cast<unsigned long>(GetCurrentProcessId()));
  if (n < 0 || static_cast<size_t>(n) >= sizeof spare) return false;
  HANDLE h =
      CreateFileA(spare, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  CloseHandle(h);
  if (!MoveFileExA(spare, path, MOVEFILE_REPLACE_EXISTING)) {
    DeleteFileA(spare);
    return GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES;
  }
  return DeleteFileA(path) != 0;
}

std::FILE* PlatOpenFileNoLink(const char* path, bool text) {
  // The name itself is opened, not what a link points to; a link, a
  // directory or a device is refused. Wine shows a Unix link as the file
  // it points to: the file opened must then be found under the name asked
  // for.
  HANDLE h = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                         OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) return nullptr;
  BY_HANDLE_FILE_INFORMATION info;
  char final[MAX_PATH * 2], full[MAX_PATH * 2];
  const DWORD finalLength = GetFinalPathNameByHandleA(h, final, sizeof final, FILE_NAME_NORMALIZED);
  const DWORD fullLength = GetFullPathNameA(path, sizeof full, full, nullptr);
  const char* named = final;
  if (std::strncmp(named, "\\\\?\\", 4) == 0) named += 4;
  const bool same = finalLength > 0 && finalLength < sizeof final && fullLength > 0 &&
                    fullLength < sizeof full && lstrcmpiA(named, full) == 0;
  if (!same || !GetFileInformationByHandle(h, &info) || GetFileType(h) != FILE_TYPE_DISK ||
      (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY))) {
    CloseHandle(h);
    return nullptr;
  }
  return StreamOf(h, text, true);
}

bool PlatTruncateFile(std::FILE* f, long length) {
  return f && length >= 0 && std::fflush(f) == 0 && _chsize(_fileno(f), length) == 0;
}

bool PlatFlushFile(std::FILE* f) {
  // The C library's buffer to the system, then the system's to the disk.
  if (!f || std::fflush(f) != 0) return false;
  const intptr_t h = _get_osfhandle(_fileno(f));
  return h != -1 && FlushFileBuffers(reinterpret_cast<HANDLE>(h)) != 0;
}

bool PlatReplaceFile(const char* from, const char* to) {
  if (!from || !to) return false;
  return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

PlatFileState PlatProbeFile(const char* path) {
  if (!path) return PlatFileState::kNoFile;
  const DWORD attributes = GetFileAttributesA(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
      return PlatFileState::kNoFile;
    return HeldByAnother(error) ? PlatFileState::kHeld : PlatFileState::kReadOnly;
  }
  if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
    return PlatFileState::kNotAFile;
  if (attributes & FILE_ATTRIBUTE_READONLY) return PlatFileState::kReadOnly;
  // Refused to this user, or held by another program without sharing.
  HANDLE h = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE)
    return HeldByAnother(GetLastError()) ? PlatFileState::kHeld : PlatFileState::kReadOnly;
  CloseHandle(h);
  return PlatFileState::kWritable;
}

void PlatWorkingFolder(char* out, size_t cap) {
  if (!out || cap == 0) return;
  const DWORD n = GetCurrentDirectoryA(static_cast<DWORD>(cap), out);
  if (n == 0 || n >= cap) out[0] = '\0';
}
