#include "shooter/behaviours.h"

#include "shooter/bullet.h"
#include "shooter/bullet_motion.h"

namespace {

using BehaviourStep = void (*)(GameState&, Bullet&);

void plain(GameState&, Bullet& b) { move_step(b); }

// Key 0 is plain motion. The scripted keys 1..30 move plainly until their
// own steps take their places in this table.
constexpr BehaviourStep kSteps[kBehaviourKeys] = {
    plain, plain, plain, plain, plain, plain, plain, plain, plain, plain, plain,  // 0..10
    plain, plain, plain, plain, plain, plain, plain, plain, plain, plain,         // 11..20
    plain, plain, plain, plain, plain, plain, plain, plain, plain, plain,         // 21..30
};

}  // namespace

void behaviour_step(GameState& gs, Bullet& b) {
  if (b.behaviour >= 0 && b.behaviour < kBehaviourKeys) kSteps[b.behaviour](gs, b);
}
