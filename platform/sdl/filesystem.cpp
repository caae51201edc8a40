// Asset lookup through PhysFS: loose files under the asset root (the working
// directory unless set) win; then every "NAME.<ext>" archive there stands in
// for the folder NAME.
#include <fcntl.h>
#include <physfs.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/platform.h"
#include "platform/sdl/backend.h"

namespace sdlbk {
namespace {

// The setters at the end of the file only store a value and set `dirty`; fs_ensure applies them on
// its next call, so a change takes effect at the next lookup rather than at once.
struct FsConfig {
  bool use_archives = false;
  std::string archive_ext = "dat";
  std::string root;  // "" for the working directory
  bool mounted = false;
  bool dirty = true;
};
FsConfig fs;

// Appends PhysFS's last error message, so it must be called right after the failing PhysFS call,
// before another one can replace that error.
void report(const char* what, const std::string& name) {
  std::string line =
      std::string(what) + " " + name + ": " + PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
  sys_log_error(line.c_str());
}

// Paths go to the file system as UTF-8 on every system.
std::string utf8(const std::filesystem::path& path) {
  // u8string gives char8_t units; copying them byte for byte hands PhysFS UTF-8 whatever the
  // native path encoding is.
  const std::u8string s = path.u8string();
  return std::string(s.begin(), s.end());
}

void unmount_all() {
  char** list = PHYSFS_getSearchPath();
  if (!list) return;
  for (char** p = list; *p; ++p) PHYSFS_unmount(*p);
  PHYSFS_freeList(list);
}

// Each regular file whose extension matches, case included, is appended at its stem as a folder:
// "gfx.dat" is mounted at "gfx/". Because the root was mounted first, a loose file of the same
// path wins. An unreadable folder gives no archives rather than an error.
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
  // Once mounted, a call with no setting changed costs only the init check.
  if (fs.mounted && !fs.dirty) return true;
  // Clearing the search path first keeps mounts from an older root or extension from lingering,
  // and puts the root back at the front.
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

// Deinit drops every mount; `dirty` makes the next fs_ensure remount after it starts PhysFS again.
void fs_shutdown() {
  if (PHYSFS_isInit()) PHYSFS_deinit();
  fs.mounted = false;
  fs.dirty = true;
}

// With symbolic links allowed, PHYSFS_stat can report a link itself, so a loose file's target is
// checked with ::stat.
bool fs_exists(const char* path) {
  PHYSFS_Stat st;
  if (!path || !fs_ensure() || !PHYSFS_stat(path, &st)) return false;
  const std::string loose = fs_loose_path(path);
  if (loose.empty()) return st.filetype == PHYSFS_FILETYPE_REGULAR;
  struct stat target;
  return ::stat(loose.c_str(), &target) == 0 && S_ISREG(target.st_mode);
}

// PHYSFS_getRealDir names the archive file for an archive entry, which is not a folder, so only
// loose files get a path. For root "/g" and "pic/a.png" the result is "/g/pic/a.png".
std::string fs_loose_path(const char* path) {
  if (!path || !fs_ensure()) return "";
  const char* dir = PHYSFS_getRealDir(path);
  std::error_code ec;
  if (!dir || !std::filesystem::is_directory(dir, ec)) return "";  // inside an archive
  return std::string(dir) + "/" + path;
}

// A short read gives false; `out` may have been resized by then.
bool fs_read_all(const char* path, AssetKind kind, std::vector<uint8_t>& out) {
  SDL_RWops* rw = fs_open_asset(path, kind);
  if (!rw) return false;
  const Sint64 size = SDL_RWsize(rw);
  bool ok = size >= 0;
  if (ok) {
    out.resize(static_cast<size_t>(size));
    ok = SDL_RWread(rw, out.data(), 1, out.size()) == out.size();
  }
  SDL_RWclose(rw);
  return ok;
}

namespace {

PHYSFS_File* file_of(SDL_RWops* rw) { return static_cast<PHYSFS_File*>(rw->hidden.unknown.data1); }

Sint64 rw_size(SDL_RWops* rw) { return PHYSFS_fileLength(file_of(rw)); }

// RW_SEEK_SET keeps base 0. From position 100, RW_SEEK_CUR with -30 goes to 70; a target below
// zero gives -1 without moving.
Sint64 rw_seek(SDL_RWops* rw, Sint64 offset, int whence) {
  PHYSFS_File* f = file_of(rw);
  Sint64 base = 0;
  if (whence == RW_SEEK_CUR) base = PHYSFS_tell(f);
  if (whence == RW_SEEK_END) base = PHYSFS_fileLength(f);
  const Sint64 target = base + offset;
  if (target < 0 || !PHYSFS_seek(f, static_cast<PHYSFS_uint64>(target))) return -1;
  return target;
}

// Counts whole objects only: with size 4 and 10 bytes read the result is 2, and the last 2 bytes
// are not counted.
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

struct KindLimit {
  const char* name;
  Sint64 most_bytes;

};  // Far more than the largest file of each kind the game ships (a picture of
// 0.4 MB, an effect of 0.2 MB, music of 2 MB, the movie of 1.5 MB, a font
// of 8 MB), and small enough that reading one whole harms nothing.
constexpr KindLimit kLimits[] = {
    {"picture", Sint64{16} << 20}, {"sound effect", Sint64{16} << 20}, {"music", Sint64{64} << 20},
    {"movie", Sint64{256} << 20},  {"font", Sint64{64} << 20}, {"text", Sint64{1} << 20},
};

SDL_RWops* refuse(const char* path, const std::string& why) {
  sys_log_error((std::string("asset ") + path + " refused: " + why).c_str());
  return nullptr;
}

std::string too_large(AssetKind kind) {
  const KindLimit& limit = kLimits[static_cast<int>(kind)];
  // The shift turns bytes into MiB: 16 << 20 reads "16 MiB".
  return std::string("larger than a ") + limit.name + " may be (" + std::to_string(limit.most_bytes >> 20) + " MiB)";
}

std::string not_regular(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder, not a file";
  if (S_ISFIFO(mode)) return "a named pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a file";
  return "not a regular file";
}

// A loose file: opening never waits (a pipe with no writer would block
// open()), and whatever a link leads to must be a regular file.
SDL_RWops* open_loose(const char* path, const std::string& file, AssetKind kind) {
  // O_NONBLOCK lets a pipe with no writer fail or open at once instead of hanging; O_NOCTTY keeps
  // a terminal from becoming the controlling one.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    struct stat link;
    // open gives ENOENT both for a missing file and for a link to nothing; lstat tells the two
    // apart.
    const bool dangling = errno == ENOENT && ::lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
    return refuse(path, dangling ? "a link that leads to nothing" : std::strerror(errno));
  }
  struct stat st;
  std::string why;
  if (::fstat(fd, &st) != 0) {
    why = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    why = not_regular(st.st_mode);
  } else if (st.st_size > fs_most_bytes(kind)) {
    why = too_large(kind);
  }
  // Blocking mode is restored before the descriptor is wrapped, so later reads wait for data as
  // usual. On success fdopen owns fd; otherwise it is closed here, and errno from fcntl or fdopen
  // gives the reason.
  std::FILE* stream =
      why.empty() && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0 ? fdopen(fd, "rb") : nullptr;
  if (!stream) {
    ::close(fd);
    return refuse(path, why.empty() ? std::strerror(errno) : why);
  }
  // With SDL_TRUE, SDL_RWclose also closes the FILE; if wrapping fails, fclose closes it here.
  SDL_RWops* rw = SDL_RWFromFP(stream, SDL_TRUE);
  if (!rw) std::fclose(stream);
  return rw;
}

SDL_RWops* open_entry(const char* path, const PHYSFS_Stat& st, AssetKind kind) {
  // `st` comes from the caller's PHYSFS_stat, so type and size are checked before anything is
  // opened.
  if (st.filetype != PHYSFS_FILETYPE_REGULAR) return refuse(path, "not a regular file in its archive");
  if (st.filesize > fs_most_bytes(kind)) return refuse(path, too_large(kind));
  PHYSFS_File* f = PHYSFS_openRead(path);
  if (!f) return refuse(path, PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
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

}  // namespace

int64_t fs_most_bytes(AssetKind kind) { return kLimits[static_cast<int>(kind)].most_bytes; }

// Loose files are opened through the OS so they can be checked for pipes, devices and links;
// archive entries go through PhysFS.
SDL_RWops* fs_open_asset(const char* path, AssetKind kind) {
  PHYSFS_Stat st;
  if (!path || !fs_ensure() || !PHYSFS_stat(path, &st)) return nullptr;
  const std::string loose = fs_loose_path(path);
  return loose.empty() ? open_entry(path, st, kind) : open_loose(path, loose, kind);
}

}  // namespace sdlbk

int fs_read_asset(const char* path, char* out, int capacity) {
  std::vector<uint8_t> bytes;
  // Text uses the 1 MiB limit. The result is -1 when the file is missing, refused, or longer than
  // `capacity`; `out` gets the bytes with no terminator added.
  if (!sdlbk::fs_read_all(path, sdlbk::AssetKind::kText, bytes) || bytes.size() > static_cast<size_t>(capacity)) return -1;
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
