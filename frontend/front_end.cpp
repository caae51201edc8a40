// Scene 2: the title backdrop under every menu screen, the title overlay and
// its slide, the fades in and out, and the dispatch over menu_screen.
#include "frontend/front_end.h"

#include "app/assets.h"
#include "app/game_state.h"
#include "frontend/screens.h"
#include "platform/platform.h"

namespace {

struct Screen {
  void (*input)(GameState&);
  void (*draw)(const GameState&);
};

// nullptr for the two fade-outs (5, 7), which read no input.
const Screen* screen_of(int32_t menu_screen) {
  static constexpr Screen kMain{main_menu_input, draw_main_menu};
  static constexpr Screen kDifficulty{difficulty_select_input, draw_difficulty_select};
  static constexpr Screen kRecords{records_input, draw_records};
  static constexpr Screen kSettings{settings_input, draw_settings};
  static constexpr Screen kCharacter{character_select_input, draw_character_select};
  static constexpr Screen kPractice{spell_practice_input, draw_spell_practice};
  static constexpr Screen kReplays{replay_menu_input, draw_replay_menu};
  static constexpr Screen kResults{results_input, draw_results};
  static constexpr Screen kPracticeSetup{practice_setup_input, draw_practice_setup};
  switch (menu_screen) {
    case kMenuMain: return &kMain;
    case kMenuDifficulty: return &kDifficulty;
    case kMenuRecords: return &kRecords;
    case kMenuSettings: return &kSettings;
    case kMenuCharacter: return &kCharacter;
    case kMenuPractice: return &kPractice;
    case kMenuReplays: return &kReplays;
    case kMenuResults: return &kResults;
    case kMenuPracticeSetup: return &kPracticeSetup;
    default: return nullptr;
  }
}

void draw_backdrop(const AssetSlots& a) {
  gfx_set_filter(1);
  gfx_draw_stretched(0, 0, kScreenW, kScreenH, a.img_title_back[1], 0);
  gfx_set_filter(0);
}

// The overlay leaves upward (1) or comes back down (2) 16 pixels a frame,
// 30 frames either way.
void draw_title_overlay(GameState& gs) {
  MenuState& m = gs.menu;
  const int image = gs.assets.img_title_back[0];
  switch (m.title_slide) {
    case 0:
      gfx_draw(0, 0, image, 1);
      return;
    case 1:
      gfx_draw(0, -m.title_slide_offset, image, 1);
      break;
    case 2:
      gfx_draw(0, m.title_slide_offset - 480, image, 1);
      break;
    default:
      return;
  }
  const bool last_step = m.title_slide_offset == 464;
  m.title_slide_offset += 16;
  if (last_step) {
    m.title_slide = m.title_slide == 1 ? 3 : 0;
    m.title_slide_offset = 0;
  }
}

void draw_black(const GameState& gs, int opacity) {
  gfx_set_blend(kBlendAlpha, opacity);
  gfx_draw_stretched(0, 0, kScreenW, kScreenH, gs.assets.img_fade_black, 0);
  gfx_set_blend(kBlendNone, 0);
}

// The main menu (or the results before it) comes up from black over 29
// frames whenever it is entered with load_timer at 0: after the loading
// screen and after each game.
void main_menu_fade_in(GameState& gs) {
  if (gs.load_timer < 30) ++gs.load_timer;
  if (gs.load_timer < 30) {
    draw_black(gs, 255 - gs.fade_level);
    gs.fade_level += 8;
  } else {
    gs.fade_level = 0;
  }
}

// Screens 5 and 7: fade to black, then quit or hand over to game set-up.
// transition_frames is 0 only before the first of these, so that first
// fade lasts one frame longer than the later ones.
void fade_out_frame(GameState& gs) {
  MenuState& m = gs.menu;
  if (m.transition_frames <= 30) {
    draw_black(gs, gs.fade_level);
    gs.fade_level += 8;
    ++m.transition_frames;
    return;
  }
  m.transition_frames = 1;
  gs.fade_level = 0;
  if (m.menu_screen == kMenuQuitting) {
    gs.func_state = kSceneQuit;
  } else {
    gs.func_state = kSceneGameSetUp;
    gs.load_timer = 0;
    gs.music_faded = 0;
    gs.automation.story_first_attack = 18;  // a run chosen here starts at the beginning
  }
}

// The title theme plays under every front-end screen. Nothing in the front
// end stops it, so it starts from its beginning when the front end is
// entered: after the loading screen and after each run, whose set-up stops
// all music.
void keep_title_music(const AssetSlots& a) {
  if (snd_is_playing(a.bgm[bgm_title]) != 1) snd_play(a.bgm[bgm_title], kPlayLoop, 1);
}

}  // namespace

void front_end_frame(GameState& gs) {
  keep_title_music(gs.assets);
  const int32_t menu_screen = gs.menu.menu_screen;
  if (menu_screen == kMenuQuitting || menu_screen == kMenuStarting) {
    draw_backdrop(gs.assets);
    draw_title_overlay(gs);
    fade_out_frame(gs);
    return;
  }
  const Screen* screen = screen_of(menu_screen);
  if (!screen) return;
  screen->input(gs);
  draw_backdrop(gs.assets);
  draw_title_overlay(gs);
  screen->draw(gs);
  if (menu_screen == kMenuMain || menu_screen == kMenuResults) main_menu_fade_in(gs);
}
