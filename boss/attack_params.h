// The per-difficulty tuning values of the attack in progress, refilled from
// the attack table on every frame of the fight.
#pragma once

struct AttackParams {
  double P[20] = {};
};
