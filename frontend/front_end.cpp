#include "frontend/front_end.h"

#include "app/game_state.h"
#include "platform/platform.h"

void front_end_frame(GameState& gs) {
  gfx_set_filter(1);
  gfx_draw_stretched(0, 0, kScreenW, kScreenH, gs.assets.img_title_back[1], 0);
  gfx_set_filter(0);
  gfx_draw(0, 0, gs.assets.img_title_back[0], 1);
}
