/*
 * Answers the os_folders questions from POSIX: the program is the target of /proc/self/exe, home
 * comes from the password entry of the real user, and there is no application data folder, so ""
 * is returned. Folders are made owner-only (0700) and opened as real directory descriptors that
 * openat() takes directly.
 */
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/os_folders.h"

std::string os_program_file() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).string();
}

std::string os_account_home() {
  const passwd* account = getpwuid(getuid());
  return account && account->pw_dir ? account->pw_dir : "";
}

std::string os_app_data() { return ""; }

// errno is read straight after mkdir, before any other call can change it.
int os_make_folder(const std::string& path) { return ::mkdir(path.c_str(), 0700) == 0 ? 0 : errno; }

int os_open_folder(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

void os_close_folder(int fd) { ::close(fd); }
