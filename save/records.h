// The reads and writes the game makes at fixed moments, each a handful of
// cells of one file.
#pragma once

#include "app/input.h"
#include "save/save_state.h"

// Start-up: the pad buttons and dead zone, created with the defaults when the
// file is missing, a damaged cell read as use_pad_config says; the dead zone
// is applied either way.
void load_pad_config(InputState& in);
// Loading screen: the two volumes, created as 255.0 and 255.0 when missing,
// each read as its nearest volume on the grid.
void load_audio_config(SaveState& s);

// Every main-menu choice: the four history/record files exist afterwards.
void ensure_save_files();

void read_cleared_marks(SaveState& s);
void read_spell_histories(SaveState& s);
// Spells.svd alone (the records screen re-reads it when its page turns).
void read_story_history(SaveState& s);
// Flags.svd cells 14..18, then the capture-count rule (nothing written back).
void read_practice_unlock(SaveState& s);
void read_score_table(SaveState& s);
void read_play_counts(SaveState& s, int character);
void read_play_frames(SaveState& s);

void write_audio_config(const SaveState& s);
void write_pad_dead_zone(const InputState& in);
void write_pad_buttons(const InputState& in);
