// Every screen text fits its box in both languages, measured with the fonts
// the game makes (the brush font from the generated GameData when the build
// has it, the system's fallbacks for the others).
#include <filesystem>
#include <memory>
#include <string>

#include "app/assets.h"
#include "app/game_state.h"
#include "app/replay_texts.h"
#include "app/ui_texts.h"
#include "fixtures.h"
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

// Lines put together from several texts, in the font they are drawn in.
TEST_F(TextFit, ComposedLinesFitInBothLanguages) {
  sys_add_private_font(kBrushFont);
  AssetSlots a;
  create_fonts(a);
  auto game = std::make_unique<GameState>();
  for (int32_t language : {kLanguageJapanese, kLanguageEnglish}) {
    game->player_options.language = language;
    const char* lang = language == kLanguageEnglish ? "English" : "Japanese";
    // The watching help line keeps inside the playfield, from x 40 to 416.
    const char* help = replay_text_for(*game, ReplayText::kHelp);
    EXPECT_LE(font_text_width(gothic_font_fitting(a, help, 376), help), 376) << lang << " \"" << help << '"';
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
