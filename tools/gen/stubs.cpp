/*
 * Gives make_sounds, make_music, make_movie, copy_font and pack empty bodies; pack returns true.
 */
#include "tools/gen/parts.h"
namespace gen {







void make_sounds() {}
void make_music() {}
void make_movie() {}
void copy_font(const std::string&) {}
bool pack(const std::string&, const std::string&) { return true; }
}
