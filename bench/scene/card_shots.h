// Screenshots of a spell card's declaration and result on the real backend.
// The practised card's script is not written yet, so the framework's own
// declaration and end are called where the script would call them.
#pragma once

struct GameState;

// From a practice run just set up: the cut-in with the banner flying, the
// banner settled with its bonus line, the result text and the practice
// run's closing menu. False when a screenshot could not be written.
bool take_card_shots(GameState& gs, const char* dir);
