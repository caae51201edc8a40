// A practice run begins with the cushions, bombs and power of its set-up.
// One begun past its attack's first second first catches up: the attack
// plays from its beginning, unseen and as fast as the machine goes, with the
// player held at the start and untouchable and no button read, up to the
// chosen second; then the player takes over with the grace that follows a
// lost cushion. Everything is decided by the run's seed and set-up.
#pragma once

struct GameState;

inline constexpr int kCatchUpBatch = 2400;  // game frames a drawn frame while catching up

// At the run's set-up.
void begin_practice(GameState& gs);
// Each game frame once the clocks have ticked: holds the player, or hands
// over once the attack's clock stands at the chosen second.
void catch_up_frame(GameState& gs);
// The game frames the coming drawn frame runs while catching up, never past
// the chosen second; 0 when not catching up.
int catch_up_passes(const GameState& gs);
// A run left: whatever it held back is let go again.
void leave_practice(GameState& gs);
// How much of the catch-up is done, 0..1, for its progress bar.
double catch_up_done(const GameState& gs);
