// Asset lookup through PhysFS: loose files under the asset root (the working
// directory unless set) win; then every "NAME.<ext>" archive there stands in
// for the folder NAME.
#include <algorithm>
#include <physfs.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/platform.h"
#include "platform/sdl/backend.h"

namespace sdlbk {
namespace {

struct FsConfig {
  bool use_archives = false;
  std::string archive_ext = "dat";
  std::string root;  // "" for the working directory
  bool mounted = false;
  bool dirty = true;
};
FsConfig fs;

void report(const char* what, const std::string& name) {
  std::string line =
      std::string(what) + " " + name + ": " + PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
  sys_log_error(line.c_str());
}

// Paths go to the file system as UTF-8 on every system.
std::string utf8(const std::filesystem::path& path) {
  const std::u8string s = path.u8string();
  return std::string(s.begin(), s.end());
}

void unmount_all() {
  char** list = PHYSFS_getSearchPath();
  if (!list) return;
  for (char** p = list; *p; ++p) PHYSFS_unmount(*p);
  PHYSFS_freeList(list);
}

void mount_archives(const std::filesystem::path& dir) {
  std::error_code ec;
  const std::string ext = "." + fs.archive_ext;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file(ec) || entry.path().extension() != ext) continue;
    const std::string mount_point = entry.path().stem().string() + "/";
    if (!PHYSFS_mount(utf8(entry.path()).c_str(), mount_point.c_str(), 1))
      report("cannot open archive", entry.path().string());
  }
}

}  // namespace

bool fs_ensure() {
  if (!PHYSFS_isInit() && !PHYSFS_init(nullptr)) {
    report("cannot start file system", "");
    return false;
  }
  // ./play links the generated asset tree into the directory it runs from.
  PHYSFS_permitSymbolicLinks(1);
  if (fs.mounted && !fs.dirty) return true;
  unmount_all();
  std::error_code ec;
  const std::filesystem::path root =
      fs.root.empty() ? std::filesystem::current_path(ec) : std::filesystem::path(fs.root);
  if (ec || !PHYSFS_mount(utf8(root).c_str(), nullptr, 1)) {
    report("cannot use the asset folder", root.string());
    return false;
  }
  if (fs.use_archives) mount_archives(root);
  fs.mounted = true;
  fs.dirty = false;
  return true;
}

void fs_shutdown() {
  if (PHYSFS_isInit()) PHYSFS_deinit();
  fs.mounted = false;
  fs.dirty = true;
}

bool fs_exists(const char* path) {
  PHYSFS_Stat st;
  return path && fs_ensure() && PHYSFS_stat(path, &st) && st.filetype != PHYSFS_FILETYPE_DIRECTORY;
}

std::string fs_loose_path(const char* path) {
  if (!path || !fs_ensure()) return "";
  const char* dir = PHYSFS_getRealDir(path);
  std::error_code ec;
  if (!dir || !std::filesystem::is_directory(dir, ec)) return "";  // inside an archive
  return std::string(dir) + "/" + path;
}

bool fs_read_all(const char* path, std::vector<uint8_t>& out) {
  if (!fs_exists(path)) return false;
  PHYSFS_File* f = PHYSFS_openRead(path);
  if (!f) return false;
  const PHYSFS_sint64 len = PHYSFS_fileLength(f);
  bool ok = len >= 0;
  if (ok) {
    out.resize(static_cast<size_t>(len));
    ok = PHYSFS_readBytes(f, out.data(), out.size()) == len;
  }
  PHYSFS_close(f);
  return ok;
}

namespace {

PHYSFS_File* file_of(SDL_RWops* rw) { return static_cast<PHYSFS_File*>(rw->hidden.unknown.data1); }

Sint64 rw_size(SDL_RWops* rw) { return PHYSFS_fileLength(file_of(rw)); }

Sint64 rw_seek(SDL_RWops* rw, Sint64 offset, int whence) {
  PHYSFS_File* f = file_of(rw);
  Sint64 base = 0;
  if (whence == RW_SEEK_CUR) base = PHYSFS_tell(f);
  if (whence == RW_SEEK_END) base = PHYSFS_fileLength(f);
  const Sint64 target = base + offset;
  if (target < 0 || !PHYSFS_seek(f, static_cast<PHYSFS_uint64>(target))) return -1;
  return target;
}

size_t rw_read(SDL_RWops* rw, void* ptr, size_t size, size_t count) {
  if (size == 0) return 0;
  const PHYSFS_sint64 got = PHYSFS_readBytes(file_of(rw), ptr, size * count);
  return got <= 0 ? 0 : static_cast<size_t>(got) / size;
}

size_t rw_write(SDL_RWops*, const void*, size_t, size_t) { return 0; }

int rw_close(SDL_RWops* rw) {
  PHYSFS_close(file_of(rw));
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

SDL_RWops* fs_open_rw(const char* path) {
  if (!fs_exists(path)) return nullptr;
  PHYSFS_File* f = PHYSFS_openRead(path);
  if (!f) return nullptr;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    PHYSFS_close(f);
    return nullptr;
  }
  rw->size = rw_size;
  rw->seek = rw_seek;
  rw->read = rw_read;
  rw->write = rw_write;
  rw->close = rw_close;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = f;
  return rw;
}

}  // namespace sdlbk

int fs_read_asset(const char* path, char* out, int capacity) {
  std::vector<uint8_t> bytes;
  if (!sdlbk::fs_read_all(path, bytes) || bytes.size() > static_cast<size_t>(capacity)) return -1;
  std::copy(bytes.begin(), bytes.end(), out);
  return static_cast<int>(bytes.size());
}

void fs_use_archives(int enabled) {
  sdlbk::fs.use_archives = enabled != 0;
  sdlbk::fs.dirty = true;
}

void fs_set_root(const char* folder) {
  sdlbk::fs.root = folder ? folder : "";
  sdlbk::fs.dirty = true;
}

void fs_set_archive_ext(const char* ext) {
  if (!ext) return;
  while (*ext == '.') ++ext;
  sdlbk::fs.archive_ext = ext;
  sdlbk::fs.dirty = true;
}
