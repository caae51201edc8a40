// The screen texts in both languages: the tables, and screens drawn in
// English showing no Japanese.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui_texts.h"
#include "front_end_fixture.h"
#include "render/frame.h"
#include "render/number.h"
#include "frontend/overlay_menus.h"
#include "render/spell_card.h"
#include "save/save_layout.h"
#include "shooter/run.h"

namespace {

// The first kana, kanji or full-width form in `utf8`, or 0.
char32_t first_japanese(const std::string& utf8) {
  // Decodes UTF-8 by hand: a lead byte from 0xF0 starts 4 bytes, from 0xE0 3 bytes and from 0xC0 2
  // bytes, and each following byte adds its low six bits. For example, E3 81 82 gives 3, then 3 <<
  // 6 | 1 = 0xC1, then 0xC1 << 6 | 2 = 0x3042, which lies in the first range.
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    char32_t code = c;
    int length = 1;
    if (c >= 0xF0) {
      code = c & 0x07, length = 4;
    } else if (c >= 0xE0) {
      code = c & 0x0F, length = 3;
    } else if (c >= 0xC0) {
      code = c & 0x1F, length = 2;
    }
    // A sequence cut off at the end keeps the bits read so far, and the loop then ends because i
    // has passed the size.
    for (int k = 1; k < length && i + k < utf8.size(); ++k) code = code << 6 | (utf8[i + k] & 0x3F);
    i += length;
    // The three ranges are CJK symbols with the kana, the unified ideographs, and the half- and
    // full-width forms.
    const bool japanese = (code >= 0x3000 && code <= 0x30FF) || (code >= 0x4E00 && code <= 0x9FFF) ||
                          (code >= 0xFF00 && code <= 0xFFEF);
    if (japanese) return code;
  }
  return 0;
}

TEST(UiTexts, EveryTextInBothLanguagesAndTheEnglishHasNoJapanese) {
  for (int32_t i = 0; i < kUiTextCount; ++i) {
    const UiText id = static_cast<UiText>(i);
    const std::string japanese = ui_text(kLanguageJapanese, id), english = ui_text(kLanguageEnglish, id);
    EXPECT_FALSE(japanese.empty()) << i;
    EXPECT_FALSE(english.empty()) << i;
    EXPECT_EQ(first_japanese(english), 0u) << i << ": " << english;
    // Language 7 matches no known language and must fall back to Japanese; the kCount id past the
    // table gives an empty string.
    EXPECT_EQ(ui_text(7, id), japanese) << "an unknown language reads as Japanese";
  }
  EXPECT_STREQ(ui_text(kLanguageJapanese, UiText::kMenuStart), "放送開始");
  EXPECT_STREQ(ui_text(kLanguageEnglish, UiText::kNameKaza), "Kazamori Kaza");
  EXPECT_STREQ(ui_text(kLanguageJapanese, UiText::kCount), "");
}

TEST(UiTexts, ConsecutiveIdsStepThroughTheirRun) {
  // ui_text_at steps a given number of ids on from the first, so 7 past the first Easy line is the
  // second Lunatic line.
  EXPECT_EQ(ui_text_at(UiText::kEasyLine1, 7), UiText::kLunaticLine2);
  EXPECT_EQ(ui_text_at(UiText::kRowEasy, 4), UiText::kRowBrutal);
  EXPECT_EQ(ui_text_at(UiText::kUnlock1, 4), UiText::kUnlock5);
}

// INT64_MIN is the one value whose magnitude int64_t cannot hold, so its case checks the sign
// handling without overflow.
TEST(GroupDigits, ThreeDigitGroupsWithCommas) {
  const struct {
    int64_t value;
    const char* shown;
  } cases[] = {
      {0, "0"},           {999, "999"},         {1000, "1,000"},
      {2028520, "2,028,520"}, {-1234567, "-1,234,567"}, {INT64_MIN, "-9,223,372,036,854,775,808"},
  };
  for (const auto& c : cases) {
    // The buffer must fit the 26-character INT64_MIN text plus its terminator.
    char out[kGroupedDigitsSize];
    group_digits(c.value, out);
    EXPECT_STREQ(out, c.shown) << c.value;
  }
}

class EnglishScreensTest : public FrontEndFixture {
 protected:
  void SetUp() override {
    FrontEndFixture::SetUp();
    gs->player_options.language = kLanguageEnglish;
  }
  // Every text of the next pass, kept for the checks at the end.
  void look(std::initializer_list<int> keys = {}) {
    // Only the two kinds of text draw are kept; image draws are ignored.
    for (const headless::DrawCall& c : draws_of_pass(keys))
      if (c.op == headless::Op::kText || c.op == headless::Op::kDefaultText) seen.push_back(c.text);
  }
  void expect_no_japanese() {
    for (const std::string& text : seen) EXPECT_EQ(first_japanese(text), 0u) << text;
  }
  bool saw(const char* text) const { return std::find(seen.begin(), seen.end(), text) != seen.end(); }

  std::vector<std::string> seen;
};

TEST_F(EnglishScreensTest, MenusAndRecordsReadInEnglish) {
  write_cells(kScoreFile, {{0, 2028520}});
  // Read as frames at 60 a second, 216000 + 32400 + 600 frames is 1 h 9 min 10 s, shown as
  // 1:09:10; the score 2028520 appears as 2,028,520.
  write_cells(kFlagsFile, {{0, 3}, {4, 216000 + 9 * 60 * 60 + 10 * 60}});
  look();
  // Difficulty: each of the four, then the character screen.
  open_from_main_menu(1);
  for (int d = 0; d < 4; ++d) {
    look();
    tap(key::kDown);
  }
  tap_unlocked(key::kZ);
  look();
  // restart resets the options, so English has to be chosen again.
  restart();
  gs->player_options.language = kLanguageEnglish;
  // Records, both pages.
  open_from_main_menu(3);
  look();
  tap_unlocked(key::kZ);
  look();
  tap_unlocked(key::kX);
  // Practice: the first row, then the extra row with each condition.
  tap(key::kUp);
  tap_unlocked(key::kZ);
  look();
  tap(key::kUp);
  tap_unlocked(key::kZ);
  for (int card = 0; card < 5; ++card) {
    look();
    tap(key::kDown);
  }
  expect_no_japanese();
  for (const char* text : {"On Air", "Off Air", "Choose your billing", "Mind you don't die laughing!",
                           "Kazamori Kaza", "Rindou Rin", "2,028,520", "Time on stage  1:09:10", "Records",
                           "Brutal", "Capture every other card in rehearsal with one player."})
    EXPECT_TRUE(saw(text)) << text;
}

class EnglishGameScreensTest : public EnglishScreensTest {
 protected:
  // Draws one game frame directly, without a menu pass, and keeps only kText draws.
  void look_at_frame() {
    headless::clear_draw_calls();
    draw_frame(*gs);
    for (const headless::DrawCall& c : headless::draw_calls())
      if (c.op == headless::Op::kText) seen.push_back(c.text);
  }
};

TEST_F(EnglishGameScreensTest, HudMenusAndResultsReadInEnglish) {
  leave_run(*gs, kSceneGameSetUp);
  load_game_images(gs->assets, 0);
  reset_run(*gs);
  gs->func_state = kSceneGame;
  gs->active_slot = 1;
  BossSlot& b = gs->boss_slots[1];
  b.attack_kind = 1;
  b.hp = b.hp_max = 100;
  b.banner_frames = b.name_ticks = 120;
  b.spell_name = "A card";
  b.result_shown = 1;
  // Both capture results are drawn, giving the bonus text and the failed text.
  for (int failed = 0; failed < 2; ++failed) {
    b.capture_failed = failed;
    look_at_frame();
  }
  b.result_shown = 0;
  gs->pause_overlay = 1;
  OverlayMenuState& m = gs->overlay_menus;
  for (int page : {kPageMain, kPageConfirmTitle}) {
    m.pause_page = page;
    look_at_frame();
  }
  gs->pause_overlay = 0;
  gs->game_over_overlay = 1;
  // Game over is drawn in both story and practice mode, each time on its main page and its
  // restart-confirm page.
  for (int practice = 0; practice < 2; ++practice) {
    gs->practice_mode = practice;
    for (int page : {kPageMain, kPageConfirmRestart}) {
      m.game_over_page = page;
      look_at_frame();
    }
  }
  expect_no_japanese();
  for (const char* text : {"Best Sales", "Cushions", "Zingers", "Intermission", "Are you sure?", "No",
                           "Battered and bruised", "Curtain call", "GET SPELL CARD BONUS!!", "BONUS FAILED..."})
    EXPECT_TRUE(saw(text)) << text;
}

}  // namespace
