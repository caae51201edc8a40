#include "app/excerpt.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr size_t kExcerptBytes = 60;

// Length of the printable character, well-formed UTF-8, that `text` starts
// with; 0 when it starts with anything else.
size_t printable_length(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead >= 0x20 && lead < 0x7F) return 1;
  const size_t n = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (n == 0 || text.size() < n) return 0;
  uint32_t code = lead & (0x7Fu >> n);
  for (size_t i = 1; i < n; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = code << 6 | (next & 0x3Fu);
  }
  static constexpr uint32_t kShortestOf[5] = {0, 0, 0x80, 0x800, 0x10000};
  const bool well_formed = code >= kShortestOf[n] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  return well_formed && code >= 0xA0 ? n : 0;  // 0x80..0x9F are control characters
}

// The byte as \xNN, or a backslash doubled.
std::string escaped(char byte) {
  if (byte == '\\') return "\\\\";
  char hex[5];
  std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(byte));
  return hex;
}

}  // namespace

std::string excerpt(std::string_view text) {
  std::string out;
  size_t at = 0;
  while (at < text.size() && at < kExcerptBytes) {
    const size_t n = text[at] == '\\' ? 0 : printable_length(text.substr(at));
    out += n > 0 ? std::string(text.substr(at, n)) : escaped(text[at]);
    at += n > 0 ? n : 1;
  }
  if (at < text.size()) out += "...";
  return out;
}
