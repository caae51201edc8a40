/*
 * Draws one game frame from the bottom layer up. Inside the playfield clip go the background (the
 * room movie, or the spell background and cut-in during a spell card), then effects, bomb, boss,
 * player, options, shots, items, bullets, boss status and spell banner, the spell result, and the
 * pause and game-over overlays. Once the clip is reset, the stage frame, enemy marker, side panel,
 * closing flash, dialogue, fades and leaving cover go over everything. Several layers also move
 * their own counters as they draw (player blink, flash, hitbox spin), so their timing relies on
 * draw_frame running once per frame.
 */
#include "render/frame.h"

#include <algorithm>

#include "app/game_state.h"
#include "render/backgrounds.h"
#include "render/bomb.h"
#include "render/boss_decor.h"
#include "render/boss_status.h"
#include "render/dialogue.h"
#include "render/draw_util.h"
#include "render/effects.h"
#include "render/fades.h"
#include "render/hud.h"
#include "render/objects.h"
#include "render/options.h"
#include "render/overlay_menus.h"
#include "render/spell_card.h"
#include "render/sprites.h"
#include "render/stage_frame.h"

namespace {

// Only attack_kind 1 counts as a spell card; every other value is drawn as a plain attack.
bool spell_card_active(const BossSlot& b) { return b.attack_kind == 1; }

// Leaves the clip on the playfield for the layers above.
void draw_background(GameState& gs) {
  BossSlot& b = shown_boss(gs);
  // A spell background needs an active boss slot above 0, so with slot 0 the room movie is always
  // shown.
  const bool card = gs.active_slot > 0 && spell_card_active(b);
  // The movie is stepped once here, before the loop below draws it in both clip areas.
  if (!card) run_room_movie(gs);
  // Each background is drawn twice, clipped first to kFrameMark and then to kPlayfield; ending on
  // the playfield is what leaves that clip for the later layers.
  for (const ScreenRect& open : {kFrameMark, kPlayfield}) {
    set_clip(open);
    if (card) {
      draw_spell_background(gs, open);
    } else {
      draw_room_movie(gs);
    }
  }
  if (card) {
    turn_spell_background(gs);
    // The cut-in is drawn on every spell-card frame until the slot's cutin_done becomes 1.
    if (b.cutin_done != 1) draw_spell_cutin(gs, b);
  }
}

void draw_boss(GameState& gs) {
  // Nothing is drawn while the boss is hidden or no boss slot above 0 is active.
  if (gs.boss_hidden != 0 || gs.active_slot <= 0) return;
  const BossSlot& b = shown_boss(gs);
  if (b.finished == 0) {
    if (b.figure_on == 1) draw_back_figure(gs);
    draw_magic_circle(gs);
    if (b.pattern_mark > 0) draw_charge_ring(gs);
  }
  // The life circle does not depend on finished, so it stays up on a finished boss for as long as
  // its spell card is active.
  if (spell_card_active(b)) draw_life_circle(gs);
  if (b.finished == 0) draw_boss_sprite(gs);
}

// Respawning, invulnerable or bombing, the player shows five
// frames out of ten.
void draw_player(GameState& gs) {
  const bool blinking = gs.player_state == 1 || gs.player_state == 2 || gs.bomb_active != 0;
  if (!blinking || gs.blink_ticks % 10 < 5) draw_player_sprite(gs);
  // blink_ticks advances only while blinking and not frozen, so a pause holds the blink phase;
  // nothing here resets it.
  if (blinking && !frozen(gs)) gs.blink_ticks += 1;
}

void draw_status_and_banner(GameState& gs) {
  // Nothing is drawn during dialogue. A hidden boss loses only its status; its spell frame and
  // name are still drawn.
  if (!boss_up(gs) || gs.dialogue.talking == 1) return;
  BossSlot& b = shown_boss(gs);
  if (gs.boss_hidden == 0) draw_boss_status(gs);
  if (!spell_card_active(b)) return;
  draw_spell_frame(gs, b);
  draw_spell_name(gs, b);
  // The charge gauge appears only for attack 1 at difficulty 2.
  if (b.attack_no == 1 && gs.difficulty == 2) draw_charge_gauge(gs);
}

void draw_enemy_marker(const GameState& gs) {
  gfx_set_blend(kBlendAdd, 255);
  // The marker stays at y 473, below the playfield, and follows the active boss's x under additive
  // blending.
  gfx_draw_rotated(gs.boss_slots[gs.active_slot].x, 473, 1, 0, gs.assets.img_enemy_marker, 1, 0);
  gfx_set_blend(kBlendNone, 255);
}

}  // namespace

// With reduced flashing the flash shows at a quarter of its opacity.
void draw_screen_flash(GameState& gs) {
  const int32_t n = gs.flash_ticks;
  // Opacity holds at full through frame 59, then drops 4 a frame: frame 60 gives 255, frame 100
  // gives 95, and from frame 124 on the clamp holds it at 0.
  const int32_t opacity = n > 59 ? std::clamp(495 - 4 * n, 0, 255) : 255;
  if (gs.player_options.reduce_flashing != 0) {
    gfx_set_blend(kBlendAlpha, opacity / 4);
  } else if (n > 59) {
    gfx_set_blend(kBlendAlpha, 495 - 4 * n);
  }
  // The radius grows 9 pixels per tick, so tick 10 is 90; past tick 999 it is 0.
  gfx_circle(224, 240, n > 999 ? 0 : 9 * n, gfx_rgb(255, 255, 255), 1);
  if (!frozen(gs)) gs.flash_ticks += 1;
  // Once ticks pass flash_length the flash ends, and gauge_count and the ticks go back to 0 for
  // the next one.
  if (gs.flash_ticks > gs.flash_length) {
    gs.flash_active = 0;
    gs.gauge_count = 0;
    gs.flash_ticks = 0;
  }
  gfx_set_blend(kBlendNone, 255);
}

void draw_frame(GameState& gs) {
  draw_background(gs);
  draw_effects(gs);
  // Read before draw_bomb runs, so the banner later gets this frame's tick as it was before the
  // bomb was drawn.
  const int32_t bomb_frame = gs.bomb_draw_ticks;
  if (gs.bomb_active != 0) draw_bomb(gs);
  draw_boss(gs);
  draw_player(gs);
  draw_options(gs);
  draw_shots(gs);
  draw_items(gs);
  draw_bullets(gs);
  if (gs.bomb_active != 0) draw_bomb_banner(gs, bomb_frame);
  if (gs.slow_mode != 0) {
    draw_hitbox_marker(gs);
  } else {
    // Outside slow mode the spin goes back to 0, so the marker starts at angle 0 each time slow
    // mode begins.
    gs.hitbox_spin = 0;
  }
  draw_status_and_banner(gs);
  BossSlot& shown = shown_boss(gs);
  if (shown.result_shown == 1) draw_spell_result(gs, shown);
  draw_pause_overlay(gs);
  draw_game_over_overlay(gs);
  // Everything after this point is drawn unclipped, over the stage frame and side panel as well as
  // the playfield.
  gfx_reset_clip();
  draw_stage_frame(gs);
  if (gs.boss_hidden == 0 && boss_up(gs)) draw_enemy_marker(gs);
  draw_side_hud(gs);
  // The closing flash is drawn only while a boss is up.
  if (boss_up(gs) && gs.flash_active == 1) draw_screen_flash(gs);
  if (gs.dialogue.talking == 1 && gs.paused == 0) draw_dialogue(gs);
  draw_fades(gs);
  draw_leaving_cover(gs);
}
