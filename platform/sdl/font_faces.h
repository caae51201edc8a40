// Where a face name's glyphs come from: a private font held in memory, or a
// file fontconfig picked.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sdlbk {

struct FaceSource {
  std::shared_ptr<const std::vector<uint8_t>> bytes;  // private font, else null
  std::string file;                                   // system font file
  long index = 0;                                     // face inside a collection
  bool found() const { return bytes || !file.empty(); }
};

FaceSource resolve_face(const std::string& face);

}  // namespace sdlbk
