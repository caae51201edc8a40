#include "boss/attacks/attacks.h"

// Not scripted yet: while this attack is up nothing happens, and the run is
// left through the pause menu.
void attack_16(GameState&, BossSlot&, const AttackParams&) {}
