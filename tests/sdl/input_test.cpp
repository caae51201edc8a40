// Key codes are the PC scan codes the game expects; pads that are absent
// read as nothing pressed.
#include "fixtures.h"
#include "platform/key_codes.h"
#include "platform/platform.h"
#include "platform/sdl/backend.h"

namespace {

TEST(KeyCodes, SdlScancodesMapToPcScanCodes) {
  struct KeyCase {
    SDL_Scancode sdl;
    int code;
  };
  const KeyCase cases[] = {
      {SDL_SCANCODE_ESCAPE, key::kEscape},
      {SDL_SCANCODE_1, 2},
      {SDL_SCANCODE_0, 11},
      {SDL_SCANCODE_Q, 16},
      {SDL_SCANCODE_P, 25},
      {SDL_SCANCODE_RETURN, key::kReturn},
      {SDL_SCANCODE_LCTRL, key::kLeftCtrl},
      {SDL_SCANCODE_A, 30},
      {SDL_SCANCODE_L, 38},
      {SDL_SCANCODE_LSHIFT, key::kLeftShift},
      {SDL_SCANCODE_Z, key::kZ},
      {SDL_SCANCODE_X, key::kX},
      {SDL_SCANCODE_C, key::kC},
      {SDL_SCANCODE_M, 50},
      {SDL_SCANCODE_RSHIFT, 54},
      {SDL_SCANCODE_SPACE, key::kSpace},
      {SDL_SCANCODE_F1, 59},
      {SDL_SCANCODE_F10, 68},
      {SDL_SCANCODE_UP, key::kUp},
      {SDL_SCANCODE_LEFT, key::kLeft},
      {SDL_SCANCODE_RIGHT, key::kRight},
      {SDL_SCANCODE_DOWN, key::kDown},
      {SDL_SCANCODE_RCTRL, 157},
      {SDL_SCANCODE_HOME, 199},
      {SDL_SCANCODE_PAGEUP, 201},
      {SDL_SCANCODE_END, 207},
      {SDL_SCANCODE_PAGEDOWN, 209},
      {SDL_SCANCODE_INSERT, 210},
      {SDL_SCANCODE_DELETE, 211},
      {SDL_SCANCODE_UNKNOWN, 0},
  };
  for (const KeyCase& c : cases)
    EXPECT_EQ(sdlbk::key_code_for(c.sdl), c.code) << SDL_GetScancodeName(c.sdl);
}

class Input : public fixtures::Backend {};

TEST_F(Input, NothingHeldAndNoPadReadsAsZero) {
  uint8_t keys[256];
  std::fill_n(keys, 256, 9);
  sys_pump();
  inp_key_states(keys);
  for (int k = 0; k < 256; ++k) EXPECT_EQ(keys[k], 0) << k;
  inp_pad_dead_zone(1, 0.3);
  EXPECT_EQ(inp_pad_state(1), 0u);
  EXPECT_EQ(inp_pad_state(2), 0u);
}

TEST(QuestionBox, WithoutADisplayTheAnswerIsMinusOne) {
  const char* display = getenv("DISPLAY");
  const std::string saved = display ? display : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  EXPECT_EQ(sys_ask_yes_no("スクリーン設定", "フルスクリーンモードで起動しますか？"), -1);
  if (display) setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace
