// Linux: fontconfig finds the system's fonts, and never fails but quietly
// substitutes.
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sdl/font_system.h"

namespace sdlbk {

// Opens, measures and maps the whole file read-only and private. A missing, unreadable or empty
// file, or a failed mmap, gives null.
std::shared_ptr<FontBytes> map_file(const std::string& path) {
  std::shared_ptr<FontBytes> bytes;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (fd >= 0 && fstat(fd, &st) == 0 && st.st_size > 0) {
    void* at = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (at != MAP_FAILED) {
      auto b = std::make_shared<FontBytes>();
      b->data = static_cast<const uint8_t*>(at);
      b->size = static_cast<size_t>(st.st_size);
      bytes = std::move(b);
    }
  }
  // The descriptor is closed on every path. Closing it does not undo the mapping, so the pages
  // stay readable until unmap_file.
  if (fd >= 0) close(fd);
  return bytes;
}

// munmap needs the length the mapping was made with, which the caller passes back from
// FontBytes::size.
void unmap_file(const uint8_t* data, size_t size) { munmap(const_cast<uint8_t*>(data), size); }

// Compares using fontconfig's case-insensitive string comparison, which returns 0 when the two
// names are equal.
bool same_family(const std::string& a, const char* b) {
  return FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(a.c_str()), reinterpret_cast<const FcChar8*>(b)) == 0;
}

namespace {

// Family names that are fontconfig patterns or generic names: whatever
// fontconfig matches for them is what was asked for.
bool is_pattern(const std::string& face) {
  // A colon marks a pattern with properties, as in "serif:lang=ja".
  if (face.find(':') != std::string::npos) return true;
  for (const char* generic : {"sans-serif", "serif", "monospace", "sans"})
    if (same_family(face, generic)) return true;
  return false;
}

}  // namespace

// A pattern is parsed whole. A plain name goes into an empty pattern as its family only, so it is
// not read as pattern syntax. If FcInit fails or no match is built, the result has no file and
// found() is false.
FaceSource system_face(const std::string& face, bool* exact) {
  FaceSource src;
  if (!FcInit()) return src;
  FcPattern* pat = is_pattern(face) ? FcNameParse(reinterpret_cast<const FcChar8*>(face.c_str())) : FcPatternCreate();
  if (!pat) return src;
  if (!is_pattern(face)) FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
  // Both substitutions must run before FcFontMatch, which expects a pattern with the
  // configuration's and the default values filled in.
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
    *exact = same_family(face, reinterpret_cast<const char*>(family));
  FcPatternDestroy(match);
  return src;
}

// The next system_face calls FcInit again.
void system_faces_shutdown() { FcFini(); }

}  // namespace sdlbk
