// Every screen text fits its box in both languages, measured with the fonts
// the game makes (the brush font from the generated GameData when the build
// has it, the system's fallbacks for the others).
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/assets.h"
#include "app/game_state.h"
#include "app/replay_list.h"
#include "app/replay_texts.h"
#include "app/ui_texts.h"
#include "fixtures.h"
#include "frontend/guide.h"
#include "frontend/guide_demo.h"
#include "frontend/guide_texts.h"
#include "frontend/screens.h"
#include "platform/platform.h"
#include "save/player_options.h"

namespace {

constexpr const char* kBrushFont = "GameData/font/墨流毛筆フォント.ttf";

class TextFit : public fixtures::Backend {
 protected:
  void make_assets() override {
#ifdef YOSE_GAMEDATA
    std::filesystem::create_directory_symlink(YOSE_GAMEDATA, "GameData");
#endif
  }
  bool use_archives() override { return false; }
  void TearDown() override {
    sys_remove_private_font(kBrushFont);
    fixtures::Backend::TearDown();
  }
};

TEST_F(TextFit, EveryTextFitsItsBoxInBothLanguages) {
  sys_add_private_font(kBrushFont);
  AssetSlots a;
  create_fonts(a);
  int measured = 0;
  for (int32_t language : {kLanguageJapanese, kLanguageEnglish}) {
    for (int32_t i = 0; i < kUiTextCount; ++i) {
      const UiText id = static_cast<UiText>(i);
      const UiTextBox box = ui_text_box(id);
      if (box.font < 0) continue;
      const std::string shown = std::string(ui_text(language, id)) + box.sample_suffix;
      const int width = font_text_width(a.font[box.font], shown.c_str());
      EXPECT_GT(width, 0) << shown;
      EXPECT_LE(width, box.width) << (language == kLanguageEnglish ? "English " : "Japanese ") << i << " \""
                                  << shown << "\" in font " << box.font;
      ++measured;
    }
  }
  EXPECT_GT(measured, kUiTextCount);
}

// The guide's lines beside their demo, with the player's default keys in
// them, and its foot line across the page.
TEST_F(TextFit, TheGuidesLinesFitBesideTheirDemoInBothLanguages) {
  AssetSlots a;
  create_fonts(a);
  const auto gs = std::make_unique<GameState>();
  for (int32_t language : {kLanguageJapanese, kLanguageEnglish}) {
    gs->player_options.language = language;
    char line[192];
    for (int page = 1; page <= kGuidePages; ++page) {
      for (const char* l : guide_page_text(language, page).lines) {
        if (!l) break;
        const int width = font_text_width(a.font[10], with_button_names(*gs, l, line));
        EXPECT_LE(width, kGuideLineRoom - kGuideIconRoom) << language << " page " << page << " \"" << line << "\"";
      }
    }
    EXPECT_LE(font_text_width(a.font[10], with_button_names(*gs, guide_text(*gs, GuideText::kTurnHint), line)), 600);
  }
}

// Lines put together from several texts, in the font they are drawn in.
TEST_F(TextFit, ComposedLinesFitInBothLanguages) {
  sys_add_private_font(kBrushFont);
  AssetSlots a;
  create_fonts(a);
  auto game = std::make_unique<GameState>();
  for (int32_t language : {kLanguageJapanese, kLanguageEnglish}) {
    game->player_options.language = language;
    const char* lang = language == kLanguageEnglish ? "English" : "Japanese";
    // The watching help line, naming a long key for every button, keeps
    // inside the playfield, from x 40 to 416.
    char help[256];
    const char* key = "L-Shift";
    std::snprintf(help, sizeof help, replay_text_for(*game, ReplayText::kHelp), key, key, key, key, key, key, key);
    EXPECT_LE(font_text_width(gothic_font_fitting(a, help, 376), help), 376) << lang << " \"" << help << '"';
    // The longest rows of the replay menu keep to its room in its one size,
    // cut after a word where too long, and the rest of a cut one keeps to
    // the same room under the list: a kept practice run of either kind left
    // at the last attack with a ten-digit score after an hour and a half,
    // one set up not to count that lost cushions, and a damaged file.
    ReplayRow row;
    row.kept = true;
    row.replay.run.practice_mode = 1;
    row.replay.run.difficulty = 4;
    row.replay.result = {RunEnding::kLeft, 18, 9'999'999'990};
    row.replay.frames = (99 * 60 + 59) * 60;
    std::vector<std::string> rows;
    for (int character : {0, 1}) {
      row.replay.run.character = character;
      for (int attack : {16, 17}) {
        row.replay.run.practice_attack = attack;
        rows.push_back(replay_row_line(*game, row));
      }
    }
    row.replay.run.setup = {.from_second = 65, .game_speed = 75, .lives = 8, .bombs = 6, .power = 400};
    row.replay.marks.assign(12, RunMark{.frame = 60, .attack = 17, .tenths = 10, .bomb = 0});
    rows.push_back(replay_row_line(*game, row));
    ReplayRow damaged;
    damaged.path = "replays/20261213-211530-practice-lunatic-B-attack16.replay";
    damaged.damage = {ReplayFault::kBadLine, 123456};
    rows.push_back(replay_row_line(*game, damaged));
    for (const std::string& line : rows) {
      const ShownRow shown = fit_replay_row(line, a.font[10], kReplayRowRoom);
      EXPECT_LE(font_text_width(a.font[10], shown.text.c_str()), kReplayRowRoom) << lang << " \"" << line << '"';
      EXPECT_LE(font_text_width(a.font[10], shown.rest.c_str()), kReplayRowRoom) << lang << " \"" << line << '"';
      if (shown.rest.empty()) continue;
      const std::string_view mark = " …";
      EXPECT_TRUE(shown.text.ends_with(mark) && line.starts_with(shown.text.substr(0, shown.text.size() - mark.size())))
          << shown.text;
      EXPECT_TRUE(shown.rest.starts_with("… ") && line.ends_with(shown.rest.substr(mark.size()))) << shown.rest;
    }
    // The card result: the label and the longest whole seconds end before
    // the fraction at x 274 (the Japanese ones start at 144, the English
    // ones are set to end there and must start on the dark plate, x 136).
    for (UiText label : {UiText::kResultGameTime, UiText::kResultRealTime}) {
      const std::string whole = std::string(ui_text(language, label)) + "999.";
      EXPECT_LE(font_text_width(a.font[12], whole.c_str()), language == kLanguageEnglish ? 274 - 136 : 274 - 144)
          << lang << " \"" << whole << '"';
    }
  }
}

}  // namespace
