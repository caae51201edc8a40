#include "app/game_state.h"
#include "platform/platform.h"
#include "render/backgrounds.h"

void run_room_movie(GameState& gs) {
  const int movie = gs.assets.img_movie_room;
  if (gs.movie_started == 0) {
    mov_play(movie, 1, 0);
    mov_seek(movie, 0);
    gs.movie_started = 1;
  }
  if (frozen(gs)) {
    mov_pause(movie, 0);
  } else {
    mov_play(movie, 1, 0);
    // The movie runs a little over 80 seconds; the loop is cut at 80.
    if (mov_state(movie) > 79998) mov_seek(movie, 0);
  }
}

void draw_room_movie(const GameState& gs) { gfx_draw(0, 0, gs.assets.img_movie_room, 0); }
