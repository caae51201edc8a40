// Face names to font files: the process's private fonts first (known by
// their own family names and by their file stem), then fontconfig, which
// never fails but quietly substitutes; a substitute for a Japanese face
// name is replaced by a Japanese serif or sans-serif face.
#include "platform/sdl/font_faces.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <fontconfig/fcfreetype.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/platform.h"
#include "platform/sdl/backend.h"

namespace sdlbk {
namespace {

struct PrivateFont {
  std::string path;
  std::vector<std::string> names;
  std::vector<long> name_faces;  // face index inside the file for each name
  std::shared_ptr<const std::vector<uint8_t>> bytes;
};
std::vector<PrivateFont> private_fonts;

std::string file_stem(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// Family names of every face in the file, each with its face index.
void query_families(const std::vector<uint8_t>& bytes, PrivateFont& pf) {
  FT_Library lib;
  if (FT_Init_FreeType(&lib)) return;
  long faces = 1;
  for (long i = 0; i < faces; ++i) {
    FT_Face face;
    if (FT_New_Memory_Face(lib, bytes.data(), static_cast<FT_Long>(bytes.size()), i, &face)) break;
    faces = face->num_faces;
    if (FcPattern* pat = FcFreeTypeQueryFace(face, reinterpret_cast<const FcChar8*>(""),
                                             static_cast<unsigned>(i), nullptr)) {
      FcChar8* family;
      for (int n = 0; FcPatternGetString(pat, FC_FAMILY, n, &family) == FcResultMatch; ++n) {
        pf.names.emplace_back(reinterpret_cast<const char*>(family));
        pf.name_faces.push_back(i);
      }
      FcPatternDestroy(pat);
    }
    FT_Done_Face(face);
  }
  FT_Done_FreeType(lib);
}

bool same_name(const std::string& a, const char* b) {
  return FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(a.c_str()),
                            reinterpret_cast<const FcChar8*>(b)) == 0;
}

// Family names that are fontconfig patterns or generic names: whatever
// fontconfig matches for them is what was asked for.
bool is_pattern(const std::string& face) {
  if (face.find(':') != std::string::npos) return true;
  for (const char* generic : {"sans-serif", "serif", "monospace", "sans"})
    if (same_name(face, generic)) return true;
  return false;
}

// fontconfig's best file for a pattern; also tells whether one of the
// matched font's families is the name asked for.
FaceSource fc_match(const std::string& face, bool* exact) {
  FaceSource src;
  if (!FcInit()) return src;
  FcPattern* pat = is_pattern(face) ? FcNameParse(reinterpret_cast<const FcChar8*>(face.c_str()))
                                    : FcPatternCreate();
  if (!pat) return src;
  if (!is_pattern(face))
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  FcPatternDestroy(pat);
  if (!match) return src;
  FcChar8* file;
  int index = 0;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    src.file = reinterpret_cast<const char*>(file);
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) src.index = index;
  }
  *exact = is_pattern(face);
  FcChar8* family;
  for (int n = 0; !*exact && FcPatternGetString(match, FC_FAMILY, n, &family) == FcResultMatch; ++n)
    *exact = same_name(face, reinterpret_cast<const char*>(family));
  FcPatternDestroy(match);
  return src;
}

}  // namespace

FaceSource resolve_face(const std::string& face) {
  for (const PrivateFont& pf : private_fonts) {
    if (file_stem(pf.path) == face) return FaceSource{pf.bytes, "", 0};
    for (size_t i = 0; i < pf.names.size(); ++i)
      if (same_name(pf.names[i], face.c_str())) return FaceSource{pf.bytes, "", pf.name_faces[i]};
  }
  bool exact = false;
  FaceSource src = fc_match(face, &exact);
  if (exact) return src;
  const bool mincho = face.find("明朝") != std::string::npos ||
                      face.find("Mincho") != std::string::npos ||
                      face.find("mincho") != std::string::npos;
  FaceSource fallback = fc_match(mincho ? "serif:lang=ja" : "sans-serif:lang=ja", &exact);
  return fallback.found() ? fallback : src;
}

int line_ascent(const FaceSource& src, int size) {
  FT_Library lib;
  if (!src.found() || FT_Init_FreeType(&lib)) return 0;
  FT_Face face = nullptr;
  const FT_Error error =
      src.bytes ? FT_New_Memory_Face(lib, src.bytes->data(), static_cast<FT_Long>(src.bytes->size()),
                                     src.index, &face)
                : FT_New_Face(lib, src.file.c_str(), src.index, &face);
  int ascent = 0;
  if (!error) {
    // Faces without the OS/2 table have only their line metrics.
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const double up = os2 ? os2->sTypoAscender : face->ascender;
    const double down = os2 ? -os2->sTypoDescender : -face->descender;
    if (up > 0 && up + down > 0) ascent = static_cast<int>(std::lround(size * up / (up + down)));
    FT_Done_Face(face);
  }
  FT_Done_FreeType(lib);
  return ascent;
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

void font_faces_shutdown() { FcFini(); }

}  // namespace sdlbk

using namespace sdlbk;

int sys_add_private_font(const char* path) {
  if (!path) return -1;
  auto bytes = std::make_shared<std::vector<uint8_t>>();
  if (!fs_read_all(path, *bytes)) {
    sys_log_error((std::string("cannot read font ") + path).c_str());
    return -1;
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
  return 0;
}

void sys_remove_private_font(const char* path) {
  if (!path) return;
  std::erase_if(private_fonts, [path](const PrivateFont& pf) { return pf.path == path; });
}
