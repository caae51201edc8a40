/*
 * Shows the controls page over the title or pause menu and keeps the game from seeing input while
 * it is up. controls_page_step runs before the scene each pass. It compares this pass's
 * closing-key bits with the last pass's to find fresh presses, then moves the page from closed to
 * shown, to letting go, and back to closed, turning guide pages with left and right. While the
 * page is not closed it zeroes the held counters. draw_controls_page then draws the key and pad
 * table from keys_text, pad_names_text and pad_button_number, or a guide page, or only the F1
 * hint.
 */
#include "frontend/controls_page.h"

#include <cstdio>
#include <iterator>

#include "app/game_state.h"
#include "frontend/guide.h"
#include "frontend/guide_demo.h"
#include "frontend/guide_texts.h"
#include "frontend/key_names.h"
#include "frontend/menu_draw.h"
#include "frontend/menu_input.h"
#include "frontend/screens.h"
#include "frontend/settings_texts.h"
#include "platform/key_codes.h"
#include "platform/platform.h"

namespace {

// Where F1 opens the page: the title's main menu and the pause menu's first
// page.
bool opens_here(const GameState &gs) {
  if (gs.func_state == kSceneFrontEnd) return gs.menu.menu_screen == kMenuMain;
  return gs.func_state == kSceneGame && gs.paused == 1 && gs.pause_overlay == 1 &&
         gs.overlay_menus.pause_page == kPageMain;
}

bool any_button_held(const InputState &in) {
  // F1 and Escape are read as raw keys because neither is a player button. Letting go ends only
  // when these keys, every key button and every pad counter are at 0.
  if (in.key_hold[key::kF1] > 0 || in.key_hold[key::kEscape] > 0) return true;
  for (int b = 0; b < kKeyScreenshot; ++b)
    if (in.key_button_hold[b] > 0) return true;
  for (int32_t hold : in.pad_hold)
    if (hold > 0) return true;
  return false;
}

// A bit for each key or button that closes the page or turns it, set while
// it is held. The buttons' counters restart while the page takes them away,
// so a press is told from the last pass's bits, not from a counter at 1.
constexpr uint32_t kClosingBits = 0x1Fu, kLeftBit = 1u << 5, kRightBit = 1u << 6;
uint32_t closing_held(const InputState &in) {
  const bool held[] = {in.key_hold[key::kF1] > 0,        in.key_hold[key::kEscape] > 0,
                       button_hold(in, in.btn_shot) > 0, button_hold(in, in.btn_bomb) > 0,
                       button_hold(in, in.btn_pause) > 0, button_hold(in, in.btn_left) > 0,
                       button_hold(in, in.btn_right) > 0};
  uint32_t bits = 0;
  // Bit i is held[i]: F1 is bit 0, Escape 1, shot 2, bomb 3, pause 4 (together kClosingBits,
  // 0x1F), left 5, right 6.
  for (size_t i = 0; i < std::size(held); ++i) bits |= static_cast<uint32_t>(held[i]) << i;
  return bits;
}

// The screenshot key still works: it changes nothing in the game.
void release_buttons(InputState &in) {
  for (int b = 0; b < kKeyScreenshot; ++b) in.key_button_hold[b] = 0;
  for (int32_t &hold : in.pad_hold) hold = 0;
}

}  // namespace

// Bit 4 becomes button 1 and bit 15 becomes button 12.
int32_t pad_button_number(int32_t bit) { return bit - 3; }

const char *player_button_name(const GameState &gs, int button) {
  const PlayerOptions &o = gs.player_options;
  // Directions, and buttons from screenshot on, always go by their key name, as does every button
  // while the keyboard was used last.
  if (!gs.pad_in_use.last_used || button <= kKeyRight || button >= kKeyScreenshot) return button_key_name(o, button);
  if (inp_pad_named(1)) return pad_button_name(gs.pad_in_use.layout.pads[button][0]);
  const InputState &in = gs.input;
  // The four directions hold -1; the check above keeps them from reaching this table.
  const int32_t bits[kKeyScreenshot] = {-1, -1, -1, -1, in.btn_shot, in.btn_bomb, in.btn_slow, in.btn_skip, in.btn_pause};
  // A hint names a few buttons at once; each gets its own line to write in.
  static char names[4][32];
  static int next = 0;
  // Each call takes the next of four buffers, so the fifth call overwrites the first call's text.
  char *name = names[next++ % 4];
  std::snprintf(name, sizeof names[0], settings_text(gs, SettingsText::kPadButtonNumber),
                pad_button_number(bits[button]));
  return name;
}

const char *keys_text(const GameState &gs, int button, char (&buffer)[64]) {
  const int32_t(&keys)[kKeysPerButton] = gs.player_options.keys[button];
  const char *first = key_name(keys[0]);
  const char *second = key_name(keys[1]);
  if (first && second) {
    std::snprintf(buffer, sizeof buffer, "%s / %s", first, second);
  } else {
    // One key alone is shown by itself; with neither key, the language's no-key text is shown.
    std::snprintf(buffer, sizeof buffer, "%s",
                  first    ? first
                  : second ? second
                           : settings_text(gs, SettingsText::kNoKeyName));
  }
  return buffer;
}

const char *pad_names_text(const GameState &gs, int button, char (&buffer)[64]) {
  if (!inp_pad_named(1)) return nullptr;
  const int32_t(&pads)[kPadsPerButton] = gs.pad_in_use.layout.pads[button];
  const char *first = pad_button_name(pads[0]);
  const char *second = pad_button_name(pads[1]);
  // Without a first pad button, nothing is shown, even if a second one is set.
  if (!first) return nullptr;
  if (second) {
    std::snprintf(buffer, sizeof buffer, "%s / %s", first, second);
  } else {
    std::snprintf(buffer, sizeof buffer, "%s", first);
  }
  return buffer;
}

void controls_page_step(GameState &gs) {
  InputState &in = gs.input;
  int32_t &page = gs.controls.page;
  const uint32_t held = closing_held(in);
  // Example: shot held from the decide that opened the page is in both the old and new bits, so
  // pressed_now has it clear. A new Escape press sets only bit 1, and the page closes.
  const uint32_t pressed_now = held & ~gs.controls.closing_held;
  gs.controls.closing_held = held;
  if (page == kControlsClosed) {
    // F1 opens the page only on its first held frame, and only where opens_here allows.
    if (in.key_hold[key::kF1] != 1 || !opens_here(gs)) return;
    page = kControlsShown;
    play_menu_sound(gs, se_decide);
  } else if (page == kControlsShown && (pressed_now & kClosingBits)) {
    page = kControlsLettingGo;
    // Closing returns to the key table, so the next opening starts there.
    gs.controls.guide_page = 0;
    play_menu_sound(gs, se_cancel);
  } else if (page == kControlsShown && (pressed_now & (kLeftBit | kRightBit))) {
    // When left and right arrive in the same pass, right wins.
    turn_guide_page(gs, (pressed_now & kRightBit) ? 1 : -1);
  }
  if (page == kControlsShown && gs.controls.guide_page > 0) guide_demo_step(gs);
  // The page waits in letting go until everything is released, so the closing press never reaches
  // the menu beneath.
  if (page == kControlsLettingGo && !any_button_held(in)) page = kControlsClosed;
  // Reached on every pass except one where the page stays closed, including the pass on which
  // letting go ends.
  release_buttons(in);
}

void draw_controls_page(const GameState &gs) {
  const int font = gs.assets.font[4];
  if (gs.controls.page != kControlsShown) {
    if (!opens_here(gs)) return;
    // In a run (the pause menu) the hint sits in the playfield above the keys' line.
    const bool in_run = gs.func_state == kSceneGame;
    font_draw_text(in_run ? 50 : 8, in_run ? 424 : 456, settings_text(gs, SettingsText::kControlsHint), white(),
                   in_run ? gs.assets.font[15] : font, black());
    return;
  }
  if (gs.controls.guide_page > 0) {
    draw_guide_page(gs);
    return;
  }
  gfx_set_blend(kBlendNone, 255);
  gfx_box(0, 0, kScreenW, kScreenH, gfx_rgb(16, 12, 28), 1);
  font_draw_text(40, 24, settings_text(gs, SettingsText::kControlsHeading), light_cyan(), gs.assets.font[8], black());
  constexpr int kNameX = 40, kKeysX = 230, kPadX = 480, kTop = 100, kStep = 28;
  font_draw_text(kKeysX, 70, settings_text(gs, SettingsText::kControlsKeys), yellow(), font);
  font_draw_text(kPadX, 70, settings_text(gs, SettingsText::kControlsPad), yellow(), font);
  const InputState &in = gs.input;
  // Indexed by button. Directions and the last button hold -1 and get no pad number.
  const int32_t pad_bits[kKeyButtonCount] = {-1,          -1,          -1,          -1,           in.btn_shot,
                                             in.btn_bomb, in.btn_slow, in.btn_skip, in.btn_pause, -1};
  for (int b = 0; b < kKeyButtonCount; ++b) {
    const int y = kTop + kStep * b;
    char keys[64];
    font_draw_text(kNameX, y, settings_text(gs, settings_text_after(SettingsText::kButtonUp, b)), white(), font);
    font_draw_text(kKeysX, y, keys_text(gs, b, keys), white(), font);
    char pads[64];
    // Directions show a fixed text. Other buttons show their pad names on a named pad, else the
    // number of their pad bit.
    if (b <= kKeyRight) {
      font_draw_text(kPadX, y, settings_text(gs, SettingsText::kControlsDirections), grey(), font);
    } else if (pad_names_text(gs, b, pads)) {
      font_draw_text(kPadX, y, pads, white(), font);
    } else if (pad_bits[b] >= 0) {
      font_draw_format(kPadX, y, white(), font, "%d", pad_button_number(pad_bits[b]));
    }
  }
  font_draw_text(kNameX, 440, settings_text(gs, SettingsText::kControlsClose), grey(), font);
  char line[192];
  const char *next = with_button_names(gs, guide_text(gs, GuideText::kNextPage), line);
  // The next-page hint is right-aligned 40 pixels from the screen's right edge.
  font_draw_text(kScreenW - 40 - font_text_width(font, next), 440, next, yellow(), font);
}
