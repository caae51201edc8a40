// The boss's 23 attack scripts, one step per frame each. A script keeps all
// of its state in the BossSlot and reads its tuning values from params.P.
// Each file of this folder holds the attacks of one catalogue entry.
#pragma once

struct GameState;
struct BossSlot;
struct AttackParams;

void attack_01(GameState& gs, BossSlot& b, const AttackParams& params);
void attack_02(GameState& gs, BossSlot& b, const AttackParams& params);
void attack_03(GameState& gs, BossSlot& b, const AttackParams& params);
void attack_04(GameState& gs, BossSlot& b, const AttackParams& params);
void attack_05(GameState& gs, BossSlot& b, const AttackParams& params);
void attack_06(GameState& gs, BossSlot& b, const AttackParams& params);
void attack_07(GameState& gs, BossSlot& b, const AttackParams& params);
void attack_08(GameState& gs, BossSlot& b, const AttackParams& params);
void attack_09(GameState& gs, BossSlot& b, const AttackParams& params);
void attack_10(GameState& gs, BossSlot& b, const AttackParams& params);
void attack_11(GameState& gs, BossSlot& b, const AttackParams& params);
void attack_12(GameState& gs, BossSlot& b, const AttackParams& params);
void attack_13(GameState& gs, BossSlot& b, const AttackParams& params);
void attack_14(GameState& gs, BossSlot& b, const AttackParams& params);
void attack_15(GameState& gs, BossSlot& b, const AttackParams& params);
void attack_16(GameState& gs, BossSlot& b, const AttackParams& params);
void attack_17(GameState& gs, BossSlot& b, const AttackParams& params);
void attack_18(GameState& gs, BossSlot& b, const AttackParams& params);
void attack_19(GameState& gs, BossSlot& b, const AttackParams& params);
void attack_20(GameState& gs, BossSlot& b, const AttackParams& params);
void attack_21(GameState& gs, BossSlot& b, const AttackParams& params);
void attack_22(GameState& gs, BossSlot& b, const AttackParams& params);
void attack_23(GameState& gs, BossSlot& b, const AttackParams& params);
