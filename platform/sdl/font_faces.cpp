// Face names to font files: the process's private fonts first (known by
// their own family names and by their file stem), then the system's fonts
// (font_system.h), which quietly substitute; a substitute for a Japanese face
// name is replaced by a Japanese serif or sans-serif face.
#include "platform/sdl/font_faces.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "platform/platform.h"
#include "platform/sdl/backend.h"
#include "platform/sdl/font_system.h"

namespace sdlbk {
namespace {

struct PrivateFont {
  std::string path;
  std::vector<std::string> names;
  std::vector<long> name_faces;  // face index inside the file for each name
  std::shared_ptr<const FontBytes> bytes;
};
std::vector<PrivateFont> private_fonts;
// Faces already resolved, and the system font files already mapped: a
// collection of every Japanese weight is tens of megabytes, and the game
// makes a score of fonts from two of them.
std::map<std::string, FaceSource> resolved;
std::map<std::string, std::shared_ptr<const FontBytes>> mapped_files;

// A system font file, mapped once; null when it cannot be, and the file is
// then opened by name.
std::shared_ptr<const FontBytes> mapped_file(const std::string& path) {
  if (auto it = mapped_files.find(path); it != mapped_files.end()) return it->second;
  return mapped_files.emplace(path, map_file(path)).first->second;
}

// A name record as UTF-8: the Unicode and Windows platforms store UTF-16BE,
// the Macintosh Roman names are taken where they are plain ASCII.
std::string name_utf8(const FT_SfntName& n) {
  std::string out;
  if (n.platform_id == TT_PLATFORM_MACINTOSH) {
    if (n.encoding_id != TT_MAC_ID_ROMAN) return out;
    for (FT_UInt i = 0; i < n.string_len; ++i) {
      if (n.string[i] >= 0x80) return {};
      out += static_cast<char>(n.string[i]);
    }
    return out;
  }
  if (n.platform_id != TT_PLATFORM_APPLE_UNICODE && n.platform_id != TT_PLATFORM_MICROSOFT) return out;
  for (FT_UInt i = 0; i + 1 < n.string_len; i += 2) {
    uint32_t c = (n.string[i] << 8) | n.string[i + 1];
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < n.string_len) {
      const uint32_t low = (n.string[i + 2] << 8) | n.string[i + 3];
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string file_stem(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// Family names of every face in the file (its own and those of its name
// table, in every language), each with its face index. Read from the name
// table alone: what else a font holds is not needed to know it by name.
void query_families(const FontBytes& bytes, PrivateFont& pf) {
  FT_Library lib;
  if (FT_Init_FreeType(&lib)) return;
  long faces = 1;
  for (long i = 0; i < faces; ++i) {
    FT_Face face;
    if (FT_New_Memory_Face(lib, bytes.data, static_cast<FT_Long>(bytes.size), i, &face)) break;
    faces = face->num_faces;
    auto add = [&pf, i](const std::string& name) {
      for (size_t k = 0; k < pf.names.size(); ++k)
        if (pf.name_faces[k] == i && pf.names[k] == name) return;
      pf.names.push_back(name);
      pf.name_faces.push_back(i);
    };
    if (face->family_name && *face->family_name) add(face->family_name);
    const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt n = 0; n < count; ++n) {
      FT_SfntName name;
      if (FT_Get_Sfnt_Name(face, n, &name) != 0) continue;
      if (name.name_id != TT_NAME_ID_FONT_FAMILY && name.name_id != TT_NAME_ID_TYPOGRAPHIC_FAMILY) continue;
      if (const std::string text = name_utf8(name); !text.empty()) add(text);
    }
    FT_Done_Face(face);
  }
  FT_Done_FreeType(lib);
}

// The system's font for `face`, its file mapped once.
FaceSource system_source(const std::string& face, bool* exact) {
  FaceSource src = system_face(face, exact);
  if (!src.file.empty()) src.bytes = mapped_file(src.file);
  return src;
}

// The face's source, looked up afresh.
FaceSource find_face(const std::string& face) {
  for (const PrivateFont& pf : private_fonts) {
    if (file_stem(pf.path) == face) return FaceSource{pf.bytes, "", 0};
    for (size_t i = 0; i < pf.names.size(); ++i)
      if (same_family(pf.names[i], face.c_str())) return FaceSource{pf.bytes, "", pf.name_faces[i]};
  }
  bool exact = false;
  FaceSource src = system_source(face, &exact);
  if (exact) return src;
  const bool mincho = face.find("明朝") != std::string::npos ||
                      face.find("Mincho") != std::string::npos ||
                      face.find("mincho") != std::string::npos;
  FaceSource fallback = system_source(mincho ? "serif:lang=ja" : "sans-serif:lang=ja", &exact);
  return fallback.found() ? fallback : src;
}

}  // namespace

FontBytes::~FontBytes() {
  if (data && owned.empty()) unmap_file(data, size);
}

FaceSource resolve_face(const std::string& face) {
  if (auto it = resolved.find(face); it != resolved.end()) return it->second;
  return resolved.emplace(face, find_face(face)).first->second;
}

TypoLine typo_line(const FaceSource& src) {
  TypoLine line;
  FT_Library lib;
  if (!src.found() || FT_Init_FreeType(&lib)) return line;
  FT_Face face = nullptr;
  const FT_Error error =
      src.bytes ? FT_New_Memory_Face(lib, src.bytes->data, static_cast<FT_Long>(src.bytes->size), src.index, &face)
                : FT_New_Face(lib, src.file.c_str(), src.index, &face);
  if (!error) {
    // Faces without the OS/2 table have only their line metrics.
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    line.up = os2 ? os2->sTypoAscender : face->ascender;
    line.down = os2 ? -os2->sTypoDescender : -face->descender;
    FT_Done_Face(face);
  }
  FT_Done_FreeType(lib);
  return line;
}

int line_ascent(const TypoLine& line, int size) {
  if (line.up <= 0 || line.up + line.down <= 0) return 0;
  return static_cast<int>(std::lround(size * line.up / (line.up + line.down)));
}

std::string font_file_for_face(const char* face) {
  if (!face) return "";
  const FaceSource src = resolve_face(face);
  if (src.bytes) {
    for (const PrivateFont& pf : private_fonts)
      if (pf.bytes == src.bytes) return pf.path;
  }
  return src.file;
}

void font_faces_shutdown() {
  resolved.clear();
  mapped_files.clear();
  system_faces_shutdown();
}

}  // namespace sdlbk

using namespace sdlbk;

int sys_add_private_font(const char* path) {
  if (!path) return -1;
  // A loose file is mapped; one inside an archive is read into memory.
  const std::string loose = fs_loose_path(path);
  std::shared_ptr<FontBytes> bytes = loose.empty() ? nullptr : map_file(loose);
  if (!bytes) {
    bytes = std::make_shared<FontBytes>();
    if (!fs_read_all(path, bytes->owned)) {
      sys_log_error((std::string("cannot read font ") + path).c_str());
      return -1;
    }
    bytes->data = bytes->owned.data();
    bytes->size = bytes->owned.size();
  }
  PrivateFont pf;
  pf.path = path;
  query_families(*bytes, pf);
  if (pf.names.empty()) {
    sys_log_error((std::string("not a font file: ") + path).c_str());
    return -1;
  }
  pf.bytes = std::move(bytes);
  sys_remove_private_font(path);
  private_fonts.push_back(std::move(pf));
  resolved.clear();
  return 0;
}

void sys_remove_private_font(const char* path) {
  if (!path) return;
  std::erase_if(private_fonts, [path](const PrivateFont& pf) { return pf.path == path; });
  resolved.clear();
}
