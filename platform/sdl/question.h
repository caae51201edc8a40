// The yes/no question asked before the game's window opens, in a small
// window of its own drawn with a Japanese face: the question over two
// buttons, はい and いいえ.
#pragma once

#include <SDL.h>

namespace sdlbk {

constexpr int kQuestionW = 420;
constexpr int kQuestionH = 150;

enum QuestionButton : int { kButtonNo = 0, kButtonYes = 1 };

struct QuestionState {
  int focus = kButtonYes;  // the button Z or Enter presses
  int answer = -2;         // 1 yes, 0 no, -1 closed unanswered; -2 while still open
};

SDL_Rect question_button_rect(int button);

// One event: left, right, up, down and Tab move the focus and a pointer over
// a button takes it; Z, Enter, Space or a click answer with that button; X
// and Escape answer いいえ; closing the window leaves the question unanswered.
void question_event(QuestionState& q, const SDL_Event& e);

}  // namespace sdlbk
