// Every file of the GameData tree, with the pixel size each image must have.
// The generator draws to these sizes and the asset test checks them, so the
// table lives here once.
#pragma once

#include <span>
#include <string_view>

namespace assets {

// demo: a guide page's scripted demo, kept as text in tools/guide/ and
// copied into the tree beside what the generator makes.
enum class Kind { image, sound, music, movie, font, demo };

// A sheet is cut by the game into across x down cells of cell_w x cell_h;
// a single image has across = down = 1 and its cell is the whole image.
struct Entry {
  std::string_view path;  // relative to GameData/
  Kind kind;
  int across = 1, down = 1;
  int cell_w = 0, cell_h = 0;
  // Music: where a looped play starts again (0: from the beginning), and how
  // long the file must at least run.
  double loop_seconds = 0, min_seconds = 0;

  int width() const { return across * cell_w; }
  int height() const { return down * cell_h; }
};

std::span<const Entry> catalogue();
// The entry with this path; a missing path is a bug in the generator, so it aborts.
const Entry& entry(std::string_view path);

// The music of the fight, the title and the game over.
inline constexpr std::string_view kBattleMusic = "music/bgm01.ogg";
inline constexpr std::string_view kTitleMusic = "music/title.ogg";
inline constexpr std::string_view kGameOverMusic = "music/gameover.ogg";
// The fight's theme loops back to the end of its six-bar intro, which sets its tempo.
inline constexpr double kBattleMusicLoopSeconds = 12.41;
// The room movie is looped by the game at 80 s.
constexpr double kMovieSeconds = 80.0;
constexpr int kMovieW = 640, kMovieH = 480;

}  // namespace assets
