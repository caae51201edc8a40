#include "shooter/clear_summary.h"

#include "app/game_state.h"

void start_clear_tally(GameState& gs) {
  ClearSummary& c = gs.clear_summary;
  c = ClearSummary{};
  c.play_frames_at_start = gs.save.play_frames;
  c.best_at_start = gs.hiscore;
}

void take_clear_summary(GameState& gs) {
  ClearSummary& c = gs.clear_summary;
  c.shown = 1;
  c.score = gs.score;
  c.difficulty = gs.difficulty;
  c.character = gs.character;
  // As the side panel counts them: the cushion in play is not one left.
  c.lives = gs.lives - 1;
  c.bombs = gs.bombs;
  c.play_frames = gs.save.play_frames - c.play_frames_at_start;
  c.new_best = gs.score > c.best_at_start ? 1 : 0;
}
