#include "save/player_options.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "temp_dir.h"

namespace {

class PlayerOptionsTest : public TempDirTest {
 protected:
  static std::string text_of(const char* file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void write_text(const char* file, const std::string& text) { std::ofstream(file) << text; }
};

PlayerOptions changed_options() {
  PlayerOptions o;
  o.language = kLanguageEnglish;
  o.window_scale = 0;
  o.startup_screen = kStartupWindowed;
  o.reduce_flashing = 1;
  o.keys[kKeyShot][0] = key::kC;
  o.keys[kKeyShot][1] = key::kSpace;
  o.keys[kKeyPause][0] = kNoKey;
  return o;
}

TEST_F(PlayerOptionsTest, WhatIsStoredIsWhatLoads) {
  const PlayerOptions o = changed_options();
  ASSERT_TRUE(store_player_options(kOptionsFile, o));
  EXPECT_EQ(load_player_options(kOptionsFile, kLanguageJapanese), o);
  EXPECT_NE(text_of(kOptionsFile).find("key_shot = 46 57\n"), std::string::npos);
  EXPECT_NE(text_of(kOptionsFile).find("key_pause = none\n"), std::string::npos);
}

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
  ASSERT_TRUE(store_player_options(kOptionsFile, PlayerOptions{}));
  EXPECT_EQ(text_of(kOptionsFile), first + "# hand-written note\n");
}

TEST_F(PlayerOptionsTest, SomethingElseInTheFilesPlaceIsLeftAlone) {
  std::filesystem::create_directory(kOptionsFile);
  EXPECT_EQ(load_player_options(kOptionsFile, kLanguageJapanese), PlayerOptions{});
  EXPECT_FALSE(store_player_options(kOptionsFile, changed_options()));
  EXPECT_TRUE(std::filesystem::is_directory(kOptionsFile));
  std::filesystem::remove(kOptionsFile);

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
  for (const auto& c : cases)
    EXPECT_EQ(locale_language(c.lc_all, c.lang), c.language) << (c.lc_all ? c.lc_all : "-") << " " << (c.lang ? c.lang : "-");
}

}  // namespace
