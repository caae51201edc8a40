#include "app/replay_view.h"

#include <cstdio>
#include <string>

#include "app/assets.h"
#include "app/game_state.h"
#include "app/replay_texts.h"
#include "frontend/controls_page.h"
#include "platform/platform.h"

namespace {
// Above the pause and game-over menus, whose titles start at y 210.
constexpr int kLabelOverMenuY = 170;
}  // namespace

void draw_replay_view(const GameState& gs) {
  const ReplayView& v = gs.replay_view;
  if (v.watching == 0) return;
  char speed[32];
  std::snprintf(speed, sizeof speed, replay_text_for(gs, ReplayText::kSpeedFormat), v.speed);
  const std::string label = std::string(replay_text_for(gs, ReplayText::kLabel)) + "  " +
                            (v.paused ? replay_text_for(gs, ReplayText::kPaused) : speed);
  const uint32_t gold = gfx_rgb(255, 220, 120), white = gfx_rgb(255, 255, 255);
  // The pause and game-over menus put their last item where the label
  // stands: while one shows, the label goes above the menu.
  const bool menu_shown = gs.pause_overlay != 0 || gs.game_over_overlay != 0;
  font_draw_text(40, menu_shown ? kLabelOverMenuY : 424, label.c_str(), gold, gs.assets.font[8]);
  const auto key = [&](int button) { return player_button_name(gs, button); };
  char help[160];
  std::snprintf(help, sizeof help, replay_text_for(gs, ReplayText::kHelp), key(kKeyShot), key(kKeyBomb), key(kKeyLeft),
                key(kKeyRight), key(kKeyUp), key(kKeyDown), key(kKeyPause));
  // Inside the playfield, whose right edge is at x 416.
  font_draw_text(40, 450, help, white, gothic_font_fitting(gs.assets, help, 416 - 40));
}
