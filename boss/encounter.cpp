#include "boss/encounter.h"

#include "app/game_state.h"

void encounter_update(GameState&) {}
