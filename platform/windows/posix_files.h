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
#define AT_SYMLINK_NOFOLLOW 0x100
#define RENAME_NOREPLACE 1
// A link (any reparse point) as fstatat and lstat report it.
#define S_IFLNK 0xA000
#define S_ISLNK(m) (((m) & S_IFMT) == S_IFLNK)
// Descriptor flags: nothing to change where opening never waits.
#define F_GETFL 3
#define F_SETFL 4

// `file` looked up in the folder `at` (a descriptor from os_open_folder, or
// AT_FDCWD for the working folder); an absolute `file` as it is.
int openat(int at, const char* file, int flags, ...);
// Without following a link: a link (any reparse point) is reported as one.
int fstatat(int at, const char* file, struct stat* st, int flags);
inline int lstat(const char* file, struct stat* st) { return fstatat(AT_FDCWD, file, st, AT_SYMLINK_NOFOLLOW); }
inline int fcntl(int, int, ...) { return 0; }
int unlinkat(int at, const char* file, int flags);
// Within one folder pair; RENAME_NOREPLACE fails with EEXIST where `to` is.
int renameat(int from_at, const char* from, int to_at, const char* to);
int renameat2(int from_at, const char* from, int to_at, const char* to, unsigned flags);
int fsync(int fd);
// A read or write at `offset` (moving the file position, unlike POSIX; the
// game never shares a descriptor between threads).
ssize_t pread(int fd, void* buf, size_t n, off_t offset);
ssize_t pwrite(int fd, const void* buf, size_t n, off_t offset);
