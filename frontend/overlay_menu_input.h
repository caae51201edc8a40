// What the pause and game-over menus' input steps share: the input locks,
// cursor moves, the yes/no question and the leaving pages.
#pragma once

#include <cstdint>

struct GameState;
struct OverlayMenuLocks;

// The lock counters run at the start of every input step on a main or
// confirmation page: a decision locks out decisions for 15 frames, a cursor
// move locks out moves for 3.
void run_lock_timers(OverlayMenuLocks& locks);

// Up and down pressed this frame move the cursor over `items` with
// wrap-around. True when the cursor moved (one action per frame).
bool move_cursor(GameState& gs, OverlayMenuLocks& locks, int32_t& cursor, int32_t items);

// Escape went down while the menu takes decisions and no controls page
// takes the keys: "back", whatever the layout.
bool escape_back(const GameState& gs, const OverlayMenuLocks& locks);

// Where the cursor lands on the main page when a question is left.
struct QuestionCursors {
  int32_t on_no;      // after "いいえ"
  int32_t on_cancel;  // after bomb or Escape
};

// One frame of a yes/no question: "はい" goes on to the leaving page asked
// about, "いいえ" back to the main page, and so do bomb and Escape.
void confirmation_step(GameState& gs, OverlayMenuLocks& locks, int32_t& page, int32_t& cursor,
                       const QuestionCursors& back_to);

// Leaves a question for the main page, with the cancel sound and the decide
// lock, the cursor on `main_cursor`.
void question_back(GameState& gs, OverlayMenuLocks& locks, int32_t& page, int32_t& cursor, int32_t main_cursor);

// Opens a leaving page. Its fade to black starts from clear, even when an
// earlier leaving page was abandoned part-way by closing the menu.
void start_leaving(GameState& gs, int32_t& page, int32_t leaving_page);

// One frame of a leaving page: after 60 frames the run is left for the
// title or for a restart.
void leaving_step(GameState& gs, OverlayMenuLocks& locks, int32_t page);
