// Every screen text fits its box in both languages, measured with the fonts
// the game makes (the brush font from the generated GameData when the build
// has it, the system's fallbacks for the others).
#include <filesystem>
#include <string>

#include "app/assets.h"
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

}  // namespace
