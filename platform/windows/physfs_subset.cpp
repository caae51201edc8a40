// A read-only tree of folders and zip archives behind the PhysFS calls the
// game makes (physfs.h). Archives are the game's own "dat" files: stored or
// deflated entries, no zip64, no encryption; an entry is inflated whole when
// it is opened.
#include <physfs.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Sizes and offsets as the central directory gives them: `packed` is the stored byte count, `size`
// the inflated one, `header` the offset of the entry's local header; `method` 0 is stored, 8
// deflated.
struct ZipEntry {
  uint32_t crc = 0, packed = 0, size = 0, header = 0;
  uint16_t method = 0;
};

// `entries` is keyed by the path inside the archive; a folder mount keeps both maps empty and
// looks each path up on disk.
struct Mount {
  std::string source;  // the folder or archive as mounted (UTF-8)
  std::string point;   // "" or "NAME/"
  bool archive = false;
  std::map<std::string, ZipEntry> entries;
  std::set<std::string> folders;  // every folder an archive's entries lie in
};

// Search order: lookups take the first mount that has the path, so an earlier mount hides the same
// path in later ones.
std::vector<Mount> mounts;
bool initialised = false;
// Only `failed` writes this, so a success leaves the previous error in place.
PHYSFS_ErrorCode last_error = PHYSFS_ERR_OK;

// Records the error and hands back the caller's failure value, so each error path is a single
// return.
template <typename T>
T failed(PHYSFS_ErrorCode code, T result) {
  last_error = code;
  return result;
}

// The bytes are reinterpreted as UTF-8, not the narrow code page that a `std::string` path would
// use.
fs::path native(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

// Little-endian, `bytes` long (2 or 4 here): {0x34, 0x12} with bytes 2 gives 0x1234.
uint32_t le(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

// False on a failed seek or a short read alike.
bool read_at(std::FILE* f, uint64_t offset, void* out, size_t n) {
  return _fseeki64(f, static_cast<int64_t>(offset), SEEK_SET) == 0 && std::fread(out, 1, n, f) == n;
}

// The archive's central directory into `m`; false when it is not a zip file
// this reader knows.
bool read_zip(std::FILE* f, Mount& m) {
  if (_fseeki64(f, 0, SEEK_END) != 0) return false;
  const int64_t file_size = _ftelli64(f);
  // The end record is 22 bytes and may be followed by a comment of up to 65535 bytes, so it lies
  // within this tail; a file shorter than 22 bytes is rejected.
  const int64_t tail_size = std::min<int64_t>(file_size, 22 + 65535);
  std::vector<uint8_t> tail(static_cast<size_t>(tail_size));
  if (tail_size < 22 || !read_at(f, static_cast<uint64_t>(file_size - tail_size), tail.data(), tail.size()))
    return false;
  int64_t end = -1;  // the end-of-directory record, searched from the back past any comment
  // From the last place a 22-byte record fits, backwards, so the record nearest the end wins.
  for (int64_t i = tail_size - 22; i >= 0 && end < 0; --i)
    if (le(&tail[static_cast<size_t>(i)], 4) == 0x06054b50) end = i;
  if (end < 0) return false;
  const uint8_t* e = &tail[static_cast<size_t>(end)];
  const uint32_t count = le(e + 10, 2), dir_size = le(e + 12, 4), dir_offset = le(e + 16, 4);
  std::vector<uint8_t> dir(dir_size);
  if (!read_at(f, dir_offset, dir.data(), dir.size())) return false;
  size_t at = 0;
  for (uint32_t n = 0; n < count; ++n) {
    // Each central record is 46 fixed bytes followed by name, extra field and comment; a wrong
    // signature or an overrun fails the whole archive.
    if (at + 46 > dir.size() || le(&dir[at], 4) != 0x02014b50) return false;
    const uint8_t* c = &dir[at];
    const size_t name_len = le(c + 28, 2), extra_len = le(c + 30, 2), comment_len = le(c + 32, 2);
    if (at + 46 + name_len > dir.size()) return false;
    const std::string name(reinterpret_cast<const char*>(c + 46), name_len);
    ZipEntry z;
    z.method = static_cast<uint16_t>(le(c + 10, 2));
    z.crc = le(c + 16, 4);
    z.packed = le(c + 20, 4);
    z.size = le(c + 24, 4);
    z.header = le(c + 42, 4);
    const bool encrypted = le(c + 8, 2) & 1;
    // Encrypted entries, entries of other methods and folder records are left out as files, though
    // their folders are still recorded below; a repeated name keeps the last record.
    if (!name.empty() && name.back() != '/' && !encrypted && (z.method == 0 || z.method == 8)) m.entries[name] = z;
    // Every prefix ending before a slash: "a/b/c.txt" adds "a" and "a/b".
    for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1))
      m.folders.insert(name.substr(0, slash));
    at += 46 + name_len + extra_len + comment_len;
  }
  return true;
}

// PhysFS's rule: relative, '/' between parts, no "..", "." or empty parts, no '\\' or ':'.
bool sane(const std::string& path) {
  // The empty path is the root of the tree.
  if (path.empty()) return true;
  if (path.find_first_of("\\:") != std::string::npos || path.front() == '/') return false;
  size_t start = 0;
  for (;;) {
    const size_t slash = path.find('/', start);
    const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string::npos) return true;
    start = slash + 1;
  }
}

struct Found {
  const Mount* mount = nullptr;
  std::string inner;  // the path inside the mount
  PHYSFS_FileType type = PHYSFS_FILETYPE_OTHER;
};

// With mount point "data/", "data" is that mount's root folder and "data/x" looks up "x";
// "database" does not match, because the whole point, slash included, must prefix the path.
Found find(const char* path) {
  if (!path || !sane(path)) return failed(PHYSFS_ERR_BAD_FILENAME, Found{});
  const std::string p = path;
  for (const Mount& m : mounts) {
    std::string inner;
    if (m.point.empty()) {
      inner = p;
    } else if (p + "/" == m.point) {
      return Found{&m, "", PHYSFS_FILETYPE_DIRECTORY};
    } else if (p.compare(0, m.point.size(), m.point) == 0) {
      inner = p.substr(m.point.size());
    } else {
      continue;
    }
    if (inner.empty()) return Found{&m, "", PHYSFS_FILETYPE_DIRECTORY};
    if (m.archive) {
      if (m.entries.count(inner)) return Found{&m, inner, PHYSFS_FILETYPE_REGULAR};
      if (m.folders.count(inner)) return Found{&m, inner, PHYSFS_FILETYPE_DIRECTORY};
      // A miss in one archive falls through to the next mount.
      continue;
    }
    // A failed status counts as absent rather than as an error.
    std::error_code ec;
    const fs::file_status st = fs::status(native(m.source) / native(inner), ec);
    if (fs::is_regular_file(st)) return Found{&m, inner, PHYSFS_FILETYPE_REGULAR};
    if (fs::is_directory(st)) return Found{&m, inner, PHYSFS_FILETYPE_DIRECTORY};
  }
  return failed(PHYSFS_ERR_NOT_FOUND, Found{});
}

// An archive entry, inflated and checked against its CRC.
bool read_entry(const Mount& m, const ZipEntry& z, std::vector<uint8_t>& out) {
  // The archive is reopened for each entry read, and no handle is kept between reads.
  std::FILE* f = _wfopen(native(m.source).c_str(), L"rb");
  if (!f) return false;
  uint8_t local[30];
  std::vector<uint8_t> packed(z.packed);
  bool ok = read_at(f, z.header, local, sizeof local) && le(local, 4) == 0x04034b50 &&
            read_at(f, z.header + 30 + le(local + 26, 2) + le(local + 28, 2), packed.data(), packed.size());
  std::fclose(f);
  if (!ok) return false;
  out.assign(z.size, 0);
  if (z.method == 0) {
    // A stored entry must have equal packed and inflated sizes.
    if (z.packed != z.size) return false;
    out = std::move(packed);
  } else {
    z_stream s{};
    // -15 selects raw deflate, with no zlib header or trailer, as zip stores it.
    if (inflateInit2(&s, -15) != Z_OK) return false;
    s.next_in = packed.data();
    s.avail_in = static_cast<uInt>(packed.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    // One call inflates the whole entry into a buffer of exactly the recorded size; any other
    // output length fails.
    ok = inflate(&s, Z_FINISH) == Z_STREAM_END && s.total_out == z.size;
    inflateEnd(&s);
    if (!ok) return false;
  }
  return crc32(0, out.data(), static_cast<uInt>(out.size())) == z.crc;
}

}  // namespace

// Exactly one source is used: `loose` when set, otherwise the entry's bytes held in memory.
struct PHYSFS_File {
  std::FILE* loose = nullptr;  // a file in a mounted folder
  std::vector<uint8_t> bytes;  // or an archive entry's contents
  int64_t length = 0;
  int64_t pos = 0;  // in `bytes`
};

int PHYSFS_init(const char*) { return initialised = true; }
int PHYSFS_isInit() { return initialised; }
// Drops the mounts only; open files keep their own handle or bytes.
int PHYSFS_deinit() {
  mounts.clear();
  initialised = false;
  return 1;
}
void PHYSFS_permitSymbolicLinks(int) {}

// A path that is not a folder is read as a zip archive at once; a folder mount reads nothing until
// a lookup. A point "gfx" becomes "gfx/".
int PHYSFS_mount(const char* source, const char* mount_point, int append) {
  if (!source) return failed(PHYSFS_ERR_BAD_FILENAME, 0);
  Mount m;
  m.source = source;
  if (mount_point && *mount_point) {
    m.point = mount_point;
    if (m.point.back() != '/') m.point += '/';
  }
  std::error_code ec;
  if (!fs::is_directory(native(source), ec)) {
    std::FILE* f = _wfopen(native(source).c_str(), L"rb");
    if (!f) return failed(PHYSFS_ERR_NOT_FOUND, 0);
    const bool ok = read_zip(f, m);
    std::fclose(f);
    if (!ok) return failed(PHYSFS_ERR_CORRUPT, 0);
    m.archive = true;
  }
  // A mount that does not append goes first and so shadows every earlier one.
  mounts.insert(append ? mounts.end() : mounts.begin(), std::move(m));
  return 1;
}

// Matches `source` exactly as it was mounted and removes only the first such mount.
int PHYSFS_unmount(const char* source) {
  for (auto it = mounts.begin(); it != mounts.end(); ++it) {
    if (it->source != source) continue;
    mounts.erase(it);
    return 1;
  }
  return failed(PHYSFS_ERR_NOT_FOUND, 0);
}

char** PHYSFS_getSearchPath() {
  // Null-terminated by calloc's zeroing; the list and each string are freed by PHYSFS_freeList.
  auto** list = static_cast<char**>(std::calloc(mounts.size() + 1, sizeof(char*)));
  for (size_t i = 0; list && i < mounts.size(); ++i) list[i] = strdup(mounts[i].source.c_str());
  return list;
}

void PHYSFS_freeList(void* list) {
  if (!list) return;
  for (char** p = static_cast<char**>(list); *p; ++p) std::free(*p);
  std::free(list);
}

int PHYSFS_stat(const char* path, PHYSFS_Stat* out) {
  const Found found = find(path);
  if (!found.mount) return 0;
  // A folder reports size -1.
  out->filetype = found.type;
  out->filesize = -1;
  if (found.type == PHYSFS_FILETYPE_REGULAR) {
    std::error_code ec;
    out->filesize =
        found.mount->archive
            ? found.mount->entries.at(found.inner).size
            : static_cast<PHYSFS_sint64>(fs::file_size(native(found.mount->source) / native(found.inner), ec));
  }
  return 1;
}

// The pointer is into the mount list and dangles once a mount, unmount or deinit changes it.
const char* PHYSFS_getRealDir(const char* path) {
  const Found found = find(path);
  return found.mount ? found.mount->source.c_str() : nullptr;
}

PHYSFS_File* PHYSFS_openRead(const char* path) {
  const Found found = find(path);
  if (!found.mount) return nullptr;
  if (found.type != PHYSFS_FILETYPE_REGULAR) return failed(PHYSFS_ERR_NOT_FOUND, nullptr);
  auto file = std::make_unique<PHYSFS_File>();
  if (found.mount->archive) {
    // The whole entry is inflated now, so reads, seeks and tell never touch the archive again.
    if (!read_entry(*found.mount, found.mount->entries.at(found.inner), file->bytes))
      return failed(PHYSFS_ERR_CORRUPT, nullptr);
    file->length = static_cast<int64_t>(file->bytes.size());
    return file.release();
  }
  file->loose = _wfopen((native(found.mount->source) / native(found.inner)).c_str(), L"rb");
  // The length is measured by seeking to the end and back to the start.
  if (!file->loose || _fseeki64(file->loose, 0, SEEK_END) != 0 || (file->length = _ftelli64(file->loose)) < 0 ||
      _fseeki64(file->loose, 0, SEEK_SET) != 0) {
    if (file->loose) std::fclose(file->loose);
    return failed(PHYSFS_ERR_IO, nullptr);
  }
  return file.release();
}

PHYSFS_sint64 PHYSFS_fileLength(PHYSFS_File* f) { return f->length; }

PHYSFS_sint64 PHYSFS_readBytes(PHYSFS_File* f, void* buffer, PHYSFS_uint64 len) {
  if (f->loose) {
    const size_t got = std::fread(buffer, 1, static_cast<size_t>(len), f->loose);
    // -1 only when nothing was read and the stream reports an error; a short read returns its
    // count.
    return got == 0 && std::ferror(f->loose) ? failed(PHYSFS_ERR_IO, PHYSFS_sint64{-1})
                                             : static_cast<PHYSFS_sint64>(got);
  }
  // Clamped to what remains: length 10, pos 8 and len 5 copy 2 bytes.
  const int64_t n = std::min<int64_t>(static_cast<int64_t>(len), f->length - f->pos);
  if (n <= 0) return 0;
  std::memcpy(buffer, f->bytes.data() + f->pos, static_cast<size_t>(n));
  f->pos += n;
  return n;
}

PHYSFS_sint64 PHYSFS_tell(PHYSFS_File* f) { return f->loose ? _ftelli64(f->loose) : f->pos; }

int PHYSFS_seek(PHYSFS_File* f, PHYSFS_uint64 pos) {
  // A position equal to the length is allowed and leaves reads at the end.
  if (pos > static_cast<PHYSFS_uint64>(f->length)) return failed(PHYSFS_ERR_IO, 0);
  if (f->loose) return _fseeki64(f->loose, static_cast<int64_t>(pos), SEEK_SET) == 0;
  f->pos = static_cast<int64_t>(pos);
  return 1;
}

// Takes null and always reports success.
int PHYSFS_close(PHYSFS_File* f) {
  if (f && f->loose) std::fclose(f->loose);
  delete f;
  return 1;
}

PHYSFS_ErrorCode PHYSFS_getLastErrorCode() { return last_error; }

const char* PHYSFS_getErrorByCode(PHYSFS_ErrorCode code) {
  switch (code) {
    case PHYSFS_ERR_OK:
      return "no error";
    case PHYSFS_ERR_NOT_FOUND:
      return "not found";
    case PHYSFS_ERR_CORRUPT:
      return "corrupted or unknown archive";
    case PHYSFS_ERR_IO:
      return "input/output error";
    case PHYSFS_ERR_BAD_FILENAME:
      return "bad file name";
  }
  return "unknown error";
}
