// What the game's file code takes from POSIX and mingw-w64 lacks, for the
// Windows build only: the build includes this ahead of every C++ source, so
// the code that opens save files, text files and folders is the same on both
// systems. Paths are UTF-8: the program's manifest makes that the code page
// Windows gives it.
#pragma once

// localtime_r and gmtime_r from mingw-w64's time.h.
#define _POSIX_THREAD_SAFE_FUNCTIONS 200112L

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <sys/types.h>

// Not inherited by other programs, and the bytes as they are: a save file
// must never have its line ends translated.
#define O_CLOEXEC (_O_NOINHERIT | _O_BINARY)
// Opening a file never waits on Windows, and there are no terminals to adopt.
#define O_NONBLOCK 0
#define O_NOCTTY 0
#define O_NOFOLLOW 0
#define AT_FDCWD (-100)

// `file` looked up in the folder `at` (a descriptor from os_open_folder, or
// AT_FDCWD for the working folder); an absolute `file` as it is.
int openat(int at, const char* file, int flags, ...);
// A read or write at `offset` (moving the file position, unlike POSIX; the
// game never shares a descriptor between threads).
ssize_t pread(int fd, void* buf, size_t n, off_t offset);
ssize_t pwrite(int fd, const void* buf, size_t n, off_t offset);
