// The system's side of font lookup, behind the game's private fonts:
// fontconfig on Linux (font_system_fontconfig.cpp); on Windows the Japanese
// faces shipped in the fonts folder beside the program (font_system_windows.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/sdl/font_faces.h"

namespace sdlbk {

// A font file mapped read-only (its pages are read as the glyphs need them);
// null when it cannot be. unmap_file lets the bytes go.
std::shared_ptr<FontBytes> map_file(const std::string& path);
void unmap_file(const uint8_t* data, size_t size);

// Whether two family names are the same as the system's matching sees them.
bool same_family(const std::string& a, const char* b);

// The system's font file and face for a family name or pattern (with
// `bytes` left null); `exact` tells whether it is the face named and not a
// substitute. "serif:lang=ja" and "sans-serif:lang=ja" name the Japanese faces.
FaceSource system_face(const std::string& face, bool* exact);

// Lets go of what the lookups set up; the next lookup starts again.
void system_faces_shutdown();

}  // namespace sdlbk
