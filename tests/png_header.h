// A PNG file's header changed to claim another size, its checksum made to
// match, as a forged file would be: only the size check can refuse it.
#pragma once

#include <cstddef>
#include <cstdint>

template <typename Bytes>
void forge_png_size(Bytes& png, uint32_t w, uint32_t h) {
  const auto put = [&png](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<typename Bytes::value_type>(v >> (24 - 8 * i));
  };
  put(16, w);
  put(20, h);
  // The IHDR chunk's CRC-32, over its type and data (bytes 12..28).
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 12; i < 29; ++i) {
    crc ^= static_cast<uint8_t>(png[i]);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  put(29, ~crc);
}
