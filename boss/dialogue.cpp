#include "boss/dialogue.h"

#include "app/assets.h"

void dialogue_set_portraits(AssetSlots& a, const int32_t boss[8], const int32_t player[8]) {
  for (int i = 0; i < 8; ++i) {
    a.img_boss_portrait[i] = boss[i];
    a.img_player_portrait[i] = player[i];
  }
}
