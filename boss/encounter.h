// The boss encounter: entrance, dialogues, the attack loop and the run's end.
#pragma once

struct GameState;

void encounter_update(GameState& gs);
