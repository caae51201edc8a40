// Every text of the settings screen, its key settings page and the controls
// page fits the 640-pixel screen in both languages, measured with the faces
// the game draws them with: the brush face of the rows and the gothic face
// of the hints and the controls page. The option rows' labels also stay left
// of their values.
#include <string>

#include "fixtures.h"
#include "frontend/settings_texts.h"
#include "platform/platform.h"
#include "save/player_options.h"

namespace {

const char *kBrushSource = "/usr/share/fonts/truetype/kouzan-mouhitsu/kouzan-mouhitsu.ttf";
const char *kBrushFont = "GameData/font/墨流毛筆フォント.ttf";

class SettingsFit : public fixtures::Backend {
 protected:
  void make_assets() override { fixtures::write_file(kBrushFont, fixtures::read_file(kBrushSource)); }
  void TearDown() override {
    sys_remove_private_font(kBrushFont);
    fixtures::Backend::TearDown();
  }
};

struct Placed {
  SettingsText id;
  int x;
  bool brush;       // the rows' face, else the gothic one
  int right_limit;  // where the text must end
};

std::string shown(int32_t language, SettingsText id) {
  char line[128];
  // A pad known by name: the longest names of its buttons.
  if (id >= SettingsText::kPadNamedShot && id <= SettingsText::kPadNamedSkip) {
    std::snprintf(line, sizeof line, settings_text(language, id), "Y / Back");
    return line;
  }
  // The hints name the player's keys: a long one in every place.
  if (id == SettingsText::kKeysHint || id == SettingsText::kValueHint) {
    std::snprintf(line, sizeof line, settings_text(language, id), "L-Shift", "R-Shift");
    return line;
  }
  if (id == SettingsText::kKeysRefused) {
    std::snprintf(line, sizeof line, settings_text(language, id),
                  settings_text(language, SettingsText::kButtonScreenshot));
    return line;
  }
  // The widest values the rows show: 100 %, a dead zone of 1000, pad button 12.
  const int value = id == SettingsText::kDeadZone                                     ? 1000
                    : id == SettingsText::kBgmVolume || id == SettingsText::kSeVolume ? 100
                                                                                      : 12;
  std::snprintf(line, sizeof line, settings_text(language, id), value);
  return line;
}

TEST_F(SettingsFit, EveryTextFitsInBothLanguages) {
  ASSERT_EQ(sys_add_private_font(kBrushFont), 0);
  const int brush = font_create("墨流毛筆フォント", 20, 6, kFontSmoothEdge, -1, -1, 0);
  const int gothic = font_create("HGPｺﾞｼｯｸE", 20, 4, kFontSmoothEdge, -1, -1, 0);
  ASSERT_GE(brush, 0);
  ASSERT_GE(gothic, 0);
  using T = SettingsText;
  std::vector<Placed> placed = {
      {T::kHeading, 10, true, kScreenW},
      {T::kLanguageName, 400, true, kScreenW},
      {T::kWindowFit, 400, true, kScreenW},
      {T::kStartupAsk, 400, true, kScreenW},
      {T::kStartupFullscreen, 400, true, kScreenW},
      {T::kStartupWindowed, 400, true, kScreenW},
      {T::kOn, 400, true, kScreenW},
      {T::kOff, 400, true, kScreenW},
      {T::kKeysPressAKey, 75, false, kScreenW},
      {T::kKeysHint, 75, false, kScreenW},
      {T::kKeysReset, 75, true, kScreenW},
      {T::kKeysBack, 75, true, kScreenW},
      {T::kControlsKeys, 230, false, 472},
      {T::kControlsPad, 480, false, kScreenW},
      {T::kControlsDirections, 480, false, kScreenW},
      {T::kControlsClose, 40, false, kScreenW},
      {T::kControlsHint, 8, false, kScreenW},
      {T::kKeysRefused, 75, false, kScreenW},
      {T::kValueHint, 400, false, kScreenW},
      {T::kOptionsNotSaved, 230, false, kScreenW},
  };
  for (int i = static_cast<int>(T::kBgmVolume); i <= static_cast<int>(T::kPadSkip); ++i)
    placed.push_back({static_cast<T>(i), 75, true, kScreenW});
  for (int i = static_cast<int>(T::kPadNamedShot); i <= static_cast<int>(T::kPadNamedSkip); ++i)
    placed.push_back({static_cast<T>(i), 75, true, kScreenW});
  for (int i = static_cast<int>(T::kLanguage); i <= static_cast<int>(T::kReduceFlashing); ++i)
    placed.push_back({static_cast<T>(i), 75, true, 392});  // left of the values
  for (int i = static_cast<int>(T::kKeySettings); i <= static_cast<int>(T::kBack); ++i)
    placed.push_back({static_cast<T>(i), 75, true, kScreenW});
  for (int i = static_cast<int>(T::kButtonUp); i <= static_cast<int>(T::kButtonScreenshot); ++i) {
    placed.push_back({static_cast<T>(i), 75, true, 292});   // the key settings page, left of the first key
    placed.push_back({static_cast<T>(i), 40, false, 222});  // the controls page, left of the keys
  }
  for (int32_t language : {kLanguageJapanese, kLanguageEnglish}) {
    for (const Placed &p : placed) {
      const std::string text = shown(language, p.id);
      const int right = p.x + font_text_width(p.brush ? brush : gothic, text.c_str());
      EXPECT_LE(right, p.right_limit) << "language " << language << ": " << text;
    }
  }
  // The longest key names the pages show, in their columns.
  EXPECT_LE(460 + font_text_width(brush, "PrintScreen"), kScreenW);
  EXPECT_LE(230 + font_text_width(gothic, "PrintScreen / ScrollLock"), 472);
  EXPECT_LE(480 + font_text_width(gothic, "Y / Back"), kScreenW);
}

}  // namespace
