// Key codes are the PC scan codes the game expects; pads that are absent
// read as nothing pressed; how keys, pointer and closing answer the start-up
// question.
#include <vector>

#include "fixtures.h"
#include "platform/key_codes.h"
#include "platform/platform.h"
#include "platform/sdl/backend.h"
#include "platform/sdl/question.h"

namespace {

// The game codes follow the PC scan-code layout: the digit row 1 to 0 runs 2 to 11, Q to P runs 16
// to 25 and A to L runs 30 to 38. Keys such as right Ctrl, Home and the arrows sit above 127, and
// an SDL scancode with no code maps to 0.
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
  // Each failing row is tagged with the SDL name of its scancode, so a mismatch can be traced to
  // its table row.
  for (const KeyCase& c : cases)
    EXPECT_EQ(sdlbk::key_code_for(c.sdl), c.code) << SDL_GetScancodeName(c.sdl);
}

// Input adds nothing to fixtures::Backend; its tests use the backend that fixture sets up.
class Input : public fixtures::Backend {};

TEST_F(Input, NothingHeldAndNoPadReadsAsZero) {
  uint8_t keys[256];
  // The 9s show that inp_key_states writes every one of the 256 entries and leaves no stale bytes
  // behind.
  std::fill_n(keys, 256, 9);
  sys_pump();
  inp_key_states(keys);
  for (int k = 0; k < 256; ++k) EXPECT_EQ(keys[k], 0) << k;
  // A dead zone set on an absent pad must not make it read as pressed; pad 2 is read with no dead
  // zone set.
  inp_pad_dead_zone(1, 0.3);
  EXPECT_EQ(inp_pad_state(1), 0u);
  EXPECT_EQ(inp_pad_state(2), 0u);
}

// Zero-initialising leaves repeat at 0, so the event counts as a real press and not an
// auto-repeat.
SDL_Event key_down(SDL_Scancode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = key;
  return e;
}

// Built from key_down, so the release differs from the press only in its type.
SDL_Event key_up(SDL_Scancode key) {
  SDL_Event e = key_down(key);
  e.type = SDL_KEYUP;
  return e;
}

// A tap pressed and released between two frames reads as held on the next
// read only; auto-repeat and keys without a code add nothing.
TEST_F(Input, TapBetweenTwoReadsIsHeldForOneRead) {
  uint8_t keys[256];
  // The press and release of Z are both queued before a single pump, so kZ can read 1 only if the
  // tap is latched. The UNKNOWN press has code 0 and must leave entry 0 at 0.
  for (SDL_Event e : {key_down(SDL_SCANCODE_Z), key_up(SDL_SCANCODE_Z), key_down(SDL_SCANCODE_UNKNOWN)})
    SDL_PushEvent(&e);
  SDL_Event repeat = key_down(SDL_SCANCODE_X);
  // A nonzero repeat marks an auto-repeat, so X must stay at 0.
  repeat.key.repeat = 1;
  SDL_PushEvent(&repeat);
  sys_pump();
  inp_key_states(keys);
  for (int k = 0; k < 256; ++k) EXPECT_EQ(keys[k], k == key::kZ ? 1 : 0) << k;
  // A second pump with no events finds the tap already spent, so kZ falls back to 0.
  sys_pump();
  inp_key_states(keys);
  EXPECT_EQ(keys[key::kZ], 0);
}

// Aims at the centre of the button's rectangle: a rect at x 10 with w 80 gives x 50. Motion fills
// e.motion, and every other type fills e.button with the left button.
SDL_Event pointer(Uint32 type, int button) {
  const SDL_Rect r = sdlbk::question_button_rect(button);
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = r.x + r.w / 2;
    e.motion.y = r.y + r.h / 2;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = r.x + r.w / 2;
    e.button.y = r.y + r.h / 2;
  }
  return e;
}

// Two pixels in from the box's left edge and two up from its bottom (kQuestionH), a spot the cases
// expect to lie on no button.
SDL_Event click_beside_buttons() {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 2;
  e.button.y = sdlbk::kQuestionH - 2;
  return e;
}

SDL_Event window_closed() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  return e;
}

// Answers are 1 for yes and 0 for no, -1 when the window is closed, and -2 while no answer has
// been given.
TEST(QuestionBox, KeysPointerAndClosingAnswerIt) {
  using sdlbk::kButtonNo;
  using sdlbk::kButtonYes;
  const struct {
    const char* what;
    std::vector<SDL_Event> events;
    int answer;
  } cases[] = {
      {"Z answers はい, which has the focus at first", {key_down(SDL_SCANCODE_Z)}, 1},
      {"Enter after right answers いいえ",
       {key_down(SDL_SCANCODE_RIGHT), key_down(SDL_SCANCODE_RETURN)}, 0},
      {"right then left comes back to はい",
       {key_down(SDL_SCANCODE_RIGHT), key_down(SDL_SCANCODE_LEFT), key_down(SDL_SCANCODE_Z)}, 1},
      {"down moves the focus, up moves it back",
       {key_down(SDL_SCANCODE_DOWN), key_down(SDL_SCANCODE_UP), key_down(SDL_SCANCODE_SPACE)}, 1},
      {"X answers いいえ", {key_down(SDL_SCANCODE_X)}, 0},
      {"Escape answers いいえ", {key_down(SDL_SCANCODE_ESCAPE)}, 0},
      {"a click on いいえ", {pointer(SDL_MOUSEBUTTONUP, kButtonNo)}, 0},
      {"a click on はい after pointing at いいえ",
       {pointer(SDL_MOUSEMOTION, kButtonNo), pointer(SDL_MOUSEBUTTONUP, kButtonYes)}, 1},
      {"pointing moves the focus that Enter presses",
       {pointer(SDL_MOUSEMOTION, kButtonNo), key_down(SDL_SCANCODE_KP_ENTER)}, 0},
      {"a click beside the buttons answers nothing", {click_beside_buttons()}, -2},
      {"other keys answer nothing", {key_down(SDL_SCANCODE_A), key_down(SDL_SCANCODE_LSHIFT)}, -2},
      {"closing the window leaves it unanswered", {window_closed()}, -1},
  };
  for (const auto& c : cases) {
    sdlbk::QuestionState q;
    // Events go straight to question_event in order, with no SDL queue, so each case starts from a
    // fresh QuestionState.
    for (const SDL_Event& e : c.events) sdlbk::question_event(q, e);
    EXPECT_EQ(q.answer, c.answer) << c.what;
  }
}

// Shot moved to A and bomb to Z: the player's keys answer, Z no longer
// decides, and Enter and Escape still do as ever.
TEST(QuestionBox, ThePlayersShotAndBombKeysAnswerIt) {
  const struct {
    const char* what;
    std::vector<SDL_Event> events;
    int answer;
  } cases[] = {
      {"A, the shot key, presses はい", {key_down(SDL_SCANCODE_A)}, 1},
      {"A presses the focused いいえ", {key_down(SDL_SCANCODE_RIGHT), key_down(SDL_SCANCODE_A)}, 0},
      {"Z, the bomb key, answers いいえ", {key_down(SDL_SCANCODE_Z)}, 0},
      {"X is no key of the layout", {key_down(SDL_SCANCODE_X)}, -2},
      {"Enter presses the focus", {key_down(SDL_SCANCODE_RETURN)}, 1},
      {"Escape answers いいえ", {key_down(SDL_SCANCODE_ESCAPE)}, 0},
  };
  for (const auto& c : cases) {
    sdlbk::QuestionState q;
    // Slot 0 of decide_keys and back_keys is set to the game codes for A and Z. The cases show
    // these replace the default Z and X rather than adding to them.
    q.decide_keys[0] = sdlbk::key_code_for(SDL_SCANCODE_A);
    q.back_keys[0] = sdlbk::key_code_for(SDL_SCANCODE_Z);
    for (const SDL_Event& e : c.events) sdlbk::question_event(q, e);
    EXPECT_EQ(q.answer, c.answer) << c.what;
  }
}

// With the check box: down reaches it, a press ticks it, up goes back to
// the answer that had the focus; the answer itself is still yes or no.
TEST(QuestionBox, TheRememberBoxIsTickedBesideTheAnswer) {
  using sdlbk::kButtonRemember;
  const struct {
    const char* what;
    std::vector<SDL_Event> events;
    int answer;
    bool remember;
  } cases[] = {
      {"down, tick, up, yes", {key_down(SDL_SCANCODE_DOWN), key_down(SDL_SCANCODE_Z), key_down(SDL_SCANCODE_UP),
                               key_down(SDL_SCANCODE_Z)}, 1, true},
      {"no, then down, tick twice, up, Enter",
       {key_down(SDL_SCANCODE_RIGHT), key_down(SDL_SCANCODE_DOWN), key_down(SDL_SCANCODE_SPACE),
        key_down(SDL_SCANCODE_SPACE), key_down(SDL_SCANCODE_UP), key_down(SDL_SCANCODE_RETURN)}, 0, false},
      {"a click on the box, then Escape", {pointer(SDL_MOUSEBUTTONUP, kButtonRemember), key_down(SDL_SCANCODE_ESCAPE)},
       0, true},
      {"Tab goes round yes, no, the box", {key_down(SDL_SCANCODE_TAB), key_down(SDL_SCANCODE_TAB),
                                           key_down(SDL_SCANCODE_Z), key_down(SDL_SCANCODE_TAB), key_down(SDL_SCANCODE_Z)},
       1, true},
  };
  // In the Tab case, two Tabs reach the box, Z ticks it, a third Tab goes round to yes, and Z
  // answers 1 with remember true.
  for (const auto& c : cases) {
    sdlbk::QuestionState q;
    // has_remember turns the box on, and the box is ticked through remember, apart from answer.
    q.has_remember = true;
    for (const SDL_Event& e : c.events) sdlbk::question_event(q, e);
    EXPECT_EQ(q.answer, c.answer) << c.what;
    EXPECT_EQ(q.remember, c.remember) << c.what;
  }
  // Without has_remember, a click where the box would be must leave remember false.
  sdlbk::QuestionState without;
  sdlbk::question_event(without, pointer(SDL_MOUSEBUTTONUP, kButtonRemember));
  EXPECT_FALSE(without.remember) << "no box, nothing to click";
}

TEST(QuestionBox, WithoutADisplayTheAnswerIsMinusOne) {
  const char* display = getenv("DISPLAY");
  // DISPLAY is copied now because unsetenv may invalidate the pointer that getenv returned.
  const std::string saved = display ? display : "";
  // With both the X11 and Wayland variables gone, no window can open, and the call must answer -1,
  // the same as a closed window.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  EXPECT_EQ(sys_ask_yes_no({"スクリーン設定", "フルスクリーンモードで起動しますか？", "はい", "いいえ"}), -1);
  // DISPLAY is put back only if it was set before the test.
  if (display) setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace
