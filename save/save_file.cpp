#include "save/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "platform/platform.h"

#include "save/save_folder.h"
#include "save/save_layout.h"

namespace {

// Opening never waits (O_NONBLOCK, so a pipe with no writer cannot hang the
// game) and a file of a kind not `allowed` is closed again at once. A
// relative `file` is looked up in the folder `at` (AT_FDCWD: the working one).
int open_of_kind(int at, const char* file, int flags, bool (*allowed)(mode_t)) {
  const int fd = ::openat(at, file, flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0 || !allowed(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::FILE* stream_of(int fd, const char* mode) {
  std::FILE* stream = fd < 0 ? nullptr : fdopen(fd, mode);
  if (!stream && fd >= 0) ::close(fd);
  return stream;
}

bool regular(mode_t mode) { return S_ISREG(mode); }

// A save file (or another file of ours) in the save folder, never through a
// link: one planted there could lead a write anywhere.
int open_save(const char* file, int flags) { return open_of_kind(save_folder_fd(), file, flags | O_NOFOLLOW, regular); }

}  // namespace

int open_regular(const char* file, int flags) { return open_of_kind(AT_FDCWD, file, flags, regular); }

std::FILE* open_input_stream(const char* file) { return stream_of(open_regular(file, O_RDONLY), "rb"); }

std::FILE* open_output_stream(const char* file) {
  const auto writable = [](mode_t mode) { return S_ISREG(mode) || S_ISCHR(mode); };
  return stream_of(open_of_kind(AT_FDCWD, file, O_WRONLY | O_CREAT | O_TRUNC, writable), "wb");
}

namespace {

// Reads `size` bytes at `offset`; a cell only partly inside the file counts as
// absent, so a damaged tail reads as zero rather than as half a number.
bool read_bytes(const char* file, off_t offset, void* out, size_t size) {
  const int fd = open_save(file, O_RDONLY);
  if (fd < 0) return false;
  const bool ok = pread(fd, out, size, offset) == static_cast<ssize_t>(size);
  ::close(fd);
  return ok;
}

bool save_writes_on = true;
bool run_counted = true;

// The first failed write of each file for each reason is logged; later ones
// would only repeat it. A missing file is left as it is, as when reading.
void tell_failed_write(const char* file, int error) {
  static std::set<std::pair<std::string, int>> told;
  if (error != ENOENT && told.emplace(file, error).second)
    sys_log_error(
        (std::string("cannot write the save file ") + beside_saves(file) + ": " + std::strerror(error)).c_str());
}

void write_bytes(const char* file, off_t offset, const void* data, size_t size) {
  if (!save_writes_enabled()) return;
  const int fd = open_save(file, O_WRONLY);
  // A failed write leaves the value in memory alone, as for a missing file.
  const ssize_t written = fd < 0 ? -1 : pwrite(fd, data, size, offset);
  if (written != static_cast<ssize_t>(size)) tell_failed_write(file, written < 0 ? errno : ENOSPC);
  if (fd >= 0) ::close(fd);
}

int32_t decode_i32(const unsigned char* b) {
  return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                              static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
}

void encode_u64(uint64_t v, unsigned char* b, int bytes) {
  for (int i = 0; i < bytes; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
}

}  // namespace

std::optional<int32_t> find_cell(const char* file, int index) {
  unsigned char b[4];
  if (index < 0 || !read_bytes(file, static_cast<off_t>(index) * 4, b, 4)) return std::nullopt;
  return decode_i32(b);
}

int32_t read_cell(const char* file, int index) { return find_cell(file, index).value_or(0); }

void read_cells(const char* file, int first, int count, int32_t* destination) {
  for (int i = 0; i < count; ++i) destination[i] = read_cell(file, first + i);
}

void write_cell(const char* file, int index, int32_t value) {
  if (index < 0) return;
  unsigned char b[4];
  encode_u64(static_cast<uint32_t>(value), b, 4);
  write_bytes(file, static_cast<off_t>(index) * 4, b, 4);
}

double read_config_value(int index) {
  unsigned char b[8];
  if (index < 0 || !read_bytes(kConfigFile, static_cast<off_t>(index) * 8, b, 8)) return 0.0;
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(b[i]) << (8 * i);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void write_config_value(int index, double value) {
  if (index < 0) return;
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  unsigned char b[8];
  encode_u64(bits, b, 8);
  write_bytes(kConfigFile, static_cast<off_t>(index) * 8, b, 8);
}

bool file_exists(const char* file) {
  const int fd = open_save(file, O_RDONLY);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

void set_save_writes(bool on) { save_writes_on = on; }
void set_run_counted(bool counted) { run_counted = counted; }
bool save_writes_enabled() { return save_writes_on && run_counted; }

void ensure_file(const char* file) {
  if (!save_writes_enabled() || file_exists(file)) return;
  // Without O_TRUNC, a file that appears meanwhile is never emptied.
  const int fd = open_save(file, O_WRONLY | O_CREAT);
  if (fd >= 0) ::close(fd);
}
