// Windows: the program's file and the user's folders from the system in
// UTF-16, handed on as UTF-8; folders "opened" as descriptors that openat()
// resolves back to their paths.
#include <windows.h>

#include <direct.h>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

#include "platform/os_folders.h"

namespace {

// With -1 as the length the count n includes the terminating NUL, so the string gets n - 1
// characters and the second call writes that NUL into the string's own terminator slot. A null,
// empty or unconvertible input gives n <= 1 and so "". For example, L"ab" gives n = 3 and a
// two-byte string.
std::string utf8(const wchar_t* w) {
  if (!w) return "";
  const int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 1) return "";
  std::string out(static_cast<size_t>(n - 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w, -1, out.data(), n, nullptr, nullptr);
  return out;
}

// The reverse of utf8, sized the same way: n counts the NUL, so "" or a failed conversion gives
// L"".
std::wstring utf16(const std::string& s) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, nullptr, 0);
  if (n <= 1) return L"";
  std::wstring out(static_cast<size_t>(n - 1), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, out.data(), n);
  return out;
}

// Folder descriptors: far above any the C runtime hands out.
constexpr int kFirstFolder = 1 << 20;
// Descriptor kFirstFolder + i names folders[i]. Entries are cleared but never removed, so a
// descriptor is never handed out twice.
std::mutex folders_lock;
std::vector<std::string> folders;  // "" for a closed one

// The fd >= kFirstFolder test stops a lower descriptor, whose difference wraps to a huge size_t,
// from indexing. A closed folder answers "", just like an unknown descriptor.
std::string folder_of(int fd) {
  std::lock_guard<std::mutex> hold(folders_lock);
  const size_t i = static_cast<size_t>(fd - kFirstFolder);
  return fd >= kFirstFolder && i < folders.size() ? folders[i] : std::string();
}

}  // namespace

// GetModuleFileNameW returns the full buffer size when it truncated, so the buffer doubles from
// MAX_PATH until the path fits. A return of 0 means failure.
std::string os_program_file() {
  std::vector<wchar_t> buf(MAX_PATH);
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return "";
    if (n < buf.size()) return utf8(buf.data());
    buf.resize(buf.size() * 2);
  }
}

std::string os_account_home() { return ""; }

std::string os_app_data() { return utf8(_wgetenv(L"APPDATA")); }

int os_make_folder(const std::string& path) { return _wmkdir(utf16(path).c_str()) == 0 ? 0 : errno; }

// Only an existing directory gets a descriptor. The path is kept as given, in UTF-8, and path_at
// joins it with names later.
int os_open_folder(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(utf16(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    errno = attributes == INVALID_FILE_ATTRIBUTES ? ENOENT : ENOTDIR;
    return -1;
  }
  std::lock_guard<std::mutex> hold(folders_lock);
  folders.push_back(path);
  return kFirstFolder + static_cast<int>(folders.size() - 1);
}

// A cleared slot makes later lookups through this descriptor fail with EBADF.
void os_close_folder(int fd) {
  std::lock_guard<std::mutex> hold(folders_lock);
  const size_t i = static_cast<size_t>(fd - kFirstFolder);
  if (fd >= kFirstFolder && i < folders.size()) folders[i].clear();
}

namespace {

// `file` looked up in the folder `at`; false (errno set) for an unknown folder.
bool path_at(int at, const char* file, std::wstring& path) {
  // Absolute names and AT_FDCWD ignore the folder. A relative name is joined to the folder's path
  // with a backslash.
  std::string whole = file;
  if (at != AT_FDCWD && !std::filesystem::path(whole).is_absolute()) {
    const std::string folder = folder_of(at);
    if (folder.empty()) {
      errno = EBADF;
      return false;
    }
    whole = folder + "\\" + whole;
  }
  path = utf16(whole);
  return true;
}

// Any error not listed becomes EIO.
int errno_of(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return ENOENT;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
      return EEXIST;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    default:
      return EIO;
  }
}

}  // namespace

// The mode argument is read only with O_CREAT, matching the variadic call's contract.
int openat(int at, const char* file, int flags, ...) {
  int mode = 0;
  if (flags & O_CREAT) {
    va_list args;
    va_start(args, flags);
    mode = va_arg(args, int);
    va_end(args);
  }
  std::wstring path;
  if (!path_at(at, file, path)) return -1;
  // Only the owner's write permission means anything to Windows.
  return _wopen(path.c_str(), flags, mode & 0200 ? _S_IREAD | _S_IWRITE : _S_IREAD);
}

// Only st_mode is filled and the flags are ignored. A reparse point is tested first, so a linked
// folder reads as a link and not as a directory.
int fstatat(int at, const char* file, struct stat* st, int) {
  std::wstring path;
  if (!path_at(at, file, path)) return -1;
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) {
    errno = errno_of(GetLastError());
    return -1;
  }
  *st = {};
  const DWORD a = data.dwFileAttributes;
  st->st_mode = a & FILE_ATTRIBUTE_REPARSE_POINT ? S_IFLNK : a & FILE_ATTRIBUTE_DIRECTORY ? _S_IFDIR : _S_IFREG;
  return 0;
}

int unlinkat(int at, const char* file, int) {
  std::wstring path;
  if (!path_at(at, file, path)) return -1;
  // A link is removed itself, never what it leads to.
  if (DeleteFileW(path.c_str())) return 0;
  errno = errno_of(GetLastError());
  return -1;
}

int renameat2(int from_at, const char* from, int to_at, const char* to, unsigned flags) {
  std::wstring from_path, to_path;
  if (!path_at(from_at, from, from_path) || !path_at(to_at, to, to_path)) return -1;
  // Without MOVEFILE_REPLACE_EXISTING an existing target fails, which errno_of turns into EEXIST.
  // With write-through the call returns only once the move has been flushed.
  const DWORD how = MOVEFILE_WRITE_THROUGH | (flags & RENAME_NOREPLACE ? 0 : MOVEFILE_REPLACE_EXISTING);
  if (MoveFileExW(from_path.c_str(), to_path.c_str(), how)) return 0;
  errno = errno_of(GetLastError());
  return -1;
}

int renameat(int from_at, const char* from, int to_at, const char* to) { return renameat2(from_at, from, to_at, to, 0); }

int fsync(int fd) { return _commit(fd); }

// This is a seek followed by a read, so it leaves the descriptor's file position after the bytes
// read.
ssize_t pread(int fd, void* buf, size_t n, off_t offset) {
  if (_lseeki64(fd, offset, SEEK_SET) < 0) return -1;
  return _read(fd, buf, static_cast<unsigned>(n));
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t offset) {
  if (_lseeki64(fd, offset, SEEK_SET) < 0) return -1;
  return _write(fd, buf, static_cast<unsigned>(n));
}
