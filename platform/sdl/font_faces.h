// Where a face name's glyphs come from: a private font held in memory, or a
// file fontconfig picked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sdlbk {

// A font file's bytes, mapped (or, inside an archive, read) once and shared
// by every font opened from it, whatever its size and style.
struct FontBytes {
  const uint8_t* data = nullptr;
  size_t size = 0;
  std::vector<uint8_t> owned;  // the bytes of a font read from an archive; empty for a mapped file
  ~FontBytes();
};

struct FaceSource {
  std::shared_ptr<const FontBytes> bytes;  // null only when a system file cannot be mapped
  std::string file;                        // system font file, "" for a private font
  long index = 0;                          // face inside a collection
  bool found() const { return bytes || !file.empty(); }
};

// Resolved once per face name (until the private fonts change).
FaceSource resolve_face(const std::string& face);

// The game places text by the top of a line `size` pixels high, the em
// square of the faces it was made for. A face's baseline falls in such a
// line where its typographic ascender's share of ascender plus descender
// says: line_ascent gives that for a size, from the face's TypoLine.
struct TypoLine {
  double up = 0, down = 0;  // both 0 when the face cannot be read
};
TypoLine typo_line(const FaceSource& src);
int line_ascent(const TypoLine& line, int size);

// Lets fontconfig free what its lookups set up; the next lookup starts it again.
void font_faces_shutdown();

}  // namespace sdlbk
