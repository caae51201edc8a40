// Screen 6: the player character of a story run; a decide starts the run.
#include "app/game_state.h"
#include "app/ui_texts.h"
#include "frontend/menu_draw.h"
#include "frontend/menu_input.h"
#include "frontend/screens.h"
#include "platform/platform.h"

// `character` must be 0 or 1, since it indexes kRadii directly; the three radii are copied into
// the game state for the run.
void choose_player_character(GameState& gs, int character) {
  // A is small and nimble; B's larger body also grazes and gathers items
  // from farther away.
  static constexpr struct {
    double hit, graze, magnet;
  } kRadii[2] = {{0.3, 50.0, 80.0}, {0.75, 75.0, 120.0}};
  gs.character = character;
  gs.player_hit_radius = kRadii[character].hit;
  gs.player_graze_radius = kRadii[character].graze;
  gs.player_magnet_radius = kRadii[character].magnet;
}

void character_select_input(GameState& gs) {
  MenuState& m = gs.menu;
  advance_menu_locks(m);
  if (toggle_horizontal(gs, m.cursor)) return;
  if (decide_pressed(gs)) {
    accept_decide(gs);
    // The cursor runs 1..2, so cursor 2 chooses character 1.
    choose_player_character(gs, m.cursor - 1);
    // This hands over to the front end's fade-out, which then starts game set-up.
    m.menu_screen = kMenuStarting;
    m.cursor = 1;
  } else if (cancel_pressed(gs)) {
    accept_cancel(gs);
    m.menu_screen = kMenuDifficulty;
    m.cursor = 1;
  }
}

void draw_character_select(const GameState& gs) {
  const AssetSlots& a = gs.assets;
  // Any cursor but 2 shows character 0's pictures.
  const int c = gs.menu.cursor == 2 ? 1 : 0;
  gfx_set_filter(1);
  gfx_draw_rotated(115, 280, 0.8, 0.0, a.img_select_shadow[c], 1, 0);
  gfx_draw_rotated(130, 280, 0.8, 0.0, a.img_select_portrait[c], 1, 0);
  gfx_set_filter(0);
  gfx_draw(220, 150, picture_in_language(gs, a.img_player_label[c], a.img_player_label_en[c]), 1);
  draw_screen_heading(gs, UiText::kHeadingCharacter, UiText::kSubtitleCharacter);
  // The clear marks hold four cells per character, one per difficulty. For character 1 on
  // difficulty 3 this reads cell 4 * 1 + 3 - 1 = 6.
  if (gs.difficulty >= 1 && gs.difficulty <= 4 && gs.save.cleared_marks[4 * c + gs.difficulty - 1] == 1)
    gfx_draw_rotated(300, 215, 1.0, 0.0, a.img_title_mark, 1, 0);
  draw_keys_line(gs, UiText::kMenuKeysHint, 440, 64);
}
