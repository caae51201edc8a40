// Where the game finds its assets and keeps its files.
//
// Installed, the program lies in PREFIX/bin with its asset tree in
// PREFIX/share/yose/GameData: the assets come from there, and the save files,
// Options.cfg, replays/ and screenshots/ go to $XDG_DATA_HOME/yose
// (~/.local/share/yose when that is unset), whatever folder it is started
// from. On Windows the unpacked game is its own install: the program lies
// beside GameData, and its files go to %APPDATA%\yose, or beside the program
// when a portable.txt lies there. Anywhere else (a build tree, ./play's run/
// folder, a test's folder) both are the working directory, as they always
// were. --data-dir names the folder for the files in either case.
#pragma once

#include <string>

#include "app/options.h"

// The installed asset folder (the one holding GameData) seen from the
// program's folder: "../share/yose" for PREFIX/bin and PREFIX/share, "." on
// Windows.
extern const char* const kInstalledAssets;

struct GameFolders {
  std::string assets;  // the folder that holds GameData; "" for the working directory
  std::string saves;   // "" for the working directory
};

// What the choice goes by; a null or empty variable counts as unset.
struct FolderClues {
  std::string program;  // the program's own file; "" when unknown
  std::string data_dir;  // --data-dir; "" when not given
  const char* xdg_data_home = nullptr;
  const char* home = nullptr;
  const char* account_home = nullptr;  // the home folder the user account names
  const char* app_data = nullptr;      // %APPDATA% on Windows, unset elsewhere
  bool portable = false;               // a portable.txt beside the program (Windows)
};

// false, with the reason, when the installed game finds no folder for its
// files: %APPDATA%, XDG_DATA_HOME and the home folders must be absolute paths
// to count.
bool choose_game_folders(const FolderClues& clues, GameFolders& out, std::string& error);

// Makes `folder` and any missing folder above it, each new one private to the
// user (mode 0700). false, with the reason, when it cannot be made or
// something other than a folder is in its place.
bool make_private_folder(const std::string& folder, std::string& error);

// Chooses the folders for this process from its own location, its
// environment and the options, makes the save folder, and points the save
// files and the asset lookup at them. Before the window opens; false, with a
// message for the player, when there is no usable save folder.
bool settle_game_folders(const Options& options, std::string& error);
