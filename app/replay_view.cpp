#include "app/replay_view.h"

#include <cstdio>
#include <string>

#include "app/assets.h"
#include "app/game_state.h"
#include "app/replay_texts.h"
#include "platform/platform.h"

void draw_replay_view(const GameState& gs) {
  const ReplayView& v = gs.replay_view;
  if (v.watching == 0) return;
  char speed[32];
  std::snprintf(speed, sizeof speed, replay_text_for(gs, ReplayText::kSpeedFormat), v.speed);
  const std::string label = std::string(replay_text_for(gs, ReplayText::kLabel)) + "  " +
                            (v.paused ? replay_text_for(gs, ReplayText::kPaused) : speed);
  const uint32_t gold = gfx_rgb(255, 220, 120), white = gfx_rgb(255, 255, 255);
  font_draw_text(40, 424, label.c_str(), gold, gs.assets.font[8]);
  // Inside the playfield, whose right edge is at x 416.
  const char* help = replay_text_for(gs, ReplayText::kHelp);
  font_draw_text(40, 450, help, white, gothic_font_fitting(gs.assets, help, 416 - 40));
}
