// Pads through the real backend, with SDL's virtual joysticks: one given a
// controller mapping is known by name and plays a run through the fixed
// layout, its buttons named on the controls page and the settings screen
// (pictures kept in YOSE_PAD_SHOTS when set); unplugging it during a run
// opens the pause menu. A joystick without a mapping keeps its numbered
// buttons and PadConfig.svd's layout.
#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "app/game_state.h"
#include "app/input_script.h"
#include "app/main_loop.h"
#include "app/options.h"
#include "app/player_input.h"
#include "app/quick_start.h"
#include "fixtures.h"
#include "frontend/screens.h"
#include "platform/platform.h"
#include "save/save_file.h"

namespace {

namespace fs = std::filesystem;

constexpr const char *kBrushFont = "GameData/font/墨流毛筆フォント.ttf";

class PadTest : public fixtures::Backend {
 protected:
  void make_assets() override { fs::create_directory_symlink(YOSE_GAMEDATA, "GameData"); }
  void SetUp() override {
    // The dummy driver's window never has the focus, without which SDL
    // holds a pad's input back.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    fixtures::Backend::SetUp();
    ASSERT_EQ(sys_add_private_font(kBrushFont), 0);
    gs = std::make_unique<GameState>();
  }
  void TearDown() override {
    if (device >= 0) SDL_JoystickDetachVirtual(device);
    sys_remove_private_font(kBrushFont);
    fixtures::Backend::TearDown();
  }

  // Plugs in a virtual pad while the game runs; with `mapped`, SDL is given
  // its layout (the buttons in SDL's own order, the left stick on axes 0, 1).
  void plug_in(bool mapped) {
    device = SDL_JoystickAttachVirtual(mapped ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_UNKNOWN, 6, 15, 1);
    ASSERT_GE(device, 0) << SDL_GetError();
    if (mapped) {
      char guid[64];
      SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(device), guid, sizeof guid);
      const std::string mapping = std::string(guid) +
                                  ",Test Pad,a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,"
                                  "leftshoulder:b9,rightshoulder:b10,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,"
                                  "leftx:a0,lefty:a1,rightx:a2,righty:a3,lefttrigger:a4,righttrigger:a5";
      ASSERT_GE(SDL_GameControllerAddMapping(mapping.c_str()), 0) << SDL_GetError();
    }
    ASSERT_EQ(SDL_IsGameController(device) == SDL_TRUE, mapped);
    // The test's own handle sets the virtual buttons; the game opens its own.
    stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr);
  }
  void unplug() {
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(device);
    device = -1;
  }
  void press(int button, bool down) { SDL_JoystickSetVirtualButton(stick, button, down ? 1 : 0); }

  // One pass as the program makes it for the player.
  void player_pass() {
    ASSERT_EQ(sys_pump(), 0);
    const bool went_away = (sys_take_focus_lost() | inp_take_pad_removed()) != 0;
    ASSERT_EQ(gfx_clear(), 0);
    const PassInput input = player_pass_input(*gs, focus, went_away, keys);
    bool presented = false;
    gfx_keep_picture();  // for keep_picture below
    main_loop_pass(*gs, input, false, &presented, &held);
  }
  void start_story_at(int attack) {
    StartChoice choice;
    choice.set = true;
    choice.story_first_attack = attack;
    quick_start(*gs, choice);
    for (int i = 0; i < 3; ++i) player_pass();
    ASSERT_EQ(gs->func_state, kSceneGame);
  }
  static std::string file_text(const char *name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Keeps the picture last presented where YOSE_PAD_SHOTS says, if it does.
  static void keep_picture(const std::string &name) {
    const char *folder = std::getenv("YOSE_PAD_SHOTS");
    if (folder && *folder) {
      EXPECT_EQ(gfx_save_screenshot((fs::path(folder) / name).c_str()), 0) << name;
    }
  }

  std::unique_ptr<GameState> gs;
  uint8_t keys[256] = {};
  FocusPause focus;
  uint32_t held = 0;
  int device = -1;
  SDL_Joystick *stick = nullptr;
};

TEST_F(PadTest, AKnownPadPlaysIsShownByNameAndUnpluggingItPauses) {
  quick_start_menu(*gs);
  player_pass();
  ASSERT_EQ(inp_pad_named(1), 0);
  plug_in(true);
  player_pass();
  ASSERT_EQ(inp_pad_named(1), 1) << "plugged in while the game runs, it is taken at once";

  // Its names on the controls page and the settings rows, in both languages.
  for (const int32_t language : {kLanguageJapanese, kLanguageEnglish}) {
    const std::string suffix = language == kLanguageJapanese ? "ja" : "en";
    gs->player_options.language = language;
    gs->controls.page = kControlsShown;
    player_pass();
    keep_picture("controls-page-" + suffix + ".png");
    gs->controls.page = kControlsClosed;
    gs->menu.menu_screen = kMenuSettings;
    gs->menu.cursor = 4;
    player_pass();
    keep_picture("settings-" + suffix + ".png");
  }

  // A run: A fires, the d-pad moves, all through the fixed layout.
  start_story_at(16);
  const double x = gs->player_x;
  press(0, true);   // A
  press(13, true);  // d-pad left
  for (int i = 0; i < 60; ++i) player_pass();
  EXPECT_EQ(held & ((1u << kButtonShot) | (1u << kButtonLeft)), (1u << kButtonShot) | (1u << kButtonLeft));
  EXPECT_GT(button_hold(gs->input, gs->input.btn_shot), 50);
  EXPECT_LT(gs->player_x, x);
  EXPECT_GT(gs->shot_count, 0);
  press(0, false);
  press(13, false);
  player_pass();
  EXPECT_EQ(held, 0u);
  EXPECT_EQ(gs->paused, 0);

  unplug();
  player_pass();
  EXPECT_EQ(gs->paused, 1) << "unplugged during the run";
  EXPECT_EQ(held, 1u << kButtonPause);
  keep_picture("unplugged-pause.png");
}

// Shot moved to X on the settings screen: the run plays through it, and a
// restarted game (a fresh state) takes the layout back for this controller
// from PadLayouts.cfg and names it; PadConfig.svd is not touched.
TEST_F(PadTest, AKnownPadsButtonsMovedOnTheSettingsScreenPlayAndAreKeptForIt) {
  quick_start_menu(*gs);
  plug_in(true);
  player_pass();
  const std::string pad_config = file_text("PadConfig.svd");
  gs->menu.menu_screen = kMenuSettings;
  gs->menu.cursor = 4;  // shot
  press(2, true);       // X
  player_pass();
  press(2, false);
  player_pass();
  ASSERT_EQ(gs->pad_in_use.layout.pads[kKeyShot][0], kPadX);
  keep_picture("settings-shot-on-x.png");
  gs->menu.cursor = 16;  // back, decided with the shot's new button
  for (int i = 0; i < 20; ++i) player_pass();
  press(2, true);
  player_pass();
  press(2, false);
  player_pass();
  ASSERT_EQ(gs->menu.menu_screen, kMenuMain);
  EXPECT_EQ(gs->pad_in_use.layout.pads[kKeyShot][0], kPadX) << "the button that left the screen moved nothing";
  EXPECT_NE(file_text("PadLayouts.cfg").find(" = x b rightshoulder/leftshoulder y/back start"), std::string::npos);
  EXPECT_EQ(file_text("PadConfig.svd"), pad_config);

  start_story_at(16);
  press(2, true);
  for (int i = 0; i < 30; ++i) player_pass();
  EXPECT_EQ(held, 1u << kButtonShot);
  EXPECT_GT(gs->shot_count, 0);
  press(2, false);
  press(0, true);  // A drives nothing now
  player_pass();
  EXPECT_EQ(held, 0u);
  press(0, false);

  gs = std::make_unique<GameState>();
  quick_start_menu(*gs);
  player_pass();
  gs->controls.page = kControlsShown;
  player_pass();
  char names[64];
  ASSERT_NE(pad_names_text(*gs, kKeyShot, names), nullptr);
  EXPECT_STREQ(names, "X");
  keep_picture("controls-page-shot-on-x.png");
}

TEST_F(PadTest, APadWithoutAMappingKeepsItsNumberedButtons) {
  quick_start_menu(*gs);
  plug_in(false);
  player_pass();
  EXPECT_EQ(inp_pad_named(1), 0);
  start_story_at(16);
  press(1, true);  // button 2: the shot of the numbered layout
  player_pass();
  EXPECT_EQ(inp_pad_state(1), 1u << 5);
  EXPECT_EQ(held, 1u << kButtonShot);
  press(1, false);
  gs->input.btn_shot = 9;  // as PadConfig.svd may put it: button 6
  press(5, true);
  player_pass();
  player_pass();
  EXPECT_EQ(held, 1u << kButtonShot);
  press(5, false);

  // Laid out on the settings screen, it goes to PadConfig.svd as ever.
  gs->func_state = kSceneFrontEnd;
  gs->menu.menu_screen = kMenuSettings;
  gs->menu.cursor = 5;  // bomb
  press(7, true);       // button 8: bit 11, slow's until now
  player_pass();
  press(7, false);
  EXPECT_EQ(gs->input.btn_bomb, 11);
  EXPECT_EQ(gs->input.btn_slow, 4) << "slow takes bomb's old button";
  gs->menu.cursor = 16;
  gs->menu.decide_lock = 0;
  press(5, true);  // the shot (button 6) decides
  player_pass();
  press(5, false);
  EXPECT_EQ(gs->input.btn_shot, 9) << "the button that left the screen moved nothing";
  EXPECT_EQ(read_cell("PadConfig.svd", 2), 11);
  EXPECT_EQ(read_cell("PadConfig.svd", 3), 4);
  EXPECT_FALSE(fs::exists("PadLayouts.cfg"));
}

}  // namespace
