// Every behaviour key, case by case: a fixture bullet at (200, 200), the
// signals of the case, a number of frames, and the fields afterwards.
#include <algorithm>
#include <cmath>

#include "behaviour_fixture.h"

namespace behaviour_test {
namespace {

using BehaviourKeysTest = BehaviourTest;

// 45 degrees in radians, written to nine places: the single-precision value of π/4, about 2e-8
// above the double one. That gap is larger than run_cases' 1e-9 tolerance, so the key-28 split
// positions are built from these exact digits.
constexpr double kQuarterTurn = 0.785398185;

// These keys are switched by the boss slot's bullet_signal (through set_signal) or by game-state
// fields such as push_angle, gauge_count, flash_active and circle_state. Every case starts from
// fresh_run at its own difficulty, so the signal is at rest unless prepare or before_frame sets
// it.
TEST_F(BehaviourKeysTest, SignalDrivenKeys) {
  // The fixture bullet's clock reads 1 before its first frame. That is why the cases expect the
  // clock at one more than the frames run, e.g. 2 after one frame. Positions start from (200, 200)
  // with angle 0, so x grows by the speed of each frame.
  run_cases({
      {"1 fast bullet speeds up only while the signal is 2", 1, 1,
       [](GameState& gs, Bullet& b) {
         // Signal 2 adds accel before each move, so four frames move 1, 1.5, 2 and 2.5, which sum
         // to 7 (x 207, speed 2.5). turn_rate 1 still leaves the angle at 0.
         b.speed_limit = 5, b.accel = 0.5, b.speed = 0.5, b.turn_rate = 1;
         set_signal(gs, 2);
       },
       4, {{READ(b.speed), 2.5}, {READ(b.x), 207}, {READ(b.angle), 0}}},
      {"1 fast bullet keeps its speed on signal 1", 1, 1,
       [](GameState& gs, Bullet& b) {
         // Signal 1 freezes the speed at 0.5 for all four frames, so x gains 4 × 0.5 = 2; compare
         // the signal-2 case above.
         b.speed_limit = 5, b.accel = 0.5, b.speed = 0.5;
         set_signal(gs, 1);
       },
       4, {{READ(b.speed), 0.5}, {READ(b.x), 202}}},
      {"1 slow bullet brakes while the signal is 0, overshooting its limit once", 1, 1,
       [](GameState&, Bullet& b) { b.speed_limit = 0.5, b.accel = -0.5, b.speed = 2; }, 4,
       {{READ(b.speed), 0}, {READ(b.x), 203}}},
      {"1 slow bullet keeps its speed once signalled", 1, 1,
       [](GameState& gs, Bullet& b) {
         // With signal 1 the braking is held off and the bullet moves 4 × 2 = 8. At rest (case
         // above) it instead brakes to 1.5, 1, 0.5 and then 0, one step below its 0.5 limit, for 3
         // in all.
         b.speed_limit = 0.5, b.accel = -0.5, b.speed = 2;
         set_signal(gs, 1);
       },
       4, {{READ(b.speed), 2}, {READ(b.x), 208}}},

      {"2 released at signal 1 keeps its full speed after the signal falls back", 2, 1,
       [](GameState&, Bullet& b) { b.speed_limit = 3, b.accel = 0.5; }, 6,
       {{READ(b.x), 200 + 0.5 + 1 + 3 * 4}, {READ(b.speed), 3}, {READ(b.work[0]), 1}},
       [](GameState& gs, int frame) { set_signal(gs, frame == 2 ? 1 : 0); }},
      {"2 with a turn limit is not released by signal 1", 2, 1,
       [](GameState& gs, Bullet& b) {
         // Here signal 1 does not release: accel lifts the speed to 0.5, 1, 1.5 under the limit of
         // 3, giving x 203, and work[0] stays 0. Without a turn limit, the case above shows signal
         // 1 setting the full 3 at frame 2. It keeps that speed for frames 2-5 after the signal
         // falls back, for 200 + 0.5 + 1 + 12.
         b.turn_limit = 1, b.speed_limit = 3, b.accel = 0.5;
         set_signal(gs, 1);
       },
       3, {{READ(b.x), 203}, {READ(b.speed), 1.5}, {READ(b.work[0]), 0}}},
      {"2 with a turn limit is released by signal 2", 2, 1,
       [](GameState& gs, Bullet& b) {
         // Signal 2 releases even with a turn limit: in its single frame the bullet moves the full
         // 3 and work[0] becomes 1.
         b.turn_limit = 1, b.speed_limit = 3, b.accel = 0.5;
         set_signal(gs, 2);
       },
       1, {{READ(b.x), 203}, {READ(b.work[0]), 1}}},
      {"2 a negative speed stops it for a frame", 2, 1,
       [](GameState&, Bullet& b) { b.speed = -1, b.accel = 0.5; }, 2,
       {{READ(b.x), 200.5}, {READ(b.speed), 0.5}}},
      {"2 with work[0] at 2 nothing happens before the release", 2, 1,
       [](GameState&, Bullet& b) { b.work[0] = 2, b.speed = 1, b.accel = 1; }, 3,
       {{READ(b.x), 200}, {READ(b.speed), 1}}},

      {"3 turns forward while the signal is 0", 3, 1, [](GameState&, Bullet& b) { b.turn_rate = 0.1, b.speed = 1; },
       1, {{READ(b.angle), 0.1}, {READ(b.x), 200 + std::cos(0.1)}, {READ(b.y), 200 + std::sin(0.1)}}},
      {"3 with speed_limit turns back eight times as fast and reverses on the signal", 3, 1,
       [](GameState& gs, Bullet& b) {
         // Signal 1 turns key 3 back at eight times turn_rate, to -0.8 in one frame. With
         // speed_limit set it also moves against that heading, to (200 - cos 0.8, 200 + sin 0.8).
         b.turn_rate = 0.1, b.speed = 1, b.speed_limit = 1;
         set_signal(gs, 1);
       },
       1, {{READ(b.angle), -0.8}, {READ(b.x), 200 - std::cos(0.8)}, {READ(b.y), 200 + std::sin(0.8)}}},
      {"3 without speed_limit goes on forward on the signal", 3, 1,
       [](GameState& gs, Bullet& b) {
         // This is the same turn to -0.8, but without speed_limit the bullet goes forward along
         // it, so y falls by sin 0.8.
         b.turn_rate = 0.1, b.speed = 1;
         set_signal(gs, 1);
       },
       1, {{READ(b.x), 200 + std::cos(0.8)}, {READ(b.y), 200 - std::sin(0.8)}}},

      {"5 turns in place on signal 1", 5, 1,
       [](GameState& gs, Bullet& b) {
         // Signal 1 turns the bullet by turn_rate each frame (0.3 after three) without moving it.
         // It sets pivot_draw and leaves work[0] at 0; speed 3 goes unused.
         b.turn_rate = 0.1, b.speed = 3;
         set_signal(gs, 1);
       },
       3, {{READ(b.angle), 0.3}, {READ(b.x), 200}, {READ(b.pivot_draw), 1}, {READ(b.work[0]), 0}}},
      {"5 does not move in the frame of signal 2", 5, 1,
       [](GameState& gs, Bullet& b) {
         // In this frame, signal 2 only latches work[0] to 1; the bullet neither moves nor slows.
         b.speed = 3;
         set_signal(gs, 2);
       },
       1, {{READ(b.work[0]), 1}, {READ(b.x), 200}, {READ(b.speed), 3}}},
      {"5 flies from the frame after signal 2, slowing by 0.05", 5, 1,
       [](GameState& gs, Bullet& b) {
         // In the second frame the bullet moves at 3 and only afterwards drops to 2.95. The later
         // cases trace the braking once latched. At diff 4 it loses 0.018 per frame and stops at 3
         // - 0.018 × 83 = 1.506, since a further step would give 1.488. At diffs 1 and 2 it loses
         // 0.05 down to 1.01 from 3.01. At diff 3 it loses 0.05 down to 1.51. At diff 5 it keeps
         // 3, giving x 230 after ten frames.
         b.speed = 3;
         set_signal(gs, 2);
       },
       2, {{READ(b.x), 203}, {READ(b.speed), 2.95}}},
      {"5 at diff 4 slows by 0.018 and stops before reaching 1.5", 5, 4,
       [](GameState&, Bullet& b) { b.work[0] = 1, b.speed = 3; }, 100, {{READ(b.speed), 3 - 0.018 * 83}}},
      {"5 at diff 1 stops above 1.0", 5, 1, [](GameState&, Bullet& b) { b.work[0] = 1, b.speed = 3.01; }, 100,
       {{READ(b.speed), 1.01}}},
      {"5 at diff 2 stops above 1.0", 5, 2, [](GameState&, Bullet& b) { b.work[0] = 1, b.speed = 3.01; }, 100,
       {{READ(b.speed), 1.01}}},
      {"5 at diff 3 slows by 0.05 and stops above 1.5", 5, 3,
       [](GameState&, Bullet& b) { b.work[0] = 1, b.speed = 3.01; }, 100, {{READ(b.speed), 1.51}}},
      {"5 at diff 5 keeps its speed", 5, 5, [](GameState&, Bullet& b) { b.work[0] = 1, b.speed = 3; }, 10,
       {{READ(b.speed), 3}, {READ(b.x), 230}}},

      {"6 flagged bullet is a ghost while the signal is 0", 6, 1,
       [](GameState&, Bullet& b) { b.speed_limit = 1, b.speed = 1; }, 1,
       {{READ(b.blend), 1}, {READ(b.harmless), 1}, {READ(b.x), 201}}},
      {"6 flagged bullet is solid on signal 1", 6, 1,
       [](GameState& gs, Bullet& b) {
         // With speed_limit set, key 6 is a ghost (blend 1, harmless 1) at signal 0 and turns
         // solid (blend 2, harmless 0) on signal 1. The plain bullet is the reverse: a ghost only
         // on signal 1, solid on 0 and 2.
         b.speed_limit = 1, b.harmless = 1;
         set_signal(gs, 1);
       },
       1, {{READ(b.blend), 2}, {READ(b.harmless), 0}}},
      {"6 plain bullet is a ghost on signal 1", 6, 1, [](GameState& gs, Bullet&) { set_signal(gs, 1); }, 1,
       {{READ(b.blend), 1}, {READ(b.harmless), 1}}},
      {"6 plain bullet is solid on signal 0", 6, 1, [](GameState&, Bullet& b) { b.harmless = 1; }, 1,
       {{READ(b.blend), 2}, {READ(b.harmless), 0}}},
      {"6 plain bullet is solid on signal 2", 6, 1,
       [](GameState& gs, Bullet& b) {
         // For the plain bullet, signal 2 acts like 0: harmless is cleared and blend set to 2.
         b.harmless = 1;
         set_signal(gs, 2);
       },
       1, {{READ(b.blend), 2}, {READ(b.harmless), 0}}},

      {"7 large bullet at rest is drawn double with doubled radii", 7, 1,
       [](GameState&, Bullet& b) { b.speed = 2, b.accel = -0.5; }, 1,
       {{READ(b.scaled), 1}, {READ(b.scale), 2}, {READ(b.graze_radius), 15}, {READ(b.hit_radius), 30},
        {READ(b.speed), 1.5}, {READ(b.x), 201.5}}},
      {"7 small bullet at rest is drawn half size", 7, 1, [](GameState&, Bullet& b) { b.speed_limit = 1; }, 1,
       {{READ(b.scale), 0.5}, {READ(b.graze_radius), 3.75}, {READ(b.hit_radius), 7.5}, {READ(b.x), 200}}},
      {"7 large bullet shrinks toward normal on signal 1", 7, 1,
       [](GameState& gs, Bullet& b) {
         // The rest cases above fix the base radii at 7.5 and 15: double size gives 15 and 30,
         // half size 3.75 and 7.5. After three shrinking frames work[3] reads 3. The radii stand
         // at 1.8 times the base (13.5 and 27), while scale reads 1.72.
         b.scaled = 1, b.scale = 2;
         set_signal(gs, 1);
       },
       3, {{READ(b.scale), 1.72}, {READ(b.graze_radius), 13.5}, {READ(b.hit_radius), 27}, {READ(b.work[3]), 3}}},
      {"7 small bullet swells on signal 1 and stops after ten steps", 7, 1,
       [](GameState& gs, Bullet& b) {
         // Over twelve frames work[3] stops at 10 and the radii reach the base 7.5 and 15, while
         // the scale field still reads 0.5.
         b.speed_limit = 1, b.scale = 0.5;
         set_signal(gs, 1);
       },
       12, {{READ(b.scale), 0.5}, {READ(b.graze_radius), 7.5}, {READ(b.hit_radius), 15}, {READ(b.work[3]), 10}}},
      {"7 large bullet starts at normal size on signal 2", 7, 1, [](GameState& gs, Bullet&) { set_signal(gs, 2); },
       1, {{READ(b.scale), 1}, {READ(b.graze_radius), 7.5}, {READ(b.hit_radius), 15}, {READ(b.work[1]), 1}}},
      {"7 small bullet grows half way on signal 2", 7, 1,
       [](GameState& gs, Bullet& b) {
         // Signal 2 with work[1] at 5 steps it to 6 and sets scale 1.5. The radii follow at 1.5 ×
         // 7.5 = 11.25 and 1.5 × 15 = 22.5. The large bullet at work[1] 0 instead starts at scale
         // 1.
         b.speed_limit = 1, b.work[1] = 5;
         set_signal(gs, 2);
       },
       1, {{READ(b.scale), 1.5}, {READ(b.graze_radius), 11.25}, {READ(b.hit_radius), 22.5}, {READ(b.work[1]), 6}}},
      {"7 counts toward the burst from the frame it is fully grown", 7, 1,
       [](GameState& gs, Bullet& b) {
         // The burst counter work[2] starts in the same frame that work[1] reaches 10.
         b.work[1] = 9;
         set_signal(gs, 2);
       },
       1, {{READ(b.work[1]), 10}, {READ(b.work[2]), 1}}},
      {"7 is still there one frame before work[2] reaches 60", 7, 1,
       [](GameState& gs, Bullet& b) {
         // work[2] goes from 58 to 59 here, so no effect is made yet and x is unchanged.
         b.work[1] = 10, b.work[2] = 58;
         set_signal(gs, 2);
       },
       1, {{READ(b.x), 200}, {READ(gs.effect_count), 0}}},
      {"7 bursts with its vanish mark when work[2] reaches 60", 7, 1,
       [](GameState& gs, Bullet& b) {
         // The second frame takes work[2] to 60: the bullet is sent to x 999 (y stays 200) and one
         // vanish effect is made.
         b.work[1] = 10, b.work[2] = 58;
         set_signal(gs, 2);
       },
       2, {{READ(b.x), 999}, {READ(b.y), 200}, {READ(gs.effect_count), 1}, {READ(b.work[2]), 60}}},
      {"7 bursts only once", 7, 1,
       [](GameState& gs, Bullet& b) {
         // A third frame counts work[2] on to 61, but the effect count stays 1, so the burst fires
         // only on reaching 60.
         b.work[1] = 10, b.work[2] = 58;
         set_signal(gs, 2);
       },
       3, {{READ(gs.effect_count), 1}, {READ(b.work[2]), 61}}},
      {"7 braked through zero stops moving", 7, 1, [](GameState&, Bullet& b) { b.speed = 0.3, b.accel = -0.5; }, 1,
       {{READ(b.speed), -0.2}, {READ(b.x), 200}}},

      {"11 sits on the circle at push_angle", 11, 1,
       [](GameState& gs, Bullet& b) {
         // Key 11 sits on a circle of radius 60 about (224, 240) at push_angle degrees, converted
         // with kRad. Its speed of 5 plays no part in where it sits.
         b.speed = 5;
         gs.push_angle = 90;
       },
       1, {{READ(b.x), 224 + 60 * std::cos(90 * kRad)}, {READ(b.y), 240 + 60 * std::sin(90 * kRad)}}},
      {"11 follows the angle round", 11, 1, [](GameState& gs, Bullet&) { gs.push_angle = 200; }, 1,
       {{READ(b.x), 224 + 60 * std::cos(200 * kRad)}, {READ(b.y), 240 + 60 * std::sin(200 * kRad)}}},

      {"23 on its way to the centre moves", 23, 1, [](GameState&, Bullet& b) { b.x = 100, b.y = 100, b.speed = 1; },
       1, {{READ(b.x), 101}, {READ(gs.gauge_count), 0}}},
      {"23 in the centre counts once and does not move", 23, 1,
       [](GameState&, Bullet& b) { b.x = 224, b.y = 240, b.speed = 1, b.speed_limit = 50; }, 3,
       {{READ(gs.gauge_count), 1}, {READ(b.work[0]), 1}, {READ(b.x), 224}}},
      {"23 with the gauge full waits in the centre without counting", 23, 1,
       [](GameState& gs, Bullet& b) {
         // speed_limit 50 with gauge_count already at 50 gives no count, and work[0] stays 0 while
         // the bullet waits. In the case above, the same limit with an empty gauge counts exactly
         // once over three frames. A bullet at x 214, 10 pixels left of 224, is still outside the
         // centre box.
         b.x = 224, b.y = 240, b.speed = 1, b.speed_limit = 50;
         gs.gauge_count = 50;
       },
       2, {{READ(gs.gauge_count), 50}, {READ(b.work[0]), 0}, {READ(b.x), 224}}},
      {"23 at the edge of the centre box is still outside", 23, 1,
       [](GameState&, Bullet& b) { b.x = 214, b.y = 240, b.speed_limit = 50; }, 1, {{READ(gs.gauge_count), 0}}},
      {"23 bursts with the flash in the centre, after counting", 23, 1,
       [](GameState& gs, Bullet& b) {
         // With flash_active 1 in the centre, the bullet first counts into the gauge, then goes to
         // (999, 999) with edge_mode 1 and one effect.
         b.x = 224, b.y = 240, b.speed_limit = 50, b.edge_mode = 2;
         gs.flash_active = 1;
       },
       1,
       {{READ(b.x), 999}, {READ(b.y), 999}, {READ(b.edge_mode), 1}, {READ(gs.effect_count), 1},
        {READ(gs.gauge_count), 1}}},
      {"23 bursts with the flash on its way", 23, 1,
       [](GameState& gs, Bullet& b) {
         // The flash also bursts a bullet that is still on its way, with no gauge count needed.
         b.x = 100, b.y = 100, b.speed = 1, b.edge_mode = 2;
         gs.flash_active = 1;
       },
       1, {{READ(b.x), 999}, {READ(b.y), 999}, {READ(b.edge_mode), 1}, {READ(gs.effect_count), 1}}},
      {"23 any other flash value holds it still", 23, 1,
       [](GameState& gs, Bullet& b) {
         // flash_active 2 neither bursts the bullet nor lets it move. Of the values tried, 0 lets
         // it travel and 1 bursts it.
         b.x = 100, b.y = 100, b.speed = 1;
         gs.flash_active = 2;
       },
       1, {{READ(b.x), 100}, {READ(gs.effect_count), 0}}},

      {"28 glides and brakes before the signal", 28, 1, [](GameState&, Bullet& b) { b.speed = 4, b.accel = -0.05; },
       1, {{READ(b.x), 204}, {READ(b.speed), 3.95}}},
      {"28 braked through zero rests", 28, 1, [](GameState&, Bullet& b) { b.speed = 0.03, b.accel = -0.05; }, 3,
       {{READ(b.x), 200.03}, {READ(b.speed), 0}}},
      {"28 released right after braking through zero never moves backward", 28, 1,
       [](GameState&, Bullet& b) { b.speed = 0.03, b.accel = -0.05; }, 2,
       {{READ(b.x), 200.03}, {READ(b.speed), 0.05}},
       [](GameState& gs, int frame) { gs.circle_state = frame == 1 ? 1 : 0; }},
      {"28 param 0 flies straight on and speeds up", 28, 1,
       [](GameState& gs, Bullet& b) {
         // Released with param 0, the bullet moves along its heading at the old speed 2, then
         // gains a fixed 0.05 (accel is 0 here). Before release, braking through zero leaves it
         // resting at 0. A release right after that gives speed 0.05 with x still at 200.03.
         b.speed = 2;
         gs.circle_state = 1;
       },
       1, {{READ(b.x), 202}, {READ(b.y), 200}, {READ(b.speed), 2.05}}},
      {"28 param 1 splits 45 degrees clockwise", 28, 1,
       [](GameState& gs, Bullet& b) {
         // param 1 moves the bullet along +45 degrees (kQuarterTurn), yet the stored angle stays
         // 0, so the split shows in the motion only.
         b.speed = 2, b.param = 1;
         gs.circle_state = 1;
       },
       1,
       {{READ(b.x), 200 + 2 * std::cos(kQuarterTurn)}, {READ(b.y), 200 + 2 * std::sin(kQuarterTurn)},
        {READ(b.angle), 0}}},
      {"28 param 2 splits 45 degrees the other way", 28, 1,
       [](GameState& gs, Bullet& b) {
         // param 2 takes the mirrored direction, so y falls by 2·sin(kQuarterTurn). circle_state 3
         // releases just as 1 does.
         b.speed = 2, b.param = 2;
         gs.circle_state = 3;
       },
       1, {{READ(b.x), 200 + 2 * std::cos(kQuarterTurn)}, {READ(b.y), 200 - 2 * std::sin(kQuarterTurn)}}},
      {"28 any other param does not move", 28, 1,
       [](GameState& gs, Bullet& b) {
         // With param 5 the bullet stays where it is, though it still gains the 0.05.
         b.speed = 2, b.param = 5;
         gs.circle_state = 1;
       },
       1, {{READ(b.x), 200}, {READ(b.y), 200}, {READ(b.speed), 2.05}}},

      {"29 flies and turns while no circle gathers, without its clock", 29, 1,
       [](GameState&, Bullet& b) { b.speed = 1, b.turn_rate = 0.1; }, 2,
       {{READ(b.x), 201 + std::cos(0.1)}, {READ(b.y), 200 + std::sin(0.1)}, {READ(b.angle), 0.2},
        {READ(b.clock), 1}}},
      {"29 gathers toward the meeting point", 29, 1,
       [](GameState& gs, Bullet& b) {
         // The meeting point (280, 400) is 180 and 300 pixels away. While gathering, the clock
         // advances one per frame from 1. After 179 frames it reads 180 with the bullet at 178/180
         // of the way: 100 + 180 × 178/180 = 278. Speed 3 plays no part. Without a gathering
         // circle the clock stays at 1.
         b.x = 100, b.y = 100, b.speed = 3, b.edge_mode = 2;
         gs.circle_state = 1, gs.circle_x = 280, gs.circle_y = 400;
       },
       179,
       {{READ(b.x), 100 + 180.0 * 178 / 180}, {READ(b.y), 100 + 300.0 * 178 / 180}, {READ(b.clock), 180},
        {READ(b.edge_mode), 2}}},
      {"29 leaves in its 180th gathering frame at 179/180 of the way", 29, 1,
       [](GameState& gs, Bullet& b) {
         // In its 180th gathering frame the bullet reaches 179/180 of the way and then leaves:
         // (999, 999), edge_mode 0 and work[0] 1.
         b.x = 100, b.y = 100, b.edge_mode = 2;
         gs.circle_state = 1, gs.circle_x = 280, gs.circle_y = 400;
       },
       180, {{READ(b.x), 999}, {READ(b.y), 999}, {READ(b.edge_mode), 0}, {READ(b.work[0]), 1}}},
      {"29 gathers while the circle fades too", 29, 1,
       [](GameState& gs, Bullet& b) {
         // circle_state 2 gathers the same way: after 90 frames x is 100 + 180 × 89/180 = 189.
         b.x = 100, b.y = 100;
         gs.circle_state = 2, gs.circle_x = 280, gs.circle_y = 400;
       },
       90, {{READ(b.x), 189}, {READ(b.y), 100 + 300.0 * 89 / 180}}},
      {"29 does not gather at circle_state 3", 29, 1,
       [](GameState& gs, Bullet& b) {
         // circle_state 3 does not gather: the bullet flies plainly (x 202 after two frames) and
         // its clock stays 1.
         b.speed = 1;
         gs.circle_state = 3, gs.circle_x = 280, gs.circle_y = 400;
       },
       2, {{READ(b.x), 202}, {READ(b.clock), 1}}},
  });
}

// Key 8 reacts to the gs.wave_radius rings and to wave_stage. Key 13 waits for zone_release,
// falls, splashes in a lane and then changes by its clock. At clock 15 it takes sheet 8 cell 4
// with vanish colour 5, and at 30 sheet 8 cell 0 with colour 0. At 45 it becomes an animated
// sheet-23 bullet with hit and graze radii 4.5 and 2.25, spins cleared and one vun2 sound.
TEST_F(BehaviourKeysTest, WaveAndZoneKeys) {
  // The first case brakes 2 to 1.5, 1 and 0.5 over three frames; the frame the braking ends moves
  // twice, so x is 200 + 1.5 + 1 + 0.5 + 0.5 = 203.5.
  run_cases({
      {"8 the frame its braking ends moves twice", 8, 1,
       [](GameState&, Bullet& b) { b.speed = 2, b.accel = 0.5, b.speed_limit = 0.5; }, 3,
       {{READ(b.x), 203.5}, {READ(b.work[0]), 1}, {READ(b.clock), 4}}},
      {"8 waves do not count before the braking ends", 8, 1,
       [](GameState& gs, Bullet& b) {
         // The bullet sits at (224, 240) inside a 60-pixel ring, yet work[1] stays 0 because
         // work[0] is still 0 while braking.
         b.x = 224, b.y = 240, b.speed = 2, b.accel = 0.5, b.speed_limit = 0.5;
         gs.wave_radius[0] = 60;
       },
       1, {{READ(b.work[1]), 0}}},
      {"8 marks each wave once and shakes by the marks", 8, 1,
       [](GameState& gs, Bullet& b) {
         // At (274, 240), 50 pixels right of (224, 240), under two 60-pixel rings: ring 0 adds 1
         // to work[1] and ring 1 adds 0.5 to work[2], each once over two frames. The shake so far
         // moves x and y each by -1.5, the sum of the marks. The clock-4 case below shakes outward
         // by +2, the sum 1 + 0.5 + 0.5.
         b.x = 274, b.y = 240, b.work[0] = 1;
         gs.wave_radius[0] = 60, gs.wave_radius[1] = 60;
       },
       2,
       {{READ(b.work[1]), 1}, {READ(b.work[2]), 0.5}, {READ(b.work[3]), 0}, {READ(b.x), 272.5},
        {READ(b.y), 238.5}, {READ(b.clock), 3}}},
      {"8 the third wave marks by a half", 8, 1,
       [](GameState& gs, Bullet& b) {
         // Ring 2 marks work[3] by 0.5 and leaves work[1] at 0.
         b.x = 274, b.y = 240, b.work[0] = 1;
         gs.wave_radius[2] = 60;
       },
       1, {{READ(b.work[1]), 0}, {READ(b.work[3]), 0.5}}},
      {"8 a ring that has not reached it marks nothing", 8, 1,
       [](GameState& gs, Bullet& b) {
         // A ring of radius 50 at a distance of exactly 50 marks nothing; a radius equal to the
         // distance is not enough.
         b.x = 274, b.y = 240, b.work[0] = 1;
         gs.wave_radius[0] = 50;
       },
       1, {{READ(b.work[1]), 0}}},
      {"8 shakes outward on clock frames 0 mod 4", 8, 1,
       [](GameState&, Bullet& b) { b.work[0] = 1, b.work[1] = 1, b.work[2] = 0.5, b.work[3] = 0.5, b.clock = 4; }, 1,
       {{READ(b.x), 202}, {READ(b.y), 202}}},
      {"8 after the last wave speeds up to 2 at diff 1", 8, 1,
       [](GameState& gs, Bullet& b) {
         // After wave_stage 4 the bullet gains 0.05 per frame up to a cap set by difficulty. The
         // cap is 2 at diffs 1 and 2, where 2.01 stays put at diff 2, and 3 at diff 3, where 2.01
         // becomes 2.06.
         b.work[0] = 1, b.speed = 1;
         gs.wave_stage = 4;
       },
       1, {{READ(b.speed), 1.05}}},
      {"8 after the last wave stops speeding up above 2 at diff 2", 8, 2,
       [](GameState& gs, Bullet& b) {
         b.work[0] = 1, b.speed = 2.01;
         gs.wave_stage = 4;
       },
       1, {{READ(b.speed), 2.01}}},
      {"8 after the last wave speeds up to 3 at diff 3", 8, 3,
       [](GameState& gs, Bullet& b) {
         b.work[0] = 1, b.speed = 2.01;
         gs.wave_stage = 4;
       },
       1, {{READ(b.speed), 2.06}}},
      {"8 an earlier wave stage leaves the speed alone", 8, 1,
       [](GameState& gs, Bullet& b) {
         // Stage 3 is not the last stage, so the speed stays at 1.
         b.work[0] = 1, b.speed = 1;
         gs.wave_stage = 3;
       },
       1, {{READ(b.speed), 1}}},

      {"13 waits until released, its clock running", 13, 1,
       [](GameState&, Bullet& b) { b.speed = 1, b.accel = 0.5, b.speed_limit = 8; }, 5,
       {{READ(b.x), 200}, {READ(b.clock), 6}, {READ(b.work[1]), 0}}},
      {"13 stays released after the signal drops", 13, 1,
       [](GameState&, Bullet& b) { b.speed = 1, b.speed_limit = 8; }, 3, {{READ(b.x), 203}, {READ(b.work[1]), 1}},
       [](GameState& gs, int frame) { gs.zone_release = frame == 0 ? 1 : 0; }},
      {"13 falls, splashes in the middle lane and moves on as a splash in the same frame", 13, 1,
       [](GameState& gs, Bullet& b) {
         // Released at x 215, the bullet falls 6.5 pixels in three frames into the middle lane,
         // which takes 220 but neither 219 nor 229. It splashes with its clock restarted at 1,
         // speed 0.5, sheet 9 cell 4, vanish colour 4 and one water sound, and moves on as a
         // splash within the same frame.
         b.x = 215, b.speed = 1, b.accel = 0.5, b.speed_limit = 8;
         gs.zone_release = 1;
       },
       3,
       {{READ(b.x), 221.5}, {READ(b.speed), 0.5}, {READ(b.work[0]), 1}, {READ(b.clock), 1},
        {READ(b.images[0] == shot_cell(gs, 9, 4)), 1}, {READ(b.vanish_colour), 4},
        {READ(times_played(gs, se_water)), 1}}},
      {"13 splash stage 15 changes the image only", 13, 1,
       [](GameState&, Bullet& b) { b.work[0] = 1, b.work[1] = 1, b.clock = 15, b.speed = 1; }, 1,
       {{READ(b.images[0] == shot_cell(gs, 8, 4)), 1}, {READ(b.vanish_colour), 5}, {READ(b.clock), 16}}},
      {"13 splash stage 30 changes image and vanish colour", 13, 1,
       [](GameState&, Bullet& b) { b.work[0] = 1, b.work[1] = 1, b.clock = 30, b.speed = 1; }, 1,
       {{READ(b.images[0] == shot_cell(gs, 8, 0)), 1}, {READ(b.vanish_colour), 0}}},
      {"13 splash stage 45 becomes a live animated bullet", 13, 1,
       [](GameState&, Bullet& b) { b.work[0] = 1, b.work[1] = 1, b.clock = 45, b.speed = 1, b.spins = 1; }, 1,
       {{READ(times_played(gs, se_vun2)), 1}, {READ(b.hit_radius), 4.5}, {READ(b.graze_radius), 2.25},
        {READ(b.blend), 2}, {READ(b.spins), 0}, {READ(b.animated), 1},
        {READ(b.images[0] == shot_cell(gs, 23, 0)), 1}, {READ(b.images[1] == shot_cell(gs, 23, 1)), 1},
        {READ(b.images[2] == shot_cell(gs, 23, 2)), 1}}},
      {"13 between stages nothing changes", 13, 1,
       [](GameState&, Bullet& b) { b.work[0] = 1, b.work[1] = 1, b.clock = 16, b.speed = 1; }, 1,
       {{READ(b.images[0]), 1}, {READ(b.vanish_colour), 5}, {READ(b.x), 201}}},
      {"13 a slow splash gathers speed", 13, 1,
       [](GameState&, Bullet& b) { b.work[0] = 1, b.work[1] = 1, b.clock = 5, b.speed = 0.5, b.accel = 0.1; }, 1,
       {{READ(b.speed), 0.6}, {READ(b.x), 200.6}}},
      {"13 a fast splash brakes by four times its accel", 13, 1,
       [](GameState&, Bullet& b) { b.work[0] = 1, b.work[1] = 1, b.clock = 5, b.speed = 1.5, b.accel = 0.1; }, 1,
       {{READ(b.speed), 1.1}}},
  });
}

// Each row releases a fresh key-13 bullet at x for one frame and expects work[0] and the
// water-sound count both to equal splashes. The rows show the lane near 224 for choice 0, near 285
// for choice 1 from diff 3, and near 160 for choice 2. Choice 3 takes 220 at diff 2, 160 at diff 4
// and 285 at diff 5 but not 224 at diff 3, and choice 4 takes none. Positions 280 and 296, and 152
// and 168, fall outside their lanes.
TEST_F(BehaviourKeysTest, DropsSplashOnlyInTheirLanes) {
  const struct {
    int32_t diff, zone_choice;
    double x;
    // Either 0 or 1: the expected value of both work[0] and the number of water sounds.
    int splashes;
  } cases[] = {
      {1, 0, 224, 1},   {2, 3, 220, 1},   {1, 0, 219, 0},   {1, 0, 229, 0},   {2, 1, 285, 0},
      {3, 1, 285, 1},   {3, 1, 160, 0},   {3, 2, 160, 1},   {3, 2, 285, 0},   {4, 3, 160, 1},
      {5, 3, 285, 1},   {3, 3, 224, 0},   {3, 0, 285, 0},   {3, 4, 160, 0},   {3, 1, 280, 0},
      {3, 1, 296, 0},   {3, 2, 152, 0},   {3, 2, 168, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "diff " << c.diff << " choice " << c.zone_choice << " x " << c.x);
    // fresh_run clears the recorded sound events and reseeds, so times_played counts only this
    // row's frame.
    fresh_run(c.diff);
    Bullet& b = fixture_bullet(13);
    b.x = c.x;
    // speed_limit 8 matches the falling case in WaveAndZoneKeys.
    b.speed_limit = 8;
    // zone_release 1 lets the drop fall in its first frame, so a single step decides whether it
    // splashes.
    gs->zone_release = 1;
    gs->zone_choice = c.zone_choice;
    step(b, 1);
    EXPECT_EQ(b.work[0], c.splashes);
    EXPECT_EQ(times_played(*gs, se_water), c.splashes);
  }
}

// Key 9 orbits the boss at (224, 100) and reads left and right. Key 10 is shaken within 60 pixels
// of the boss. Key 15 is a box that pushes the player out and at diff 3 knocks it on. Key 18 turns
// toward the player by a difficulty-dependent step. Key 22 mirrors the player through (224, 240),
// so (100, 400) maps to (348, 80).
TEST_F(BehaviourKeysTest, PlayerSteeredKeys) {
  // In the knock-back cases push_dir 2 drives left and 4 drives right. A diff-3 push from 150
  // leaves the player at 143, one past the 144 of a plain push, with push_speed 0.97 and
  // push_ticks 1. A dir-4 knock at 30 ticks moves 224 to 225, then ends with push_dir 0 at tick
  // 31.
  run_cases({
      {"9 sits on its orbit round the boss and turns with left held", 9, 1,
       [](GameState& gs, Bullet& b) {
         // The bullet is placed first, at radius speed from the boss along its current angle (224
         // + 10 = 234, y 100), and only then updated. Left adds turn_limit plus turn_rate to make
         // 0.21, the radius widens by 2 to 12, and the clock runs to 2. With speed_limit set it
         // widens by 3 instead.
         b.speed = 10, b.turn_limit = 0.2, b.turn_rate = 0.01;
         hold_button(gs, gs.input.btn_left);
       },
       1,
       {{READ(b.x), 234}, {READ(b.y), 100}, {READ(b.angle), 0.21}, {READ(b.speed), 12}, {READ(b.clock), 2}}},
      {"9 turns the other way with right held", 9, 1,
       [](GameState& gs, Bullet& b) {
         // Right subtracts turn_limit, so the angle becomes -0.2 + 0.01 = -0.19.
         b.speed = 10, b.turn_limit = 0.2, b.turn_rate = 0.01;
         hold_button(gs, gs.input.btn_right);
       },
       1, {{READ(b.angle), -0.19}}},
      {"9 with both held left wins", 9, 1,
       [](GameState& gs, Bullet& b) {
         // With both buttons held the angle still reaches 0.21, as with left alone. With nothing
         // held (next case) only turn_rate applies, giving 0.01.
         b.turn_limit = 0.2, b.turn_rate = 0.01;
         hold_button(gs, gs.input.btn_left);
         hold_button(gs, gs.input.btn_right);
       },
       1, {{READ(b.angle), 0.21}}},
      {"9 with nothing held only spins by its turn rate", 9, 1,
       [](GameState&, Bullet& b) { b.turn_limit = 0.2, b.turn_rate = 0.01; }, 1, {{READ(b.angle), 0.01}}},
      {"9 with speed_limit set widens by 3", 9, 1, [](GameState&, Bullet& b) { b.speed = 10, b.speed_limit = 1; },
       1, {{READ(b.speed), 13}}},

      {"10 wobbles far from the boss", 10, 1, [](GameState&, Bullet& b) { b.x = 100, b.y = 300, b.speed = 2; }, 1,
       {{READ(b.x), 102}, {READ(b.y), 300 + std::sin(0.05)}, {READ(b.clock), 2}}},
      {"10 near the boss takes a second step, shaken back on clock 2", 10, 1,
       [](GameState&, Bullet& b) { b.x = 254, b.y = 100, b.speed = 2, b.clock = 2; }, 1,
       {{READ(b.x), 256}, {READ(b.y), 100 + std::sin(0.1) - 2}, {READ(b.clock), 3}}},
      {"10 near the boss is shaken outward on clock 4", 10, 1,
       [](GameState&, Bullet& b) { b.x = 254, b.y = 100, b.speed = 2, b.clock = 4; }, 1,
       {{READ(b.x), 260}, {READ(b.y), 100 + std::sin(0.2) + 2}}},
      {"10 just outside 60 pixels of the boss is not near", 10, 1,
       [](GameState&, Bullet& b) { b.x = 282, b.y = 100, b.speed = 2; }, 1,
       {{READ(b.x), 284}, {READ(b.y), 100 + std::sin(0.05)}}},

      {"15 pushes the player out to the left", 15, 1,
       [](GameState& gs, Bullet&) { gs.player_x = 150, gs.player_y = 200; }, 1,
       {{READ(gs.player_x), 144}, {READ(gs.player_y), 200}, {READ(gs.pushed_left), 1}, {READ(b.scaled), 1},
        {READ(b.scale), 1.5}, {READ(gs.push_dir), 0}}},
      {"15 pushes the player out upward", 15, 1, [](GameState& gs, Bullet&) { gs.player_x = 200, gs.player_y = 150; },
       1, {{READ(gs.player_y), 140}, {READ(gs.pushed_up), 1}}},
      {"15 pushes the player out to the right", 15, 1,
       [](GameState& gs, Bullet&) { gs.player_x = 250, gs.player_y = 200; }, 1,
       {{READ(gs.player_x), 256}, {READ(gs.pushed_right), 1}}},
      {"15 pushes the player out downward", 15, 1,
       [](GameState& gs, Bullet&) { gs.player_x = 200, gs.player_y = 250; }, 1,
       {{READ(gs.player_y), 260}, {READ(gs.pushed_down), 1}}},
      {"15 a diagonal contact below and to the left pushes down", 15, 1,
       [](GameState& gs, Bullet&) { gs.player_x = 170, gs.player_y = 230; }, 1,
       {{READ(gs.player_y), 260}, {READ(gs.player_x), 170}}},
      {"15 a player at the left wall is not pushed further left", 15, 1,
       [](GameState& gs, Bullet& b) {
         // The player at the wall x 32 overlaps the bullet at 70 on its left, but stays at 32 and
         // pushed_left is not set. Elsewhere the pushes take 150 to 144 and 250 to 256 across, and
         // 150 to 140 and 250 to 260 up and down; a player at exactly 256 only touches.
         b.x = 70;
         gs.player_x = 32, gs.player_y = 200;
       },
       1, {{READ(gs.player_x), 32}, {READ(gs.pushed_left), 0}}},
      {"15 boxes that only touch do not overlap", 15, 1,
       [](GameState& gs, Bullet&) { gs.player_x = 256, gs.player_y = 200; }, 1,
       {{READ(gs.player_x), 256}, {READ(gs.pushed_right), 0}}},
      {"15 pushes nobody while a bomb runs", 15, 1,
       [](GameState& gs, Bullet&) { gs.player_x = 150, gs.player_y = 200, gs.bomb_active = 1; }, 1,
       {{READ(gs.player_x), 150}}},
      {"15 pushes nobody while the player is invulnerable", 15, 1,
       [](GameState& gs, Bullet&) { gs.player_x = 150, gs.player_y = 200, gs.player_state = kPlayerInvulnerable; },
       1, {{READ(gs.player_x), 150}}},
      {"15 at diff 3 knocks the player on in the pushing direction", 15, 3,
       [](GameState& gs, Bullet&) { gs.player_x = 150, gs.player_y = 200; }, 1,
       {{READ(gs.player_x), 143}, {READ(gs.push_dir), 2}, {READ(gs.push_speed), 0.97}, {READ(gs.push_ticks), 1},
        {READ(times_played(gs, se_vun2)), 1}}},
      {"15 the knock-back goes on without contact and ends after 30 ticks", 15, 3,
       [](GameState& gs, Bullet&) { gs.push_dir = 4, gs.push_speed = 1, gs.push_ticks = 30; }, 1,
       {{READ(gs.player_x), 225}, {READ(gs.push_dir), 0}, {READ(gs.push_ticks), 31}, {READ(gs.push_speed), 0.97}}},
      {"15 the knock-back stops at the wall", 15, 3,
       [](GameState& gs, Bullet&) { gs.player_x = 32, gs.push_dir = 2, gs.push_speed = 1; }, 1,
       {{READ(gs.player_x), 32}, {READ(gs.push_ticks), 1}}},
      {"15 no knock-back below diff 3", 15, 2, [](GameState& gs, Bullet&) { gs.push_dir = 4, gs.push_speed = 1; }, 1,
       {{READ(gs.player_x), 224}, {READ(gs.push_ticks), 0}}},
      {"15 pushed left and then right before the flags clear crushes the player", 15, 1,
       [](GameState& gs, Bullet&) { gs.player_x = 250, gs.player_y = 200, gs.pushed_left = 1; }, 1,
       {{READ(gs.player_state), kPlayerHit}, {READ(times_played(gs, se_miss)), 1}, {READ(gs.pushed_right), 1}}},
      {"15 pushed up and then down crushes the player", 15, 1,
       [](GameState& gs, Bullet&) { gs.player_x = 200, gs.player_y = 250, gs.pushed_up = 1; }, 1,
       {{READ(gs.player_state), kPlayerHit}}},
      {"15 pushed twice from the same side is no crush", 15, 1,
       [](GameState& gs, Bullet&) { gs.player_x = 250, gs.player_y = 200, gs.pushed_right = 1; }, 1,
       {{READ(gs.player_state), kPlayerNormal}}},
      {"15 clears the flags on even clocks", 15, 1,
       [](GameState& gs, Bullet& b) {
         // Clock 2 is even, so this frame clears the pushed flags; on odd clocks they stay. A flag
         // still set from an earlier frame, plus a push from the opposite side, crushes the
         // player: kPlayerHit and one miss sound.
         b.clock = 2;
         gs.pushed_left = 1;
       },
       1, {{READ(gs.pushed_left), 0}}},
      {"15 keeps the flags on odd clocks", 15, 1, [](GameState& gs, Bullet&) { gs.pushed_left = 1; }, 1,
       {{READ(gs.pushed_left), 1}}},
      {"15 with speed_limit clears the flags on multiples of 3", 15, 1,
       [](GameState& gs, Bullet& b) {
         // With speed_limit set, the clearing period becomes 3: clock 3 clears and clock 2 keeps.
         b.clock = 3, b.speed_limit = 1;
         gs.pushed_down = 1;
       },
       1, {{READ(gs.pushed_down), 0}}},
      {"15 with speed_limit keeps them on clock 2", 15, 1,
       [](GameState& gs, Bullet& b) {
         b.clock = 2, b.speed_limit = 1;
         gs.pushed_down = 1;
       },
       1, {{READ(gs.pushed_down), 1}}},
      {"15 moves on after pushing", 15, 1, [](GameState&, Bullet& b) { b.speed = 1; }, 1,
       {{READ(b.x), 201}, {READ(b.clock), 2}}},

      {"18 turns toward the player by 1 degree at diff 1", 18, 1, [](GameState&, Bullet& b) { b.x = 224; }, 1,
       {{READ(b.angle), 0.017453293}, {READ(b.speed), 0.025}, {READ(b.clock), 2}}},
      {"18 turns toward the player by 1.75 degrees at diff 3", 18, 3, [](GameState&, Bullet& b) { b.x = 224; }, 1,
       {{READ(b.angle), 0.03054326275}}},
      {"18 past the player turns back by 1 degree at diff 2", 18, 2,
       [](GameState&, Bullet& b) { b.x = 224, b.angle = 3; }, 1, {{READ(b.angle), 3 - 0.017453293}}},
      {"18 past the player turns back by 2.5 degrees at diff 4", 18, 4,
       [](GameState&, Bullet& b) { b.x = 224, b.angle = 3; }, 1, {{READ(b.angle), 3 - 0.0436332325}}},
      {"18 compares its course unwrapped", 18, 1, [](GameState&, Bullet& b) { b.x = 224, b.angle = 7, b.speed = 1; },
       1, {{READ(b.angle), 7 - 0.017453293}, {READ(b.speed), 1.025}}},

      {"22 with the player at the centre sits on the player", 22, 1,
       [](GameState& gs, Bullet&) { gs.player_x = 224, gs.player_y = 240; }, 1, {{READ(b.x), 224}, {READ(b.y), 240}}},
      {"22 mirrors the player through the centre", 22, 1,
       [](GameState& gs, Bullet&) { gs.player_x = 100, gs.player_y = 400; }, 3,
       {{READ(b.x), 348}, {READ(b.y), 80}, {READ(b.work[2]), 348}, {READ(b.work[3]), 80}, {READ(b.clock), 1}}},
  });
}

// These keys are driven by their own clock. Key 12 sways by 5, 4 and 3 degrees in radians at
// stages 0, 1 and 2, its clock wrapping from 59 to 0. Key 14 falls from clock 10 with a random
// drift. Key 17 brakes until clock 120, turns by (work[0] - angle) / 3000 from clock 91 and speeds
// up over clocks 151-190. Key 19 turns once off a wall, and key 20 hops 48 pixels at clock
// multiples of 45.
TEST_F(BehaviourKeysTest, TimedKeys) {
  // Key 0 adds accel before each move and may pass speed_limit: speeds 2.5, 3 and 3.5 over three
  // frames give x 209 and end at 3.5.
  run_cases({
      {"0 is the plain motion step", 0, 1, [](GameState&, Bullet& b) { b.speed = 2, b.accel = 0.5, b.speed_limit = 3; },
       3, {{READ(b.speed), 3.5}, {READ(b.x), 209}}},

      {"12 at clock 59 sways back, then its clock wraps to 0", 12, 1, [](GameState&, Bullet& b) { b.clock = 59; }, 1,
       {{READ(b.angle), -0.087266465}, {READ(b.clock), 0}, {READ(b.work[1]), 1}}},
      {"12 after the wrap it sways forward again", 12, 1, [](GameState&, Bullet& b) { b.clock = 59; }, 2,
       {{READ(b.angle), 0}, {READ(b.clock), 1}}},
      {"12 sways back from clock 30", 12, 1, [](GameState&, Bullet& b) { b.clock = 30; }, 1,
       {{READ(b.angle), -0.087266465}}},
      {"12 moves along its swayed course", 12, 1, [](GameState&, Bullet& b) { b.speed = 1; }, 1,
       {{READ(b.x), 200 + std::cos(0.087266465)}, {READ(b.y), 200 + std::sin(0.087266465)}}},
      {"12 stage 0 turns into stage 1 at work[1] 30, adding 30 to the angle", 12, 1,
       [](GameState&, Bullet& b) { b.speed_limit = 1, b.work[1] = 30; }, 1,
       {{READ(b.angle), 0.087266465 + 30}, {READ(b.work[0]), 1}, {READ(b.work[1]), 31}}},
      {"12 with a turn limit subtracts the 30", 12, 1,
       [](GameState&, Bullet& b) { b.speed_limit = 1, b.work[1] = 30, b.turn_limit = 1; }, 1,
       {{READ(b.angle), 0.087266465 - 30}}},
      {"12 without speed_limit stays in stage 0", 12, 1, [](GameState&, Bullet& b) { b.work[1] = 30; }, 1,
       {{READ(b.angle), 0.087266465}, {READ(b.work[0]), 0}}},
      {"12 stage 1 turns into stage 2 at diff 2", 12, 2,
       [](GameState&, Bullet& b) { b.work[0] = 1, b.speed_limit = 2, b.work[1] = 60; }, 1,
       {{READ(b.angle), 0.069813172 + 15}, {READ(b.work[0]), 2}}},
      {"12 stage 1 stays at diff 1", 12, 1,
       [](GameState&, Bullet& b) { b.work[0] = 1, b.speed_limit = 2, b.work[1] = 60; }, 1,
       {{READ(b.angle), 0.069813172}, {READ(b.work[0]), 1}}},
      {"12 stage 1 stays with speed_limit 1", 12, 2,
       [](GameState&, Bullet& b) { b.work[0] = 1, b.speed_limit = 1, b.work[1] = 60; }, 1, {{READ(b.work[0]), 1}}},
      {"12 stage 2 sways least", 12, 1, [](GameState&, Bullet& b) { b.work[0] = 2; }, 1,
       {{READ(b.angle), 0.052359879}}},
      {"12 any other stage does not sway", 12, 1, [](GameState&, Bullet& b) { b.work[0] = 3; }, 1,
       {{READ(b.angle), 0}}},

      {"14 stands still through its delay", 14, 1, [](GameState&, Bullet& b) { b.speed_limit = 10; }, 9,
       {{READ(b.x), 200}, {READ(b.y), 200}, {READ(b.clock), 10}, {READ(b.shape), 2}}},
      {"14 falls from the frame its clock reaches the delay", 14, 1, [](GameState&, Bullet& b) { b.speed_limit = 10; },
       10, {{READ(b.y - b.work[1]), 200}, {READ(b.work[1] >= 0.5), 1}}},
      {"14 with accel -1.0 drifts left", 14, 1, [](GameState&, Bullet& b) { b.accel = -1.0; }, 1,
       {{READ(b.x + b.work[0]), 200}, {READ(b.y - b.work[1]), 200}}},
      {"14 with accel 1.0 drifts left", 14, 1, [](GameState&, Bullet& b) { b.accel = 1.0; }, 1,
       {{READ(b.x + b.work[0]), 200}}},
      {"14 with accel -2.0 drifts right", 14, 1, [](GameState&, Bullet& b) { b.accel = -2.0; }, 1,
       {{READ(b.x - b.work[0]), 200}}},
      {"14 with accel 0.9 drifts right", 14, 1, [](GameState&, Bullet& b) { b.accel = 0.9; }, 1,
       {{READ(b.x - b.work[0]), 200}}},
      {"14 draws its drift only at clock 1", 14, 1, [](GameState&, Bullet& b) { b.clock = 2; }, 1,
       {{READ(b.work[0]), 0}, {READ(b.work[1]), 0}, {READ(b.x), 200}}},

      {"17 brakes by 0.08 while faster than 0.5", 17, 1, [](GameState&, Bullet& b) { b.speed = 1; }, 1,
       {{READ(b.speed), 0.92}, {READ(b.x), 200.92}, {READ(b.pivot_draw), 1}, {READ(b.clock), 2}}},
      {"17 does not brake at 0.5", 17, 1, [](GameState&, Bullet& b) { b.speed = 0.5; }, 1, {{READ(b.speed), 0.5}}},
      {"17 does not brake from clock 120", 17, 1, [](GameState&, Bullet& b) { b.speed = 1, b.clock = 120; }, 1,
       {{READ(b.speed), 1}}},
      {"17 at clock 10 draws a whole target from 60 to 120", 17, 1, [](GameState&, Bullet& b) { b.clock = 10; }, 1,
       {{READ(b.work[0] >= 60 && b.work[0] <= 120 && b.work[0] == std::floor(b.work[0])), 1}}},
      {"17 turns by (work[0] - angle) / 3000 from clock 91", 17, 1,
       [](GameState&, Bullet& b) { b.clock = 91, b.work[0] = 90; }, 1, {{READ(b.angle), 0.03}}},
      {"17 with speed_limit turns the other way", 17, 1,
       [](GameState&, Bullet& b) { b.clock = 150, b.work[0] = 90, b.speed_limit = 1; }, 1, {{READ(b.angle), -0.03}}},
      {"17 does not turn at clock 90", 17, 1, [](GameState&, Bullet& b) { b.clock = 90, b.work[0] = 90; }, 1,
       {{READ(b.angle), 0}}},
      {"17 speeds up from clock 151", 17, 1, [](GameState&, Bullet& b) { b.clock = 151, b.speed = 0.5; }, 1,
       {{READ(b.speed), 0.515}, {READ(b.angle), 0}}},
      {"17 does not speed up at clock 150", 17, 1, [](GameState&, Bullet& b) { b.clock = 150, b.speed = 0.5; }, 1,
       {{READ(b.speed), 0.5}}},
      {"17 does not speed up after clock 190", 17, 1, [](GameState&, Bullet& b) { b.clock = 191, b.speed = 0.5; }, 1,
       {{READ(b.speed), 0.5}}},

      {"19 turns at its first wall contact", 19, 1,
       [](GameState&, Bullet& b) { b.x = 415, b.speed = 2, b.edge_mode = 2; }, 1,
       {{READ(b.work[0]), 1}, {READ(b.edge_mode), 0}, {READ(times_played(gs, se_syan)), 1},
        {READ(b.images[0] == shot_cell(gs, 19, 0)), 1}, {READ(b.vanish_colour), 0},
        {READ(b.speed >= 0.5 && b.speed <= 1.0), 1},
        {READ(b.angle >= 90 * kRad - 1e-12 && b.angle <= 270 * kRad + 1e-12), 1}}},
      {"19 the wall at x <= 32 counts", 19, 1,
       [](GameState&, Bullet& b) { b.x = 34, b.angle = std::acos(-1.0), b.speed = 2; }, 1, {{READ(b.work[0]), 1}}},
      {"19 at a later contact keeps its course", 19, 1,
       [](GameState&, Bullet& b) { b.x = 415, b.speed = 2, b.edge_mode = 2, b.work[0] = 1; }, 1,
       {{READ(b.x), 417}, {READ(b.speed), 2}, {READ(b.angle), 0}, {READ(b.edge_mode), 2},
        {READ(times_played(gs, se_syan)), 0}}},
      {"19 inside the field flies on", 19, 1, [](GameState&, Bullet& b) { b.speed = 2; }, 1,
       {{READ(b.x), 202}, {READ(b.work[0]), 0}}},

      {"20 makes its first hop at clock 45", 20, 1, nullptr, 45,
       {{READ(b.x), 248}, {READ(times_played(gs, se_vun2)), 1}}},
      {"20 does not hop through clock 44", 20, 1, nullptr, 44, {{READ(b.x), 200}}},
      {"20 with param, turn rate and turn limit hops 72 back along y", 20, 1,
       [](GameState&, Bullet& b) { b.clock = 45, b.param = 1, b.turn_rate = 1, b.turn_limit = 1; }, 1,
       {{READ(b.y), 128}, {READ(b.x), 200}}},
      {"20 hops silently while its sound still plays", 20, 1,
       [](GameState& gs, Bullet& b) {
         // Clock 90, a multiple of 45, hops the bullet 48 pixels to x 248. With the vun2 sound
         // marked as still playing on the headless backend, no new play is recorded.
         b.clock = 90;
         headless::set_playing(gs.assets.se[se_vun2], true);
       },
       1, {{READ(b.x), 248}, {READ(times_played(gs, se_vun2)), 0}}},
      {"20 speeds up by a fixed 0.05, ignoring accel", 20, 1,
       [](GameState&, Bullet& b) { b.speed_limit = 1, b.accel = 5; }, 2, {{READ(b.speed), 0.1}, {READ(b.x), 200.05}}},

      {"21 with turn limit 30 stands still through clock 30", 21, 1,
       [](GameState&, Bullet& b) { b.turn_limit = 30 * kRad, b.speed_limit = 5, b.accel = 1; }, 30,
       {{READ(b.x), 200}, {READ(b.speed), 0}, {READ(b.clock), 31}}},
      {"21 starts in the frame its clock is 31", 21, 1,
       [](GameState&, Bullet& b) { b.turn_limit = 30 * kRad, b.speed_limit = 5, b.accel = 1; }, 31,
       {{READ(b.x), 201}, {READ(b.speed), 1}, {READ(b.clock), 32}}},
      {"21 stops accelerating at its limit", 21, 1,
       [](GameState&, Bullet& b) { b.speed = 5, b.speed_limit = 5, b.accel = 1; }, 1, {{READ(b.speed), 5}}},

      {"30 flies plainly until its lifetime ends", 30, 1,
       [](GameState&, Bullet& b) { b.speed = 2, b.clock = 119, b.edge_mode = 2; }, 1,
       {{READ(b.x), 202}, {READ(b.clock), 120}, {READ(b.edge_mode), 2}}},
      {"30 leaves at clock 120", 30, 1, [](GameState&, Bullet& b) { b.speed = 2, b.clock = 119, b.edge_mode = 2; }, 2,
       {{READ(b.x), 999}, {READ(b.y), 999}, {READ(b.edge_mode), 0}}},

      {"31 stands still", 31, 1,
       [](GameState&, Bullet& b) { b.speed = 2, b.accel = 1, b.speed_limit = 5, b.turn_rate = 1; }, 5,
       {{READ(b.x), 200}, {READ(b.speed), 2}, {READ(b.angle), 0}, {READ(b.clock), 1}}},
      {"a negative key stands still", -1, 1, [](GameState&, Bullet& b) { b.speed = 2; }, 5, {{READ(b.x), 200}}},
  });
}

// Each row steps a fresh key-20 bullet with edge_mode 2 once from the given clock. At diffs 1, 2,
// 4 and 5, edge_mode stays 2 at clock 90 and drops to 0 at 91. At diff 3 it lasts through clock
// 180 and drops at 181.
TEST_F(BehaviourKeysTest, HopperKeepsItsEdgeModeLongerOnlyAtDiff3) {
  const struct {
    int32_t diff;
    // This is the clock before the single step.
    double clock;
    // This is the edge_mode expected after that step: 2 if kept, 0 if dropped.
    int32_t edge_mode_after;
  } cases[] = {
      {1, 90, 2}, {1, 91, 0}, {2, 90, 2}, {2, 91, 0}, {3, 180, 2}, {3, 181, 0}, {3, 91, 2}, {4, 90, 2}, {4, 91, 0},
      {5, 90, 2}, {5, 91, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "diff " << c.diff << " clock " << c.clock);
    // fresh_run sets the row's difficulty, which is the only thing that moves the cut-off from
    // clock 90 to clock 180.
    fresh_run(c.diff);
    Bullet& b = fixture_bullet(20);
    b.edge_mode = 2;
    b.clock = c.clock;
    step(b, 1);
    EXPECT_EQ(b.edge_mode, c.edge_mode_after);
  }
}

// For each difficulty, 200 key-14 bullets are each stepped once. Every work[0] and work[1] must
// lie in [0.5, top] on a 0.1 grid, and the largest of the 400 draws must reach top: 0.8 at diffs 1
// and 2, 1.0 at diffs 3 and 5. fresh_run reseeds with kSeed, so the draws are the same on every
// run.
TEST_F(BehaviourKeysTest, FallingBarsDrawTheirDriftFromTheRangeOfTheirDifficulty) {
  const struct {
    int32_t diff;
    // This is the upper end of the drift range, checked both as a bound and as the value actually
    // reached.
    double top;  // largest drift
  } cases[] = {{1, 0.8}, {2, 0.8}, {3, 1.0}, {5, 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "diff " << c.diff);
    fresh_run(c.diff);
    double largest = 0;
    for (int i = 0; i < 200; ++i) {
      // Each bullet spawns at (200, 200) with clock 1, the only clock at which key 14 draws its
      // drift.
      Bullet& b = fixture_bullet(14);
      step(b, 1);
      for (double drift : {b.work[0], b.work[1]}) {
        EXPECT_GE(drift, 0.5);
        EXPECT_LE(drift, c.top + 1e-12);
        // Scaling by 10 and rounding checks that each drift is a whole number of tenths, to within
        // 1e-9.
        EXPECT_NEAR(drift * 10, std::round(drift * 10), 1e-9);
        largest = std::max(largest, drift);
      }
      // Deleting the bullet before the next spawn keeps the 200 bullets from piling up in the
      // bullet table.
      delete_bullet(*gs, b.id);
    }
    // This checks that the range's top is actually drawn, not merely that it is never passed.
    EXPECT_NEAR(largest, c.top, 1e-12);
  }
}

// These keys make other bullets, counted through gs.bullet_count, where the fixture bullet alone
// counts 1. Key 25 waits through clock 240; when its clock reaches 241 it makes five bullets with
// one shot1 sound and goes to (999, 999). Key 26 warns at clock 60, then walks a wall to 59/60 of
// its length over 60 frames, making 60 bullets with 30 shot1 sounds; an unknown side makes none
// but still sounds 30 times. It turns to the next side (3 goes to 0) after 180 frames. Key 27
// makes three cushions at clock 60 and 90 bullets when it bursts after clock 300.
TEST_F(BehaviourKeysTest, SpawningKeysMoveAndWaitAsWritten) {
  run_cases({
      {"4 stands still until its signal", 4, 1,
       [](GameState& gs, Bullet& b) {
         // For five frames, signal 7 leaves key 4 still and it makes nothing.
         b.speed = 2;
         set_signal(gs, 7);
       },
       5, {{READ(b.x), 200}, {READ(gs.bullet_count), 1}}},
      {"4 with a turn limit ignores signal 8", 4, 1,
       [](GameState& gs, Bullet& b) {
         // With a turn limit, signal 8 is ignored too. At diff 5 (next case) signal 8 sends the
         // bullet to x 999 without making anything.
         b.turn_limit = 1;
         set_signal(gs, 8);
       },
       1, {{READ(b.x), 200}, {READ(gs.bullet_count), 1}}},
      {"4 at diff 5 only leaves when its signal comes", 4, 5, [](GameState& gs, Bullet&) { set_signal(gs, 8); }, 1,
       {{READ(b.x), 999}, {READ(b.y), 200}, {READ(gs.bullet_count), 1}}},

      {"16 flies until it reaches the wall", 16, 1, [](GameState&, Bullet& b) { b.speed = 2; }, 3,
       {{READ(b.x), 206}, {READ(gs.bullet_count), 1}}},

      {"24 at level 0 is double size and chases the player", 24, 1,
       [](GameState&, Bullet& b) { b.x = 224, b.speed = 1; }, 1,
       {{READ(b.scaled), 1}, {READ(b.scale), 2}, {READ(b.graze_radius), 7.5}, {READ(b.hit_radius), 15},
        {READ(b.angle), std::atan2(148.0, 0.0)}, {READ(b.y), 201}, {READ(b.clock), 2}}},
      {"24 entering level 1 restarts its clock and starts growing", 24, 1,
       [](GameState& gs, Bullet& b) {
         // Entering level 1 (circle_state 1 while work[0] is 0) restarts the clock at 1, records
         // the level in work[0] and plays kinoko once. The bullet then grows per frame by 1/120 in
         // scale, 0.0625 in graze radius and 0.125 in hit radius. At level 0 (case above) it is
         // double size and heads at the player straight below it: atan2(148, 0).
         b.x = 224, b.clock = 100, b.scale = 2, b.graze_radius = 7.5, b.hit_radius = 15;
         gs.circle_state = 1;
       },
       1,
       {{READ(b.clock), 1}, {READ(b.work[0]), 1}, {READ(times_played(gs, se_kinoko)), 1},
        {READ(b.scale), 2 + 1.0 / 120}, {READ(b.graze_radius), 7.5625}, {READ(b.hit_radius), 15.125}}},
      {"24 a level already entered is not entered again", 24, 1,
       [](GameState& gs, Bullet& b) {
         // work[0] is already 1, so the level is not entered again: the clock runs on to 101 and
         // no sound plays.
         b.clock = 100, b.work[0] = 1;
         gs.circle_state = 1;
       },
       1, {{READ(b.clock), 101}, {READ(times_played(gs, se_kinoko)), 0}}},
      {"24 at level 2 grows while scale <= 4, so the last step passes 4", 24, 1,
       [](GameState& gs, Bullet& b) {
         // Growth is checked before the step: 3.999 is at most 4, so it gains one more 1/120 to
         // about 4.0073, and the remaining two frames leave it there.
         b.work[0] = 2, b.scale = 3.999;
         gs.circle_state = 2;
       },
       3, {{READ(b.scale), 3.999 + 1.0 / 120}}},
      {"24 back at level 0 returns to its first size at once", 24, 1,
       [](GameState&, Bullet& b) { b.work[0] = 2, b.scale = 4.5, b.graze_radius = 20, b.hit_radius = 35; }, 1,
       {{READ(b.scale), 2}, {READ(b.graze_radius), 7.5}, {READ(b.hit_radius), 15}, {READ(b.work[0]), 2}}},
      {"24 a level jumped to is never entered, though it grows", 24, 1,
       [](GameState& gs, Bullet& b) {
         // circle_state 3 reached while work[0] is 0 is not entered: work[0] stays 0 and the clock
         // runs on, yet the bullet still grows by 1/120.
         b.clock = 100, b.scale = 2;
         gs.circle_state = 3;
       },
       1, {{READ(b.work[0]), 0}, {READ(b.clock), 101}, {READ(b.scale), 2 + 1.0 / 120}}},
      {"24 at level 4 speeds up by 0.5 once", 24, 1,
       [](GameState& gs, Bullet& b) {
         // At level 4 the speed rises by 0.5 once, marked by work[3] set to 1, so two frames still
         // give 1.5, and scale stays at 9. Back at level 0 (earlier case), scale and radii return
         // at once to 2, 7.5 and 15, with work[0] kept.
         b.x = 224, b.work[0] = 4, b.scale = 9, b.speed = 1;
         gs.circle_state = 4;
       },
       2, {{READ(b.speed), 1.5}, {READ(b.work[3]), 1}, {READ(b.scale), 9}}},

      {"25 waits through clock 240", 25, 1, [](GameState&, Bullet& b) { b.speed_limit = 240, b.speed = 2; }, 240,
       {{READ(b.x), 200}, {READ(b.clock), 241}, {READ(gs.bullet_count), 1}}},
      {"25 opens in the frame its clock is 241", 25, 1, [](GameState&, Bullet& b) { b.speed_limit = 240; }, 241,
       {{READ(b.x), 999}, {READ(b.y), 999}, {READ(gs.bullet_count), 6}, {READ(times_played(gs, se_shot1)), 1},
        {READ(b.clock), 242}}},

      {"26 takes its side from param in its first frame", 26, 1, [](GameState&, Bullet& b) { b.param = 2; }, 1,
       {{READ(b.work[1]), 2}, {READ(b.work[2]), 1}, {READ(b.clock), 2}}},
      {"26 warns at clock 60", 26, 1, nullptr, 60,
       {{READ(times_played(gs, se_vun2)), 1}, {READ(gs.bullet_count), 1}}},
      {"26 from the top-left corner walks along the top wall", 26, 1,
       [](GameState&, Bullet& b) { b.x = 32, b.y = 16; }, 120,
       {{READ(b.x), 32 + 384.0 * 59 / 60}, {READ(b.y), 16}, {READ(b.work[0]), 1},
        {READ(times_played(gs, se_shot1)), 30}, {READ(gs.bullet_count), 61}}},
      {"26 turns to its next side after 180 frames", 26, 1, [](GameState&, Bullet& b) { b.x = 32, b.y = 16; }, 180,
       {{READ(b.work[1]), 1}, {READ(b.work[0]), 0}, {READ(b.clock), 1}}},
      {"26 then walks down the right wall", 26, 1, [](GameState&, Bullet& b) { b.x = 32, b.y = 16; }, 300,
       {{READ(b.x), 32 + 384.0 * 59 / 60}, {READ(b.y), 16 + 448.0 * 59 / 60}, {READ(gs.bullet_count), 121}}},
      {"26 side 2 walks left along the bottom", 26, 1,
       [](GameState&, Bullet& b) { b.x = 416, b.y = 464, b.param = 2; }, 90,
       {{READ(b.x), 416 - 384.0 * 29 / 60}, {READ(b.y), 464}}},
      {"26 side 3 walks up the left wall", 26, 1, [](GameState&, Bullet& b) { b.x = 32, b.y = 464, b.param = 3; },
       120, {{READ(b.y), 464 - 448.0 * 59 / 60}, {READ(b.x), 32}}},
      {"26 after side 3 comes side 0", 26, 1, [](GameState&, Bullet& b) { b.param = 3; }, 180,
       {{READ(b.work[1]), 0}}},
      {"26 an unknown side neither walks nor sprays", 26, 1, [](GameState&, Bullet& b) { b.param = 7; }, 120,
       {{READ(b.x), 200}, {READ(b.y), 200}, {READ(b.work[0]), 0}, {READ(gs.bullet_count), 1},
        {READ(times_played(gs, se_shot1)), 30}}},

      {"27 launches its first cushions at clock 60", 27, 1, nullptr, 60,
       {{READ(gs.bullet_count), 4}, {READ(b.work[2]), -0.07}, {READ(times_played(gs, se_shot1)), 1},
        {READ(b.work[0] >= 0 && b.work[0] <= 360), 1}, {READ(b.x), 200}}},
      {"27 bursts after clock 300 and leaves", 27, 1, [](GameState&, Bullet& b) { b.clock = 301; }, 1,
       {{READ(b.x), 999}, {READ(b.y), 999}, {READ(gs.bullet_count), 91}, {READ(b.work[1] >= 0), 1}}},
  });
}

}  // namespace
}  // namespace behaviour_test
