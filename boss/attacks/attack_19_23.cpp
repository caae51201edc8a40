#include "boss/attacks/attacks.h"

// Not scripted yet: while this attack is up nothing happens, and the run is
// left through the pause menu.
void attack_19(GameState&, BossSlot&, const AttackParams&) {}
void attack_20(GameState&, BossSlot&, const AttackParams&) {}
void attack_21(GameState&, BossSlot&, const AttackParams&) {}
void attack_22(GameState&, BossSlot&, const AttackParams&) {}
void attack_23(GameState&, BossSlot&, const AttackParams&) {}
