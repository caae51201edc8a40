// GameData.dat: the tree as one zip archive whose entry names are the paths
// below GameData/, in sorted order with fixed timestamps so the archive is
// the same bytes every time.
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/gen/parts.h"

namespace gen {
namespace {

namespace fs = std::filesystem;

// Fields are written little-endian as zip expects; u32 writes its low half first.
struct Out {
  std::vector<uint8_t> b;
  void u16(uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
  }
  void u32(uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  }
  void bytes(const void* p, size_t n) {
    auto* c = static_cast<const uint8_t*>(p);
    b.insert(b.end(), c, c + n);
  }
};

std::vector<uint8_t> deflate_raw(const std::vector<uint8_t>& in) {
  z_stream z{};
  // Negative window bits give raw deflate with no zlib header or checksum, which zip method 8
  // expects. deflateBound sizes the buffer so that one Z_FINISH call finishes.
  deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  std::vector<uint8_t> out(deflateBound(&z, uLong(in.size())));
  z.next_in = const_cast<Bytef*>(in.data());
  z.avail_in = uInt(in.size());
  z.next_out = out.data();
  z.avail_out = uInt(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

// What the central directory repeats for each entry; offset is where the entry's local header
// starts.
struct Central {
  std::string name;
  uint32_t crc, packed, size, offset;
  uint16_t method;
};

}  // namespace

// Builds the whole archive in memory: each file's local header and data, then the central
// directory, then the end record. Sizes and offsets are 32-bit fields and the entry count is
// 16-bit. Returns false when root is not a directory or the output cannot be written.
bool pack(const std::string& root, const std::string& out_path) {
  if (!fs::is_directory(root)) {
    std::fprintf(stderr, "no asset tree at %s\n", root.c_str());
    return false;
  }
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) names.push_back(fs::relative(e.path(), root).generic_string());
  // Sorting makes the entry order independent of the order the directory is iterated in.
  std::sort(names.begin(), names.end());

  // DOS date: years since 1980 from bit 9, month from bit 5, day in the low bits, so 0, 1, 1 is 1
  // January 1980; the time field is written as 0.
  const uint16_t kDate = (0 << 9) | (1 << 5) | 1;  // 1980-01-01, 00:00
  // Bit 11 of the flags marks names as UTF-8.
  const uint16_t kUtf8 = 1 << 11;
  Out z;
  std::vector<Central> dir;
  for (const std::string& name : names) {
    std::ifstream f(fs::path(root) / name, std::ios::binary);
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    uint32_t crc = uint32_t(crc32(0, data.data(), uInt(data.size())));
    std::vector<uint8_t> packed = deflate_raw(data);
    uint16_t method = 8;
    // A file whose deflated form is not smaller, say 1000 bytes becoming 1005, is stored as is
    // with method 0.
    if (packed.size() >= data.size()) {  // already compressed (PNG, OGG): store it
      packed = data;
      method = 0;
    }
    // The offset is taken before the header is appended, so it points at the header's start.
    dir.push_back({name, crc, uint32_t(packed.size()), uint32_t(data.size()), uint32_t(z.b.size()), method});
    z.u32(0x04034b50);
    z.u16(20);
    z.u16(kUtf8);
    z.u16(method);
    z.u16(0);
    z.u16(kDate);
    z.u32(crc);
    z.u32(uint32_t(packed.size()));
    z.u32(uint32_t(data.size()));
    z.u16(uint16_t(name.size()));
    z.u16(0);
    z.bytes(name.data(), name.size());
    z.bytes(packed.data(), packed.size());
  }
  uint32_t dir_at = uint32_t(z.b.size());
  for (const Central& c : dir) {
    z.u32(0x02014b50);
    z.u16(20);
    z.u16(20);
    z.u16(kUtf8);
    z.u16(c.method);
    z.u16(0);
    z.u16(kDate);
    z.u32(c.crc);
    z.u32(c.packed);
    z.u32(c.size);
    z.u16(uint16_t(c.name.size()));
    z.u16(0);
    z.u16(0);
    z.u16(0);
    z.u16(0);
    z.u32(0);
    z.u32(c.offset);
    z.bytes(c.name.data(), c.name.size());
  }
  uint32_t dir_size = uint32_t(z.b.size()) - dir_at;
  // The end record: both disk numbers 0, the entry count twice, the directory's size and start,
  // and no comment.
  z.u32(0x06054b50);
  z.u16(0);
  z.u16(0);
  z.u16(uint16_t(dir.size()));
  z.u16(uint16_t(dir.size()));
  z.u32(dir_size);
  z.u32(dir_at);
  z.u16(0);
  std::ofstream o(out_path, std::ios::binary);
  o.write(reinterpret_cast<const char*>(z.b.data()), std::streamsize(z.b.size()));
  if (!o) {
    std::fprintf(stderr, "cannot write %s\n", out_path.c_str());
    return false;
  }
  return true;
}

}  // namespace gen
