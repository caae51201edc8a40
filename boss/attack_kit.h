// The words the attack scripts are written in, so that a script reads like
// the description of its attack: the bullet record and images (from
// shooter/bullet_spec.h), timing that cannot divide by zero, the charge of
// a pattern's first frame, the prelude with the back figure, the boss's
// glides and drifts, and the clean-up an attack owes at its end.
#pragma once

#include <cstdint>

#include "app/assets.h"
#include "shooter/bullet_spec.h"

struct GameState;
struct BossSlot;

// --- Timing -----------------------------------------------------------------

// "When f is a multiple of n", n truncated to whole frames; never for n < 1.
bool every(int32_t f, double n);
// "From a to b", both ends included.
bool between(int32_t f, int32_t a, int32_t b);

// The seven waves of a cycle that most ordinary attacks share.
inline constexpr int32_t kSevenWaves[7] = {60, 80, 90, 100, 110, 120, 130};
// The wave (0..6) that falls on frame f, or -1.
int32_t seven_wave_at(int32_t f);

// "frame += 1; when the frame before the increment was `last` or more":
// counts the frame and says whether the cycle is over.
bool count_frame(BossSlot& b, int32_t last);

// --- The charge of a pattern's first frame ------------------------------------

// While work[flag] is 0: the sound, the charge mark at the boss and, when
// pose is not -1, the pose; then work[flag] = 1.
struct Charge {
  int32_t sound;
  int32_t mark;  // 1 short flash, 2 long flash
  int32_t pose = -1;
  int32_t flag = 1;
};
inline constexpr Charge kCycleCharge{se_concentrate1, 1, 1};      // an ordinary attack's cycle
inline constexpr Charge kPreludeCharge{se_concentrate2, 1};       // the show before a pattern
inline constexpr Charge kSpellCharge{se_concentrate2, 2};         // a spell card's pattern
inline constexpr Charge kSpellCastCharge{se_concentrate2, 2, 3};  // the same, in the long cast pose
void charge(GameState& gs, BossSlot& b, const Charge& c);

// --- The back figure and the prelude -------------------------------------------

void show_back_figure(BossSlot& b, int32_t mode);
void hide_back_figure(BossSlot& b);

// One frame of the 300-frame show before a pattern: the prelude charge, the
// back figure in `figure_mode` from frame 120, the boss untouchable. Counts
// the frame; true once the frame numbered 300 has run.
bool prelude(GameState& gs, BossSlot& b, int32_t figure_mode);

// --- Moving the boss -------------------------------------------------------------

// Glides to (x, y) in n frames unless already there; true once arrived.
bool glide_to(GameState& gs, BossSlot& b, double n, double x, double y);
// Back to the centre line and 484 pixels up, out of sight above the field.
bool rise_off_screen(GameState& gs, BossSlot& b, double n);
// One wandering coast per section: wanders until the coast has come to a stop.
void drift(GameState& gs, BossSlot& b, double speed);
// Direction from one point to another, degrees.
double direction_deg(double from_x, double from_y, double to_x, double to_y);

// --- The end -------------------------------------------------------------------------

// What scripts tell bullets and the drawing (the boss's signal, a hidden boss,
// the speech balloon's line, the safe zone, the laughter waves, the giant
// cushions' knock-back) goes back to rest, so nothing of one attack outlives
// it into the next.
void clear_attack_signals(GameState& gs, BossSlot& b);

// --- Shared by the ordinary attacks ----------------------------------------------

// The row of a per-difficulty table: Easy 0 to Lunatic 3 (Brutal, which only
// the extra cards reach, reads Lunatic's).
int32_t difficulty_row(const GameState& gs);

// The next cycle of an ordinary attack: the boss may move again, the frame
// count starts over, the cycle's charge comes again and the 0/1 toggle in
// work[2] flips.
void next_cycle(BossSlot& b);

// The two signals late in a seven-wave cycle: at frame 160 `bullet_signal`
// becomes `first`, at 180 `second` (the same value to keep it), each with
// the sound; at 180 the cast pose ends too.
struct LateSignals {
  int32_t first, second;
  int32_t sound;
};
void late_signals(GameState& gs, BossSlot& b, const LateSignals& s);

// --- Cards that wait before they begin -------------------------------------------

// Phase 0 of a card that starts after a pause: glides to (x, y) in 60 frames
// and, untouchable, counts to 120; then clears work[0..3] and hands over to
// phase 1 at frame 0. True on that frame.
bool wait_at(GameState& gs, BossSlot& b, double x, double y);

// Phase 1 of a survival card: untouchable, the boss flies off the top of the
// screen in 120 frames; on arrival the survival phase 2 starts, its
// first-frame flag work[4] cleared.
void fly_off_to_survive(GameState& gs, BossSlot& b);

// A survival card's pattern: its first-frame flag is work[4].
inline constexpr Charge kSurvivalCharge{se_concentrate2, 2, -1, 4};
