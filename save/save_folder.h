// The folder the save files live in, with the game's own files beside them
// (Options.cfg, replays/, screenshots/ and any other file of ours). Until a
// folder is set it is the working directory and names are used as given.
#pragma once

#include <string>

// Uses `folder` from now on ("" for the working directory). false, leaving
// the working directory in use, when it cannot be opened as a folder.
bool set_save_folder(const std::string& folder);

// The path of `name` beside the save files: `name` itself for the working
// directory. An absolute `name` stays as it is.
std::string beside_saves(const std::string& name);

// A descriptor of the save folder for openat(), AT_FDCWD for the working
// directory; the save files are opened through it without building paths.
int save_folder_fd();
