// Every file of the GameData tree, with the pixel size each image must have.
// The generator draws to these sizes and the asset test checks them, so the
// table lives here once.
#pragma once

#include <span>
#include <string_view>

namespace assets {

enum class Kind { image, sound, music, movie, font };

// A sheet is cut by the game into across x down cells of cell_w x cell_h;
// a single image has across = down = 1 and its cell is the whole image.
struct Entry {
  std::string_view path;  // relative to GameData/
  Kind kind;
  int across = 1, down = 1;
  int cell_w = 0, cell_h = 0;

  int width() const { return across * cell_w; }
  int height() const { return down * cell_h; }
};

std::span<const Entry> catalogue();
// The entry with this path; a missing path is a bug in the generator, so it aborts.
const Entry& entry(std::string_view path);

// The music restarts here when it loops; the file must run well past it.
constexpr double kMusicLoopSeconds = 12.41;
constexpr double kMusicMinSeconds = 40.0;
// The room movie is looped by the game at 80 s.
constexpr double kMovieSeconds = 80.0;
constexpr int kMovieW = 640, kMovieH = 480;

}  // namespace assets
