// Whole files of ours written so that no failure or planted link can harm
// anything: the bytes go to "NAME.new" made afresh beside the target (never
// through a link, and a stale one is removed rather than followed), and only
// a complete file is renamed to NAME.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/os_folders.h"
#include "platform/platform.h"

namespace {

int make_temporary(int folder, const char* temporary) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;
  int fd = ::openat(folder, temporary, kFlags, 0644);
  // Left by a run that stopped half way, or planted: the name, not what it
  // may lead to, is removed.
  if (fd < 0 && errno == EEXIST && ::unlinkat(folder, temporary, 0) == 0)
    fd = ::openat(folder, temporary, kFlags, 0644);
  return fd;
}

bool write_whole(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

int put_in_place(int folder, const char* temporary, const char* name, int replace) {
  if (replace) return ::renameat(folder, temporary, folder, name);
  return ::renameat2(folder, temporary, folder, name, RENAME_NOREPLACE);
}

}  // namespace

int fs_write_file_at(int folder, const char* name, const void* data, size_t size, int replace) {
  // Only a regular file is ever replaced: a link, a device or a folder in its
  // place stays as it is.
  struct stat there;
  if (::fstatat(folder, name, &there, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(there.st_mode))
    return S_ISDIR(there.st_mode) ? EISDIR : EEXIST;
  const std::string temporary = std::string(name) + ".new";
  const int fd = make_temporary(folder, temporary.c_str());
  if (fd < 0) return errno;
  // The close is what tells a full disk on some file systems.
  bool ok = write_whole(fd, static_cast<const char*>(data), size) && ::fsync(fd) == 0;
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && put_in_place(folder, temporary.c_str(), name, replace) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) ::unlinkat(folder, temporary.c_str(), 0);
  return error;
}

int fs_write_file(const char* path, const void* data, size_t size, int replace) {
  const std::string whole(path);
  const size_t slash = whole.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : whole.substr(0, slash);
  const std::string name = slash == std::string::npos ? whole : whole.substr(slash + 1);
  if (name.empty()) return EISDIR;
  const int at = os_open_folder(folder);
  if (at < 0) return errno;
  const int error = fs_write_file_at(at, name.c_str(), data, size, replace);
  os_close_folder(at);
  return error;
}
