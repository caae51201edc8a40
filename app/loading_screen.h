// Scene 1: 210 frames that fade in, blink two labels and load the title
// images (frame 40), the music (100), the sound effects (170) and the fonts (210).
#pragma once

struct GameState;

void loading_screen_frame(GameState& gs);
// The two blinking labels at opacity blink_alpha, then one step of the
// blink; also shown while a run is being left.
void draw_loading_labels(GameState& gs);
// The title images, then the menu state and the audio configuration.
void load_title_assets(GameState& gs);
