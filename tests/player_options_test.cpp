/*
 * Checks that player options survive a store and load through a text file of "name = value" lines.
 * The cases cover key layouts repaired on load and before writing, all three line endings, writing
 * through a symlink, and defaults when the file is missing. They also check a default per bad
 * line, unknown lines and notes kept in place, no write when nothing changed, and directories and
 * FIFOs left alone. The last test checks how locale_language picks a language from LC_ALL and
 * LANG.
 */
#include "save/player_options.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "temp_dir.h"

namespace {

class PlayerOptionsTest : public TempDirTest {
 protected:
  // Reads a whole file into a string; a file that cannot be opened gives an empty string, because
  // inserting an unopened buffer writes nothing.
  static std::string text_of(const char* file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Creates or truncates the file and writes the text exactly, adding no line end.
  static void write_text(const char* file, const std::string& text) { std::ofstream(file) << text; }
};

// Differs from the defaults in every field set here, so a round trip that dropped any of them
// would fail the equality check.
PlayerOptions changed_options() {
  PlayerOptions o;
  o.language = kLanguageEnglish;
  o.window_scale = 0;
  o.startup_screen = kStartupWindowed;
  o.reduce_flashing = 1;
  o.keys[kKeyShot][0] = key::kC;
  o.keys[kKeyShot][1] = key::kSpace;
  o.keys[kKeyPause][0] = 25;  // P
  return o;
}

TEST_F(PlayerOptionsTest, WhatIsStoredIsWhatLoads) {
  const PlayerOptions o = changed_options();
  ASSERT_TRUE(store_player_options(kOptionsFile, o));
  EXPECT_EQ(load_player_options(kOptionsFile, kLanguageJapanese), o);
  // A button's keys are written as decimal codes separated by spaces: shot's C and Space become
  // "46 57", and a lone key is written alone.
  EXPECT_NE(text_of(kOptionsFile).find("key_shot = 46 57\n"), std::string::npos);
  EXPECT_NE(text_of(kOptionsFile).find("key_pause = 25\n"), std::string::npos);
}

// A layout that leaves a button without a key, or a key on two buttons (or
// twice on one), loads with the broken buttons on their defaults, until no
// clash is left; a whole layout loads as it is.
TEST_F(PlayerOptionsTest, ABrokenKeyLayoutLoadsRepaired) {
  // Every case also expects slow's default key, which no case text touches.
  const PlayerOptions defaults;
  const struct {
    const char* text;
    int32_t shot, bomb, pause;
  } cases[] = {
      {"key_pause = none\n", key::kZ, key::kX, key::kEscape},
      {"key_bomb = 44\n", key::kZ, key::kX, key::kEscape},                  // Z, shot's key
      {"key_shot = 30\nkey_bomb = 30\n", key::kZ, key::kX, key::kEscape},  // A on both
      {"key_shot = 30 30\n", key::kZ, key::kX, key::kEscape},
      {"key_shot = none\nkey_bomb = 44\n", key::kZ, key::kX, key::kEscape},  // shot's default breaks bomb
      {"key_shot = 1\n", key::kZ, key::kX, key::kEscape},                     // Escape, pause's key
      {"key_shot = 30\nkey_bomb = 44\n", 30, key::kZ, key::kEscape},         // whole: kept
      {"key_shot = 45\nkey_bomb = 44\n", key::kX, key::kZ, key::kEscape},    // swapped: whole
  };
  // Each case overwrites the file with only its own lines. Repair runs until no clash is left:
  // "key_shot = none" puts shot back on Z, which then clashes with bomb's 44 (Z), so bomb falls
  // back to X as well. The swapped layout, X on shot and Z on bomb, has no clash and loads as
  // written.
  for (const auto& c : cases) {
    write_text(kOptionsFile, c.text);
    const PlayerOptions o = load_player_options(kOptionsFile, kLanguageJapanese);
    EXPECT_EQ(o.keys[kKeyShot][0], c.shot) << c.text;
    EXPECT_EQ(o.keys[kKeyBomb][0], c.bomb) << c.text;
    EXPECT_EQ(o.keys[kKeyPause][0], c.pause) << c.text;
    EXPECT_EQ(o.keys[kKeySlow][0], defaults.keys[kKeySlow][0]) << c.text;
  }
  // Never written broken, whatever is asked.
  PlayerOptions broken;
  // Bomb on Z clashes with shot's default Z, and skip has no key at all. Store must repair both
  // before writing, giving bomb's default 45 and skip's two defaults 29 and 157.
  broken.keys[kKeyBomb][0] = key::kZ;
  broken.keys[kKeySkip][0] = broken.keys[kKeySkip][1] = kNoKey;
  // Removed first so the text read back holds only what store wrote.
  std::filesystem::remove(kOptionsFile);
  ASSERT_TRUE(store_player_options(kOptionsFile, broken));
  const std::string text = text_of(kOptionsFile);
  EXPECT_NE(text.find("key_bomb = 45\n"), std::string::npos) << text;
  EXPECT_NE(text.find("key_skip = 29 157\n"), std::string::npos) << text;
}

// Lines end at LF, CR LF or a lone CR; a file of lone CRs keeps its notes
// when written.
TEST_F(PlayerOptionsTest, EveryLineEndingIsALineEnd) {
  // The same content is written with each ending, and every load must agree.
  for (const char* end : {"\n", "\r\n", "\r"}) {
    const std::string e = end;
    write_text(kOptionsFile, "# mine" + e + "language = en" + e + "window_scale = 3" + e + "key_shot = 30" + e);
    PlayerOptions o = load_player_options(kOptionsFile, kLanguageJapanese);
    EXPECT_EQ(o.language, kLanguageEnglish) << e.size();
    EXPECT_EQ(o.window_scale, 3) << e.size();
    EXPECT_EQ(o.keys[kKeyShot][0], 30) << e.size();
    // A changed value forces a real write. The rewritten file then starts with the original lines,
    // note included, each now ending in LF.
    o.reduce_flashing = 1;
    ASSERT_TRUE(store_player_options(kOptionsFile, o));
    const std::string text = text_of(kOptionsFile);
    EXPECT_EQ(text.rfind("# mine\nlanguage = en\nwindow_scale = 3\nkey_shot = 30\n", 0), 0u) << text;
    EXPECT_EQ(load_player_options(kOptionsFile, kLanguageJapanese), o);
  }
}

// A link in the file's place stays a link; what it leads to is written.
TEST_F(PlayerOptionsTest, ALinkedFileIsWrittenThroughTheLink) {
  std::filesystem::create_directory("dotfiles");
  write_text("dotfiles/yose.cfg", "# kept elsewhere\n");
  std::filesystem::create_symlink("dotfiles/yose.cfg", kOptionsFile);
  ASSERT_TRUE(store_player_options(kOptionsFile, changed_options()));
  // Store must not replace the link with a regular file; its lines go into the target, after the
  // target's own note.
  EXPECT_TRUE(std::filesystem::is_symlink(kOptionsFile));
  EXPECT_NE(text_of("dotfiles/yose.cfg").find("# kept elsewhere\nlanguage = en\n"), std::string::npos);
  EXPECT_EQ(load_player_options(kOptionsFile, kLanguageJapanese), changed_options());
}

// With no file, the language comes from the caller's locale argument rather than the built-in
// default.
TEST_F(PlayerOptionsTest, AMissingFileGivesTheDefaultsWithTheLocalesLanguage) {
  PlayerOptions expected;
  expected.language = kLanguageEnglish;
  EXPECT_EQ(load_player_options(kOptionsFile, kLanguageEnglish), expected);
  EXPECT_FALSE(std::filesystem::exists(kOptionsFile));  // reading creates nothing
}

TEST_F(PlayerOptionsTest, EachBadLineKeepsItsDefaultAndSparesTheOthers) {
  write_text(kOptionsFile,
             "language = fr\n"
             "window_scale = 3\n"
             "startup_screen = sometimes\n"
             "reduce_flashing = 2\n"
             "key_shot = 300\n"
             "key_bomb = 1 2 3\n"
             "key_slow = 46 x\n"
             "key_up = \n"
             "key_down = 17\n"
             "= 5\n"
             "garbage without equals\n"
             "window_scale = 99999999999999999999\n");
  // Only "window_scale = 3" and "key_down = 17" are valid. Each other line keeps its default
  // without spoiling the rest, and the later overflowing window_scale does not undo the earlier 3.
  PlayerOptions expected;
  expected.window_scale = 3;
  expected.keys[kKeyDown][0] = 17;
  EXPECT_EQ(load_player_options(kOptionsFile, kLanguageJapanese), expected);
}

TEST_F(PlayerOptionsTest, WritingKeepsUnknownLinesAndReplacesKnownOnesInPlace) {
  write_text(kOptionsFile,
             "# my notes\n"
             "reduce_flashing = 0\n"
             "future_option = yes\n"
             "reduce_flashing = 0\n"
             "\n"
             "window_scale = oops");
  // Expected: the first reduce_flashing is replaced in place and its duplicate dropped. The
  // unknown line and the blank line stay, the bad window_scale becomes 2, and options absent from
  // the file, language first, are appended.
  PlayerOptions o;
  o.reduce_flashing = 1;
  o.window_scale = 2;
  ASSERT_TRUE(store_player_options(kOptionsFile, o));
  const std::string text = text_of(kOptionsFile);
  EXPECT_EQ(text.rfind("# my notes\nreduce_flashing = 1\nfuture_option = yes\n\nwindow_scale = 2\nlanguage = ja\n", 0), 0u)
      << text;
  EXPECT_EQ(load_player_options(kOptionsFile, kLanguageEnglish), o);
}

TEST_F(PlayerOptionsTest, AFileIsWrittenOnlyWhenAValueChanges) {
  ASSERT_TRUE(store_player_options(kOptionsFile, PlayerOptions{}));
  const std::string first = text_of(kOptionsFile);
  write_text(kOptionsFile, first + "# hand-written note\n");
  // The second store finds every value already matching, so it leaves the file and its hand-added
  // note untouched.
  ASSERT_TRUE(store_player_options(kOptionsFile, PlayerOptions{}));
  EXPECT_EQ(text_of(kOptionsFile), first + "# hand-written note\n");
}

TEST_F(PlayerOptionsTest, SomethingElseInTheFilesPlaceIsLeftAlone) {
  std::filesystem::create_directory(kOptionsFile);
  EXPECT_EQ(load_player_options(kOptionsFile, kLanguageJapanese), PlayerOptions{});
  // Store returns false instead of removing whatever is in the file's place.
  EXPECT_FALSE(store_player_options(kOptionsFile, changed_options()));
  EXPECT_TRUE(std::filesystem::is_directory(kOptionsFile));
  std::filesystem::remove(kOptionsFile);

  // Opening a FIFO for reading could wait for a writer; the load must return defaults instead.
  ASSERT_EQ(mkfifo(kOptionsFile, 0600), 0);
  EXPECT_EQ(load_player_options(kOptionsFile, kLanguageJapanese), PlayerOptions{});  // no hang
  EXPECT_FALSE(store_player_options(kOptionsFile, changed_options()));
  EXPECT_TRUE(std::filesystem::is_fifo(kOptionsFile));
}

TEST(LocaleLanguage, JapaneseOnlyForAJapaneseLocale) {
  const struct {
    const char* lc_all;
    const char* lang;
    int32_t language;
  } cases[] = {
      {nullptr, "ja_JP.UTF-8", kLanguageJapanese}, {"ja_JP.UTF-8", "en_US.UTF-8", kLanguageJapanese},
      {"en_GB.UTF-8", "ja_JP.UTF-8", kLanguageEnglish}, {"", "ja", kLanguageJapanese},
      {nullptr, nullptr, kLanguageEnglish},            {nullptr, "C", kLanguageEnglish},
  };
  // A non-empty LC_ALL overrides LANG, and an empty one falls through to LANG. "ja" without a
  // territory counts as Japanese, while null or "C" gives English.
  for (const auto& c : cases)
    EXPECT_EQ(locale_language(c.lc_all, c.lang), c.language) << (c.lc_all ? c.lc_all : "-") << " " << (c.lang ? c.lang : "-");
}

}  // namespace
