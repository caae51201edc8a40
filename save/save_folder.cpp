/*
 * Holds one process-wide save folder, as a path for beside_saves to build display paths and an
 * open descriptor that save_folder_fd hands to openat.
 */
#include "save/save_folder.h"

#include <fcntl.h>

#include <filesystem>

#include "platform/os_folders.h"

namespace {

struct SaveFolder {
  std::string path;
  int fd = AT_FDCWD;
};
SaveFolder folder;

}  // namespace

bool set_save_folder(const std::string& path) {
  if (folder.fd != AT_FDCWD) os_close_folder(folder.fd);
  // Falls back to the working directory before trying the new path, so a failed open leaves an
  // empty path and AT_FDCWD.
  folder = SaveFolder{};
  if (path.empty()) return true;
  const int fd = os_open_folder(path);
  if (fd < 0) return false;
  folder = SaveFolder{path, fd};
  return true;
}

std::string beside_saves(const std::string& name) {
  return folder.path.empty() ? name : (std::filesystem::path(folder.path) / name).string();
}

int save_folder_fd() { return folder.fd; }
