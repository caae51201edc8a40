/*
 * Performs the game's fixed-moment save-file reads and writes, each a few cells through the cell
 * and config-value accessors. The two load functions fill in defaults when their file is missing
 * and write those defaults to a newly created file; the read functions copy cells into SaveState
 * fields, where a cell past the end reads as 0. ensure_save_files only creates missing files.
 */
#include "save/records.h"

#include "save/save_file.h"

void load_pad_config(InputState& in) {
  // One optional per cell: a cell past the end of an existing file stays empty, and use_pad_config
  // decides what stands in for it.
  std::optional<int32_t> cells[6];
  if (file_exists(kPadConfigFile)) {
    for (int i = 0; i < 6; ++i) cells[i] = find_cell(kPadConfigFile, i);
  } else {
    // The file is created before the defaults are written, since write_cell only writes into an
    // existing file; with writes off, neither step touches the disk and the cells still hold the
    // defaults.
    ensure_file(kPadConfigFile);
    for (int i = 0; i < 6; ++i) {
      cells[i] = kPadConfigDefaults[i];
      write_cell(kPadConfigFile, i, kPadConfigDefaults[i]);
    }
  }
  // What a damaged file cannot give is used in memory only: the file keeps
  // its cells until the player changes a setting.
  use_pad_config(in, cells);
  apply_dead_zone(in);
}

void load_audio_config(SaveState& s) {
  if (file_exists(kConfigFile)) {
    // A missing cell reads as 0.0 and so comes out as silence; any other stored double is snapped
    // onto the volume grid.
    s.bgm_volume = nearest_volume(read_config_value(kCfgBgmVolume));
    s.se_volume = nearest_volume(read_config_value(kCfgSeVolume));
  } else {
    ensure_file(kConfigFile);
    s.bgm_volume = 255.0;
    s.se_volume = 255.0;
    // Stored through the same snapping as the read path.
    write_audio_config(s);
  }
}

void ensure_save_files() {
  ensure_file(kScoreFile);
  ensure_file(kFlagsFile);
  ensure_file(kSpellPracticeFile);
  // Only a new Spells.svd gets zero cells written; the other three start empty, which reads the
  // same as all-zero cells.
  if (!file_exists(kSpellsFile)) {
    ensure_file(kSpellsFile);
    for (int i = 0; i < 10; ++i) write_cell(kSpellsFile, i, 0);
  }
}

void read_cleared_marks(SaveState& s) { read_cells(kFlagsFile, kFlagClearedMarks, 8, s.cleared_marks); }

void read_story_history(SaveState& s) { read_cells(kSpellsFile, 0, kSpellHistoryCells, s.spell_history); }

void read_spell_histories(SaveState& s) {
  read_story_history(s);
  read_cells(kSpellPracticeFile, 0, kPracticeHistoryCells, s.practice_history);
}

void read_practice_unlock(SaveState& s) {
  // Cells 14..18 land in practice_unlock[1..5]; index 0 is left as it was.
  read_cells(kFlagsFile, kFlagUnlockFirst, 5, s.practice_unlock + 1);
  // The rule reads s.practice_history as it stands, so it sees the stored counts only after
  // read_spell_histories has run.
  apply_practice_unlock_rule(s.practice_unlock, s.practice_history);
}

void read_score_table(SaveState& s) { read_cells(kScoreFile, 0, 8, s.score_table); }

void read_play_counts(SaveState& s, int character) {
  s.play_count = read_cell(kFlagsFile, kFlagPlayCountA + character);
  s.clear_count = read_cell(kFlagsFile, kFlagClearCountA + character);
}

void read_play_frames(SaveState& s) { s.play_frames = read_cell(kFlagsFile, kFlagPlayFrames); }

void write_audio_config(const SaveState& s) {
  write_config_value(kCfgBgmVolume, nearest_volume(s.bgm_volume));
  write_config_value(kCfgSeVolume, nearest_volume(s.se_volume));
}

// Cell 0 holds the dead zone and cells 1..5 hold the buttons, the order in which load_pad_config
// reads its six cells.
void write_pad_dead_zone(const InputState& in) { write_cell(kPadConfigFile, 0, in.pad_dead_zone); }

void write_pad_buttons(const InputState& in) {
  const int32_t buttons[5] = {in.btn_shot, in.btn_bomb, in.btn_slow, in.btn_pause, in.btn_skip};
  for (int i = 0; i < 5; ++i) write_cell(kPadConfigFile, i + 1, buttons[i]);
}
