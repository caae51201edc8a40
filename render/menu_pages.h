// What the pause and game-over menus share: the input locks, cursor moves,
// the leaving pages and the drawing of a page.
#pragma once

#include <cstdint>

#include "app/ui_texts.h"

struct GameState;
struct OverlayMenuLocks;

// The lock counters run at the start of every input step on a main or
// confirmation page: a decision locks out decisions for 15 frames, a cursor
// move locks out moves for 3.
void run_lock_timers(OverlayMenuLocks& locks);

// Up and down pressed this frame move the cursor over `items` with
// wrap-around. True when the cursor moved (one action per frame).
bool move_cursor(GameState& gs, OverlayMenuLocks& locks, int32_t& cursor, int32_t items);

// One frame of a yes/no question: "はい" goes on to the leaving page asked
// about, "いいえ" back to the main page; a cancel goes back too, with the
// cursor on `cancel_cursor`.
void confirmation_step(GameState& gs, OverlayMenuLocks& locks, int32_t& page, int32_t& cursor,
                       int32_t cancel_cursor);

// Opens a leaving page. Its fade to black starts from clear, even when an
// earlier leaving page was abandoned part-way by closing the menu.
void start_leaving(GameState& gs, int32_t& page, int32_t leaving_page);

// One frame of a leaving page: after 60 frames the run is left for the
// title (or the practice list) or for a restart.
void leaving_step(GameState& gs, OverlayMenuLocks& locks, int32_t page);

// The swaying tower behind both menus.
void draw_menu_decoration(GameState& gs);

// A page: its title, the question of a confirmation, and its items with the
// one under the cursor in white.
struct MenuPage {
  UiText title;
  int title_y;
  bool question;  // a confirmation page asks "are you sure?"
  const UiText* items;
  int item_count;
  int first_item_y, item_pitch;
};
void draw_menu_page(const GameState& gs, const MenuPage& page, int32_t cursor);

// The confirmation page under a menu's title.
MenuPage confirmation_page(UiText title);
