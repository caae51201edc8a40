// The part of PhysFS's interface the game's asset lookup uses, for the
// Windows build, where PhysFS's own source is not to be had here: folders and
// zip archives ("dat" files) mounted into one tree, read-only. The Linux
// build uses the packaged library itself.
#pragma once

#include <cstdint>

using PHYSFS_sint64 = int64_t;
using PHYSFS_uint64 = uint64_t;

struct PHYSFS_File;

enum PHYSFS_FileType {
  PHYSFS_FILETYPE_REGULAR,
  PHYSFS_FILETYPE_DIRECTORY,
  PHYSFS_FILETYPE_SYMLINK,
  PHYSFS_FILETYPE_OTHER
};

struct PHYSFS_Stat {
  PHYSFS_sint64 filesize = -1;
  PHYSFS_FileType filetype = PHYSFS_FILETYPE_OTHER;
};

enum PHYSFS_ErrorCode {
  PHYSFS_ERR_OK,
  PHYSFS_ERR_NOT_FOUND,
  PHYSFS_ERR_CORRUPT,
  PHYSFS_ERR_IO,
  PHYSFS_ERR_BAD_FILENAME
};

int PHYSFS_init(const char* argv0);
int PHYSFS_isInit();
int PHYSFS_deinit();
void PHYSFS_permitSymbolicLinks(int allow);
// A folder or a zip archive, its tree placed under `mount_point` (null or "" for the top).
int PHYSFS_mount(const char* source, const char* mount_point, int append);
int PHYSFS_unmount(const char* source);
char** PHYSFS_getSearchPath();
void PHYSFS_freeList(void* list);
int PHYSFS_stat(const char* path, PHYSFS_Stat* out);
// The source that holds `path`: a folder, or the archive's own file.
const char* PHYSFS_getRealDir(const char* path);
PHYSFS_File* PHYSFS_openRead(const char* path);
PHYSFS_sint64 PHYSFS_fileLength(PHYSFS_File* f);
PHYSFS_sint64 PHYSFS_readBytes(PHYSFS_File* f, void* buffer, PHYSFS_uint64 len);
PHYSFS_sint64 PHYSFS_tell(PHYSFS_File* f);
int PHYSFS_seek(PHYSFS_File* f, PHYSFS_uint64 pos);
int PHYSFS_close(PHYSFS_File* f);
PHYSFS_ErrorCode PHYSFS_getLastErrorCode();
const char* PHYSFS_getErrorByCode(PHYSFS_ErrorCode code);
