// One entry point per kind of asset; each writes its files under the output root.
#pragma once

#include <string>

namespace gen {

void make_bullets();
void make_items();
void make_player();
void make_boss();
void make_portraits();
void make_hud();
void make_title();
void make_backgrounds();
void make_sounds();
void make_music();
void make_title_music();
void make_game_over_music();
void make_movie();
void copy_font(const std::string& brush_font_file);
// The desktop icon (256 x 256 PNG), written to `file`; false when it cannot be.
bool make_app_icon(const std::string& file);
// Zips the tree under root into out, entry names relative to root.
bool pack(const std::string& root, const std::string& out);

}  // namespace gen
