/*
 * Checks the save-file layer on real files: records and pad settings are stored as 4-byte
 * little-endian cells, and the audio settings as 8-byte doubles, each at its cell's offset. A
 * missing, short or unusable file reads as zero, and cell writes never create a file. Writes are
 * also skipped for folders, pipes, read-only files and links. Loading the pad or audio settings
 * writes a default file only when none exists. It repairs damaged values in memory without writing
 * them back, and the record readers copy fixed cells into a SaveState.
 */
#include "save/save_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "app/input_script.h"
#include "save/records.h"
#include "save/save_folder.h"
#include "save/save_layout.h"
#include "temp_dir.h"

namespace {

using Bytes = std::vector<unsigned char>;

class SaveFileTest : public TempDirTest {};

// Bytes 78 56 34 12 read as 0x12345678, lowest byte first; a cell of two bytes, past the end or in
// a missing file reads 0, and read_cells writes those 0s over the 7s.
TEST_F(SaveFileTest, CellsAreLittleEndianAndMissingOrShortCellsReadZero) {
  write_bytes("f.svd", {0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x02});
  EXPECT_EQ(read_cell("f.svd", 0), 0x12345678);
  EXPECT_EQ(read_cell("f.svd", 1), -1);
  EXPECT_EQ(read_cell("f.svd", 2), 0);  // two bytes of a damaged tail
  EXPECT_EQ(read_cell("f.svd", 9), 0);
  EXPECT_EQ(read_cell("missing.svd", 0), 0);
  int32_t cells[4] = {7, 7, 7, 7};
  read_cells("f.svd", 0, 4, cells);
  EXPECT_EQ(cells[0], 0x12345678);
  EXPECT_EQ(cells[1], -1);
  EXPECT_EQ(cells[2], 0);
  EXPECT_EQ(cells[3], 0);
}

// Writing cell 0 replaces only its four bytes (-2 as FE FF FF FF); cell 4 in an 8-byte file
// zero-fills cells 2 and 3 first, giving 20 bytes.
TEST_F(SaveFileTest, WriteCellKeepsOtherCellsAndExtendsWithZeros) {
  write_bytes("f.svd", {1, 0, 0, 0, 2, 0, 0, 0});
  write_cell("f.svd", 0, -2);
  EXPECT_EQ(bytes_of("f.svd"), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0}));
  write_cell("f.svd", 4, 5);
  EXPECT_EQ(bytes_of("f.svd"), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0}));
}

// Cell and config writes leave a missing file missing; only ensure_file creates one.
TEST_F(SaveFileTest, WriteToAMissingFileIsSkipped) {
  write_cell("missing.svd", 0, 1);
  write_config_value(0, 1.0);
  EXPECT_FALSE(file_exists("missing.svd"));
  EXPECT_FALSE(file_exists(kConfigFile));
}

// Value n sits at byte 8n: writing value 1 into an empty file zero-fills value 0 too, and value 2,
// past the end, reads 0.0.
TEST_F(SaveFileTest, ConfigValuesAreEightByteDoubles) {
  ensure_file(kConfigFile);
  write_config_value(1, 242.25);
  const Bytes b = bytes_of(kConfigFile);
  ASSERT_EQ(b.size(), 16u);
  double second;
  std::memcpy(&second, b.data() + 8, 8);
  EXPECT_EQ(second, 242.25);
  EXPECT_EQ(read_config_value(1), 242.25);
  EXPECT_EQ(read_config_value(0), 0.0);
  EXPECT_EQ(read_config_value(2), 0.0);
}

TEST_F(SaveFileTest, EnsureFileCreatesEmptyButNeverTruncates) {
  ensure_file("a.svd");
  EXPECT_TRUE(bytes_of("a.svd").empty());
  write_bytes("b.svd", {1, 2, 3, 4});
  ensure_file("b.svd");
  EXPECT_EQ(bytes_of("b.svd"), (Bytes{1, 2, 3, 4}));
}

// With no pad file, loading writes six cells (dead zone, shot, bomb, slow, pause, skip: 600, 5, 4,
// 11, 6, 13) and hands the platform 600 / 1000 = 0.6; with no config file both volumes are written
// as 255.
TEST_F(SaveFileTest, FirstStartCreatesPadAndAudioConfigWithDefaults) {
  InputState in;
  in.btn_shot = 0;
  load_pad_config(in);
  const Bytes pad = bytes_of(kPadConfigFile);
  ASSERT_EQ(pad.size(), 24u);
  int32_t cells[6];
  std::memcpy(cells, pad.data(), 24);
  EXPECT_EQ(std::vector<int32_t>(cells, cells + 6), (std::vector<int32_t>{600, 5, 4, 11, 6, 13}));
  EXPECT_EQ(in.btn_shot, 5);
  EXPECT_DOUBLE_EQ(headless::pad_dead_zone(), 0.6);

  SaveState s;
  s.bgm_volume = 0;
  load_audio_config(s);
  EXPECT_EQ(bytes_of(kConfigFile).size(), 16u);
  EXPECT_EQ(read_config_value(0), 255.0);
  EXPECT_EQ(read_config_value(1), 255.0);
  EXPECT_EQ(s.bgm_volume, 255.0);
}

// An existing audio file too short for value 0 reads 0.0, not the 255 a missing file gives, and
// keeps its three bytes.
TEST_F(SaveFileTest, ExistingConfigIsReadWithoutRewriting) {
  // A short pad file: what it lacks, or holds unusable, takes its default,
  // and nothing is written back.
  write_bytes(kPadConfigFile, {0xE8, 0x03, 0, 0, 20, 0, 0, 0});
  InputState in;
  load_pad_config(in);
  EXPECT_EQ(in.pad_dead_zone, 1000);
  EXPECT_EQ(in.btn_shot, 5);  // 20 is no pad button
  EXPECT_EQ(in.btn_bomb, 4);
  EXPECT_EQ(bytes_of(kPadConfigFile).size(), 8u);
  EXPECT_DOUBLE_EQ(headless::pad_dead_zone(), 1.0);

  write_bytes(kConfigFile, {1, 2, 3});
  SaveState s;
  load_audio_config(s);
  EXPECT_EQ(s.bgm_volume, 0.0);
  EXPECT_EQ(bytes_of(kConfigFile), (Bytes{1, 2, 3}));
}

// Shifts an unsigned copy so negatives such as INT32_MIN give their two's-complement bytes; 350
// gives 5E 01 00 00.
Bytes cell_bytes(std::initializer_list<int32_t> cells) {
  Bytes bytes;
  for (int32_t cell : cells)
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(static_cast<uint32_t>(cell) >> (8 * i)));
  return bytes;
}

// However the pad file is damaged, every key still acts as its own button
// alone: what cannot be used takes its default, in memory only.
TEST_F(SaveFileTest, DamagedPadCellsTakeTheirDefaultsWithoutRewriting) {
  // Buttons 0 to 3, 16 and above and negatives are refused; a repeated button falls back to the
  // later action's default, or to the lowest free button if that is taken ({4, 4} gives bomb 5).
  // The dead zone is clamped to 0..1000 and stepped: 624 goes to 600, and 975, halfway between 950
  // and 1000, goes up.
  const struct {
    const char* name;
    Bytes file;
    std::vector<int32_t> layout;  // dead zone, shot, bomb, slow, pause, skip
  } cases[] = {
      {"empty", {}, {600, 5, 4, 11, 6, 13}},
      {"the dead zone alone", cell_bytes({350}), {350, 5, 4, 11, 6, 13}},
      {"the last cell cut short", Bytes{0x58, 2, 0, 0, 7, 0, 0, 0, 8, 0}, {600, 7, 4, 11, 6, 13}},
      {"buttons on the direction bits", cell_bytes({600, 0, 1, 2, 3, 0}), {600, 5, 4, 11, 6, 13}},
      {"buttons off the pad", cell_bytes({600, 16, -1, INT32_MIN, INT32_MAX, 1000}), {600, 5, 4, 11, 6, 13}},
      {"a bit taken twice: the later one takes its default", cell_bytes({600, 7, 7, 7, 6, 13}), {600, 7, 4, 11, 6, 13}},
      {"a default already taken: the lowest free button", cell_bytes({600, 4, 4, 11, 6, 13}), {600, 4, 5, 11, 6, 13}},
      {"all on one bit", cell_bytes({600, 9, 9, 9, 9, 9}), {600, 9, 4, 11, 6, 13}},
      {"a layout of the settings is kept", cell_bytes({250, 15, 14, 4, 5, 12}), {250, 15, 14, 4, 5, 12}},
      {"dead zone below 0", cell_bytes({-50, 5, 4, 11, 6, 13}), {0, 5, 4, 11, 6, 13}},
      {"dead zone at the bottom of the range", cell_bytes({INT32_MIN, 5, 4, 11, 6, 13}), {0, 5, 4, 11, 6, 13}},
      {"dead zone above 1000", cell_bytes({INT32_MAX, 5, 4, 11, 6, 13}), {1000, 5, 4, 11, 6, 13}},
      {"dead zone off the steps, below half", cell_bytes({624, 5, 4, 11, 6, 13}), {600, 5, 4, 11, 6, 13}},
      {"dead zone off the steps, at half", cell_bytes({975, 5, 4, 11, 6, 13}), {1000, 5, 4, 11, 6, 13}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // In the cut-short case the cells read 0x258 = 600 and 7, and the bomb cell's two bytes leave
    // bomb at its default 4.
    write_bytes(kPadConfigFile, c.file);
    InputState in;
    load_pad_config(in);
    EXPECT_EQ(
        (std::vector<int32_t>{in.pad_dead_zone, in.btn_shot, in.btn_bomb, in.btn_slow, in.btn_pause, in.btn_skip}),
        c.layout);
    EXPECT_DOUBLE_EQ(headless::pad_dead_zone(), c.layout[0] / 1000.0);
    EXPECT_EQ(bytes_of(kPadConfigFile), c.file);
    // With an all-zero key table and the pad at 0, each single bit passed to sample_keys must come
    // back alone from held_buttons, which would fail if two actions still shared it.
    const uint8_t keys[256] = {};
    for (int b = 0; b < kButtonCount; ++b) {
      sample_keys(in, keys, PlayerOptions{}.keys, 1u << b);
      sample_pad(in, 0);
      EXPECT_EQ(held_buttons(in), 1u << b) << "button " << b;
    }
  }
}

// A damaged volume reads as the nearest step of the settings, and a write
// puts back only such a step.
TEST_F(SaveFileTest, DamagedVolumesReadAsTheNearestStep) {
  // Volumes go to the nearest multiple of 12.75 (255 / 20) in 0..255: 100 is 7.84 steps and reads
  // 102, 6.375 is half a step and rises to 12.75, 242.25 is 19 steps; NaN and both infinities read
  // 255.
  const struct {
    const char* name;
    double stored, read;
  } cases[] = {
      {"not a number", std::nan(""), 255.0},
      {"infinite", INFINITY, 255.0},
      {"minus infinite", -INFINITY, 255.0},
      {"huge", 1e300, 255.0},
      {"hugely negative", -1e300, 0.0},
      {"negative", -12.75, 0.0},
      {"minus zero", -0.0, 0.0},
      {"denormal", 4.9e-324, 0.0},
      {"off the steps, near the top", 250.0, 255.0},
      {"off the steps, half way", 6.375, 12.75},
      {"off the steps", 100.0, 102.0},
      {"a step", 242.25, 242.25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes file(16);
    std::memcpy(file.data(), &c.stored, 8);
    std::memcpy(file.data() + 8, &c.stored, 8);
    write_bytes(kConfigFile, file);
    SaveState s;
    load_audio_config(s);
    EXPECT_EQ(s.bgm_volume, c.read);
    EXPECT_EQ(s.se_volume, c.read);
    // Minus zero must come back as plus zero, not only compare equal to it.
    EXPECT_FALSE(std::signbit(s.bgm_volume));
    EXPECT_EQ(bytes_of(kConfigFile), file) << "reading writes nothing";
    s.bgm_volume = c.stored;  // even a value kept in memory is written as its step
    // Both cells get the stepped value, whether from the damaged bgm value or the already stepped
    // effect value.
    write_audio_config(s);
    EXPECT_EQ(read_config_value(kCfgBgmVolume), c.read);
    EXPECT_EQ(read_config_value(kCfgSeVolume), c.read);
  }
}

// Spells starts as ten zero cells (40 bytes); once cell 20 has grown it to 84 bytes, a second call
// neither truncates nor resets it.
TEST_F(SaveFileTest, MainMenuChoiceCreatesTheRecordFiles) {
  ensure_save_files();
  EXPECT_TRUE(bytes_of(kScoreFile).empty());
  EXPECT_TRUE(bytes_of(kFlagsFile).empty());
  EXPECT_TRUE(bytes_of(kSpellPracticeFile).empty());
  EXPECT_EQ(bytes_of(kSpellsFile), Bytes(40, 0));
  // A second choice leaves a grown Spells.svd alone.
  write_cell(kSpellsFile, 20, 3);
  ensure_save_files();
  EXPECT_EQ(bytes_of(kSpellsFile).size(), 84u);
}

// kFlagPlayCountA + 1 is cell 1, so the write zero-fills cell 0 and the file ends at 8 bytes.
TEST_F(SaveFileTest, FirstGameWithBWritesOnlyItsCell) {
  ensure_save_files();
  write_cell(kFlagsFile, kFlagPlayCountA + 1, 1);
  EXPECT_EQ(bytes_of(kFlagsFile), (Bytes{0, 0, 0, 0, 1, 0, 0, 0}));
}

// A directory reads 0, ignores writes and survives ensure_file; a read-only file keeps its 9
// through a write.
TEST_F(SaveFileTest, UnwritableFilesAreSkippedWithoutDamage) {
  // A directory where a save file should be: it reads as zeros and takes no writes.
  std::filesystem::create_directory(kFlagsFile);
  write_cell(kFlagsFile, 0, 1);
  EXPECT_EQ(read_cell(kFlagsFile, 0), 0);
  ensure_file(kFlagsFile);
  EXPECT_TRUE(std::filesystem::is_directory(kFlagsFile));

  if (geteuid() == 0) return;  // root writes through file permissions
  write_bytes(kScoreFile, {9, 0, 0, 0});
  chmod(kScoreFile, 0444);
  write_cell(kScoreFile, 0, 1);
  EXPECT_EQ(read_cell(kScoreFile, 0), 9);
  chmod(kScoreFile, 0644);
}

// A named pipe in a save file's place is as unusable as a folder: no read,
// write or creation waits for a writer or reader that never comes.
TEST_F(SaveFileTest, ANamedPipeInPlaceOfASaveFileIsUnusableAndNeverWaitedOn) {
  alarm(60);  // a wait would otherwise hang the test for good
  // For each file name a pipe counts as absent: no cell is found, reads give 0, and neither a
  // write nor ensure_file replaces it.
  for (const char* file : {kConfigFile, kPadConfigFile, kScoreFile, kFlagsFile, kSpellsFile, kSpellPracticeFile}) {
    SCOPED_TRACE(file);
    ASSERT_EQ(mkfifo(file, 0644), 0);
    EXPECT_FALSE(file_exists(file));
    EXPECT_EQ(find_cell(file, 0), std::nullopt);
    EXPECT_EQ(read_cell(file, 0), 0);
    write_cell(file, 0, 1);
    ensure_file(file);
    EXPECT_TRUE(std::filesystem::is_fifo(file));
  }
  // With pipes everywhere the loaders take the same defaults as with no file: shot 5, volume 255.
  InputState in;
  load_pad_config(in);
  EXPECT_EQ(in.btn_shot, 5);
  SaveState s;
  load_audio_config(s);
  EXPECT_EQ(s.bgm_volume, 255.0);
  write_config_value(0, 1.0);
  EXPECT_EQ(read_config_value(0), 0.0);
  ensure_save_files();
  EXPECT_TRUE(std::filesystem::is_fifo(kSpellsFile));
  alarm(0);
}

// A link planted in a save file's place is never followed: what it leads to
// outside the folder stays as it was, and the first failed write is logged.
TEST_F(SaveFileTest, ALinkInPlaceOfASaveFileIsNeverFollowed) {
  // The link in saves/ points at outside.svd; both writes and ensure_file fail on it, the read
  // gives 0, and only one ELOOP line is logged.
  std::filesystem::create_directories("saves");
  write_bytes("outside.svd", {9, 0, 0, 0});
  std::filesystem::create_symlink("../outside.svd", std::string("saves/") + kScoreFile);
  ASSERT_TRUE(set_save_folder("saves"));
  write_cell(kScoreFile, 0, 1);
  write_cell(kScoreFile, 1, 2);
  ensure_file(kScoreFile);
  EXPECT_EQ(read_cell(kScoreFile, 0), 0);
  set_save_folder("");
  EXPECT_EQ(bytes_of("outside.svd"), (std::vector<unsigned char>{9, 0, 0, 0}));
  EXPECT_TRUE(std::filesystem::is_symlink(std::string("saves/") + kScoreFile));
  const auto& log = headless::log_lines();
  EXPECT_EQ(std::count(log.begin(), log.end(),
                       "cannot write the save file saves/Score.svd: " + std::string(std::strerror(ELOOP))),
            1);
}

// Each flags cell holds its index, so cleared marks come from cells 5 to 12, character 1's play
// and clear counts from cells 1 and 3, and practice_unlock 1 to 5 from cells 14 to 18.
TEST_F(SaveFileTest, RecordReadsFillTheirCopies) {
  ensure_save_files();
  for (int c = 0; c < 8; ++c) write_cell(kScoreFile, c, 100 + c);
  for (int c = 0; c < 19; ++c) write_cell(kFlagsFile, c, c);
  write_cell(kSpellsFile, 160, 4);
  write_cell(kSpellPracticeFile, 180, 6);
  SaveState s;
  read_score_table(s);
  read_cleared_marks(s);
  read_spell_histories(s);
  read_play_counts(s, 1);
  EXPECT_EQ(s.score_table[7], 107);
  EXPECT_EQ(s.cleared_marks[0], 5);
  EXPECT_EQ(s.cleared_marks[7], 12);
  EXPECT_EQ(s.spell_history[160], 4);
  EXPECT_EQ(s.practice_history[180], 6);
  EXPECT_EQ(s.play_count, 1);
  EXPECT_EQ(s.clear_count, 3);
  read_practice_unlock(s);
  EXPECT_EQ(std::vector<int32_t>(s.practice_unlock + 1, s.practice_unlock + 6),
            (std::vector<int32_t>{14, 15, 16, 17, 18}));
}

// The first load creates the default file; write_pad_dead_zone changes only cell 0, so shot stays
// 5 until write_pad_buttons writes 9.
TEST_F(SaveFileTest, SettingsWritesTouchOnlyTheirCells) {
  InputState in;
  load_pad_config(in);
  in.pad_dead_zone = 350;
  in.btn_shot = 9;
  write_pad_dead_zone(in);
  int32_t cells[6];
  read_cells(kPadConfigFile, 0, 6, cells);
  EXPECT_EQ(cells[0], 350);
  EXPECT_EQ(cells[1], 5);  // buttons are written only when the screen is left
  write_pad_buttons(in);
  EXPECT_EQ(read_cell(kPadConfigFile, 1), 9);
}

}  // namespace
