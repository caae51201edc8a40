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

// The game places text by the top of a line `size` pixels high, the em
// square of the faces it was made for. This is where the face's baseline
// falls in such a line: its typographic ascender's share of ascender plus
// descender. 0 when the face cannot be read.
int line_ascent(const FaceSource& src, int size);

// Lets fontconfig free what its lookups set up; the next lookup starts it again.
void font_faces_shutdown();

}  // namespace sdlbk
