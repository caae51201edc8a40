// The operating system's side of the game's folders: where the program lies,
// the user's folders, and making and opening folders. One implementation per
// system (platform/os/).
#pragma once

#include <string>

// The running program's own file; "" when it cannot be told.
std::string os_program_file();

// The home folder the user account names; "" when there is none.
std::string os_account_home();

// The folder for each user's application data on systems that have one
// (%APPDATA% on Windows); "" elsewhere.
std::string os_app_data();

// Makes the folder `path` (not those above it), private to the user where the
// system has permissions. 0, or the errno value of the failure (EEXIST when
// something is already in its place).
int os_make_folder(const std::string& path);

// A descriptor of the folder `path` for openat(); -1, with errno set, when it
// cannot be opened as a folder. os_close_folder lets it go.
int os_open_folder(const std::string& path);
void os_close_folder(int fd);
