// The yes/no question asked before the game's window opens, in a small
// window of its own drawn with a face that has Japanese: the question over
// two buttons, yes and no in the game's language, and, when asked for, a
// check box below them that keeps the answer for the starts to come.
#pragma once

#include <SDL.h>

#include "platform/key_codes.h"

namespace sdlbk {

constexpr int kQuestionW = 420;
constexpr int kQuestionH = 214;

enum QuestionButton : int { kButtonNo = 0, kButtonYes = 1, kButtonRemember = 2 };

struct QuestionState {
  bool has_remember = false;     // the check box is shown
  int focus = kButtonYes;        // what Z or Enter presses
  int last_button = kButtonYes;  // the answer button up goes back to from the box
  bool remember = false;         // the box is ticked
  int answer = -2;               // 1 yes, 0 no, -1 closed unanswered; -2 while still open
  // The player's keys, as game key codes (-1 for none): decide presses the
  // focused button, back answers no.
  int decide_keys[2] = {key::kZ, -1};
  int back_keys[2] = {key::kX, -1};
};

// The box of a button, the check box's with its label.
SDL_Rect question_button_rect(int button);

// One event: left and right move the focus between the answers, down moves
// it to the check box and up back, Tab goes round all, and a pointer over one
// takes it; a decide key, Enter, Space or a click answer with a button or
// tick the box; a back key and Escape answer no; closing the window leaves
// the question unanswered. The player's keys come before the moves, so an
// arrow that decides, decides.
// Without the box, up and down move between the answers as left and right do.
void question_event(QuestionState& q, const SDL_Event& e);

}  // namespace sdlbk
