#include "save/save_file.h"

#include <cstdio>
#include <cstring>

#include "save/save_layout.h"

namespace {

// Reads `size` bytes at `offset`; a cell only partly inside the file counts as
// absent, so a damaged tail reads as zero rather than as half a number.
bool read_bytes(const char* file, long offset, void* out, size_t size) {
  std::FILE* f = std::fopen(file, "rb");
  if (!f) return false;
  const bool ok = std::fseek(f, offset, SEEK_SET) == 0 && std::fread(out, 1, size, f) == size;
  std::fclose(f);
  return ok;
}

void write_bytes(const char* file, long offset, const void* data, size_t size) {
  std::FILE* f = std::fopen(file, "r+b");
  if (!f) return;
  if (std::fseek(f, offset, SEEK_SET) == 0) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

int32_t decode_i32(const unsigned char* b) {
  return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                              static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
}

void encode_u64(uint64_t v, unsigned char* b, int bytes) {
  for (int i = 0; i < bytes; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
}

}  // namespace

int32_t read_cell(const char* file, int index) {
  unsigned char b[4];
  if (index < 0 || !read_bytes(file, static_cast<long>(index) * 4, b, 4)) return 0;
  return decode_i32(b);
}

void read_cells(const char* file, int first, int count, int32_t* destination) {
  for (int i = 0; i < count; ++i) destination[i] = read_cell(file, first + i);
}

void write_cell(const char* file, int index, int32_t value) {
  if (index < 0) return;
  unsigned char b[4];
  encode_u64(static_cast<uint32_t>(value), b, 4);
  write_bytes(file, static_cast<long>(index) * 4, b, 4);
}

double read_config_value(int index) {
  unsigned char b[8];
  if (index < 0 || !read_bytes(kConfigFile, static_cast<long>(index) * 8, b, 8)) return 0.0;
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
  write_bytes(kConfigFile, static_cast<long>(index) * 8, b, 8);
}

bool file_exists(const char* file) {
  std::FILE* f = std::fopen(file, "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

void ensure_file(const char* file) {
  if (file_exists(file)) return;
  // "ab" creates without ever truncating, should the file appear meanwhile.
  if (std::FILE* f = std::fopen(file, "ab")) std::fclose(f);
}
