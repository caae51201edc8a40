#include "app/game_folders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/excerpt.h"
#include "platform/os_folders.h"
#include "platform/platform.h"
#include "save/save_folder.h"

// The installed asset folder seen from the program's folder; the build sets
// it from the install layout.
#ifndef YOSE_INSTALLED_ASSETS
#define YOSE_INSTALLED_ASSETS "../share/yose"
#endif

const char* const kInstalledAssets = YOSE_INSTALLED_ASSETS;

namespace fs = std::filesystem;

namespace {

// An environment path counts only when it is absolute: a relative one would
// depend on the folder the game happens to start in.
bool usable(const char* path) { return path && path[0] && fs::path(path).is_absolute(); }

// The installed asset folder, or "" when the program does not lie in an
// installed layout.
std::string installed_assets(const std::string& program) {
  if (program.empty()) return "";
  const fs::path assets = (fs::path(program).parent_path() / kInstalledAssets).lexically_normal();
  std::error_code ignored;
  return fs::is_directory(assets / "GameData", ignored) ? assets.string() : "";
}

}  // namespace

bool choose_game_folders(const FolderClues& clues, GameFolders& out, std::string& error) {
  out = GameFolders{};
  out.assets = installed_assets(clues.program);
  out.saves = clues.data_dir;
  if (out.assets.empty() || !out.saves.empty()) return true;
  if (clues.portable) {
    out.saves = out.assets;
  } else if (usable(clues.app_data)) {
    out.saves = (fs::path(clues.app_data) / "yose").string();
  } else if (usable(clues.xdg_data_home)) {
    out.saves = (fs::path(clues.xdg_data_home) / "yose").string();
  } else if (usable(clues.home) || usable(clues.account_home)) {
    out.saves = (fs::path(usable(clues.home) ? clues.home : clues.account_home) / ".local/share/yose").string();
  } else {
    error = "no folder for the save files: neither XDG_DATA_HOME nor HOME is an absolute path; name one with "
            "--data-dir DIR";
    return false;
  }
  return true;
}

bool make_private_folder(const std::string& folder, std::string& error) {
  // Part by part as written: the kernel, not the text, decides where a ".."
  // after a symbolic link leads.
  fs::path made;
  for (const fs::path& part : fs::path(folder)) {
    made /= part;
    const int failure = part.empty() ? 0 : os_make_folder(made.string());
    if (failure == 0 || failure == EEXIST) continue;
    error = excerpt(made.string()) + ": cannot make the folder (" + std::strerror(failure) + ")";
    return false;
  }
  std::error_code ignored;
  if (!fs::is_directory(folder, ignored)) {
    error = excerpt(folder) + ": not a folder";
    return false;
  }
  return true;
}

bool settle_game_folders(const Options& options, std::string& error) {
  FolderClues clues;
  clues.program = os_program_file();
  clues.data_dir = options.data_dir;
  clues.xdg_data_home = std::getenv("XDG_DATA_HOME");
  clues.home = std::getenv("HOME");
  const std::string account_home = os_account_home(), app_data = os_app_data();
  clues.account_home = account_home.c_str();
  clues.app_data = app_data.c_str();
  // Only an unpacked Windows game keeps its files beside itself on request.
  std::error_code ignored;
  clues.portable = !app_data.empty() && !clues.program.empty() &&
                   fs::exists(fs::path(clues.program).parent_path() / "portable.txt", ignored);

  GameFolders folders;
  if (!choose_game_folders(clues, folders, error)) return false;
  if (!folders.saves.empty() && !make_private_folder(folders.saves, error)) {
    error = "the save folder " + error;
    return false;
  }
  if (!set_save_folder(folders.saves)) {
    error = "the save folder " + excerpt(folders.saves) + ": cannot be opened (" + std::strerror(errno) + ")";
    return false;
  }
  fs_set_root(folders.assets.c_str());
  return true;
}
