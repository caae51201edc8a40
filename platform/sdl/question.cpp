// The start-up question in a window of our own: the message boxes SDL draws
// itself on X11 use core fonts without Japanese, and swallow SIGTERM.
#include "platform/sdl/question.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/backend.h"
#include "platform/sdl/font_faces.h"

namespace sdlbk {
namespace {

// Layout in window pixels: two buttons side by side, the check row below them and the keys line
// near the bottom.
constexpr int kButtonW = 120, kButtonH = 36, kButtonY = 88, kButtonGap = 40;
constexpr int kCheckY = 142, kCheckH = 28, kCheckSide = 16;
constexpr int kTextY = 44;  // centre of the question's line
constexpr int kKeysLineY = 196;
constexpr int kTextSize = 18;
constexpr int kKeysTextSize = 14;

// Written only by the handler; any nonzero value ends the wait in ask.
volatile std::sig_atomic_t quit_signal = 0;

void on_quit_signal(int signal) { quit_signal = signal; }

// While the question waits, SIGINT and SIGTERM close it; once its window is
// gone the signal is raised again for whatever handled it before, by default
// the end of the process. A signal ignored before stays ignored.
class QuitSignals {
 public:
  // Clears any signal left from an earlier question, installs the handler for both signals, and
  // puts SIG_IGN back where it was set before.
  QuitSignals() {
    quit_signal = 0;
    for (int i = 0; i < 2; ++i) {
      before_[i] = std::signal(kSignals[i], on_quit_signal);
      if (before_[i] == SIG_IGN) std::signal(kSignals[i], SIG_IGN);
    }
  }
  // Each signal gets back the handler it had, unless installing ours failed. Only then is a caught
  // signal raised again.
  ~QuitSignals() {
    for (int i = 0; i < 2; ++i)
      if (before_[i] != SIG_ERR) std::signal(kSignals[i], before_[i]);
    if (quit_signal) std::raise(quit_signal);
  }
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

 private:
  static constexpr int kSignals[2] = {SIGINT, SIGTERM};
  void (*before_[2])(int);
};

// A deleter that calls the given SDL or TTF function, so each unique_ptr below frees its object
// with the matching call.
template <auto Free>
struct Freer {
  template <class T>
  void operator()(T* p) const {
    Free(p);
  }
};
using WindowPtr = std::unique_ptr<SDL_Window, Freer<SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, Freer<SDL_DestroyRenderer>>;
using TexturePtr = std::unique_ptr<SDL_Texture, Freer<SDL_DestroyTexture>>;
using FontPtr = std::unique_ptr<TTF_Font, Freer<TTF_CloseFont>>;

// Tries yes, no, then the check row, which counts only when the box is shown; -1 when the point is
// on none.
int button_at(const QuestionState& q, int x, int y) {
  const SDL_Point p{x, y};
  for (int b : {kButtonYes, kButtonNo, kButtonRemember}) {
    const SDL_Rect r = question_button_rect(b);
    if ((b != kButtonRemember || q.has_remember) && SDL_PointInRect(&p, &r)) return b;
  }
  return -1;
}

// Moving to the box keeps last_button, so up can return to the answer it came from.
void focus(QuestionState& q, int target) {
  q.focus = target;
  if (target != kButtonRemember) q.last_button = target;
}

// An answer button sets answer, which ends the loop in ask; the box only toggles.
void press(QuestionState& q, int target) {
  if (target == kButtonRemember) {
    q.remember = !q.remember;
  } else {
    q.answer = target;
  }
}

int other_button(int button) { return button == kButtonYes ? kButtonNo : kButtonYes; }

// Codes of 0 or less never match, so the -1 slots meaning no key never do.
bool one_of(int code, const int (&keys)[2]) { return code > 0 && (code == keys[0] || code == keys[1]); }

void on_key(QuestionState& q, SDL_Scancode key) {
  const int code = key_code_for(key);
  if (one_of(code, q.decide_keys)) return press(q, q.focus);
  if (one_of(code, q.back_keys)) {
    q.answer = kButtonNo;
    return;
  }
  switch (key) {
    case SDL_SCANCODE_LEFT:
      focus(q, kButtonYes);
      break;
    case SDL_SCANCODE_RIGHT:
      focus(q, kButtonNo);
      break;
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_DOWN:
      if (!q.has_remember) {
        focus(q, other_button(q.focus));
      } else {
        // With the box, down goes to it and up goes back to the last answer button.
        focus(q, key == SDL_SCANCODE_DOWN ? kButtonRemember : q.last_button);
      }
      break;
    case SDL_SCANCODE_TAB:
      // With the box Tab goes yes, no, box, yes; without it, yes and no alternate.
      if (q.focus == kButtonRemember) {
        focus(q, kButtonYes);
      } else if (q.focus == kButtonNo && q.has_remember) {
        focus(q, kButtonRemember);
      } else {
        focus(q, other_button(q.focus));
      }
      break;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_SPACE:
      press(q, q.focus);
      break;
    case SDL_SCANCODE_ESCAPE:
      q.answer = kButtonNo;
      break;
    default:
      break;
  }
}

// The drivers that show nothing to a player, who could then never answer.
bool has_screen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

// An empty file name means no face matched; null is returned.
FontPtr open_japanese_font(int size) {
  const FaceSource src = resolve_face("sans-serif:lang=ja");
  if (src.file.empty()) return nullptr;
  return FontPtr(TTF_OpenFontIndex(src.file.c_str(), size, src.index));
}

// White text, tinted when drawn.
TexturePtr text_texture(SDL_Renderer* r, TTF_Font* font, const char* utf8) {
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8, SDL_Color{255, 255, 255, 255});
  if (!s) return nullptr;
  TexturePtr t(SDL_CreateTextureFromSurface(r, s));
  SDL_FreeSurface(s);
  return t;
}

// The colour mod stays on the texture, so every call sets its own tint.
void draw_centred(SDL_Renderer* r, SDL_Texture* t, int cx, int cy, SDL_Color tint) {
  int w = 0, h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
  const SDL_Rect at{cx - w / 2, cy - h / 2, w, h};
  SDL_RenderCopy(r, t, nullptr, &at);
}

// labels is indexed by button value: kButtonNo 0, kButtonYes 1.
struct Texts {
  TexturePtr question;
  TexturePtr labels[2];
  TexturePtr remember;   // null without the check box
  TexturePtr keys_line;  // null without the line
};

// The check box and its label, gold while it has the focus.
void draw_check_box(SDL_Renderer* r, const Texts& texts, const QuestionState& q) {
  const SDL_Rect row = question_button_rect(kButtonRemember);
  const bool focused = q.focus == kButtonRemember;
  // The box sits 6 px into the row, centred vertically; the tick is filled 4 px inside it with the
  // same colour.
  const SDL_Rect box{row.x + 6, row.y + (row.h - kCheckSide) / 2, kCheckSide, kCheckSide};
  SDL_SetRenderDrawColor(r, focused ? 255 : 200, focused ? 220 : 200, focused ? 120 : 210, 255);
  SDL_RenderDrawRect(r, &box);
  if (q.remember) {
    const SDL_Rect tick{box.x + 4, box.y + 4, box.w - 8, box.h - 8};
    SDL_RenderFillRect(r, &tick);
  }
  int w = 0, h = 0;
  SDL_QueryTexture(texts.remember.get(), nullptr, nullptr, &w, &h);
  // Centred at half its width past a 10 px gap, so the label's left edge is 10 px right of the
  // box.
  draw_centred(r, texts.remember.get(), box.x + box.w + 10 + w / 2, row.y + row.h / 2,
               focused ? SDL_Color{255, 220, 120, 255} : SDL_Color{230, 230, 230, 255});
}

// The focused button is gold with dark letters, the other one dim.
void draw(SDL_Renderer* r, const Texts& texts, const QuestionState& q) {
  // The whole window is redrawn on each pass of the loop in ask.
  SDL_SetRenderDrawColor(r, 30, 24, 44, 255);
  SDL_RenderClear(r);
  draw_centred(r, texts.question.get(), kQuestionW / 2, kTextY, SDL_Color{255, 255, 255, 255});
  for (int b : {kButtonYes, kButtonNo}) {
    const SDL_Rect box = question_button_rect(b);
    const bool focused = q.focus == b;
    SDL_SetRenderDrawColor(r, focused ? 214 : 60, focused ? 168 : 52, focused ? 72 : 76, 255);
    SDL_RenderFillRect(r, &box);
    SDL_SetRenderDrawColor(r, focused ? 255 : 140, focused ? 236 : 130, focused ? 170 : 160, 255);
    SDL_RenderDrawRect(r, &box);
    draw_centred(r, texts.labels[b].get(), box.x + box.w / 2, box.y + box.h / 2,
                 focused ? SDL_Color{40, 16, 16, 255} : SDL_Color{230, 230, 230, 255});
  }
  if (texts.remember) draw_check_box(r, texts, q);
  if (texts.keys_line)
    draw_centred(r, texts.keys_line.get(), kQuestionW / 2, kKeysLineY, SDL_Color{190, 190, 200, 255});
  SDL_RenderPresent(r);
}

// Returns 1 yes, 0 no, or -1 when a font, the window, the renderer or a text fails, when the
// window is closed, or on a signal.
int ask(const QuestionTexts& words, int* remember) {
  const FontPtr font = open_japanese_font(kTextSize), small_font = open_japanese_font(kKeysTextSize);
  if (!font || !small_font) {
    sys_log_error("no Japanese font for the start-up question");
    return -1;
  }
  const WindowPtr window(
      SDL_CreateWindow(words.caption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kQuestionW, kQuestionH, 0));
  if (!window) return -1;
  RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, 0));
  // Falls back to the software renderer when no other can be made.
  if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) return -1;
  Texts texts;
  texts.question = text_texture(renderer.get(), font.get(), words.question);
  texts.labels[kButtonYes] = text_texture(renderer.get(), font.get(), words.yes);
  texts.labels[kButtonNo] = text_texture(renderer.get(), font.get(), words.no);
  if (words.remember) texts.remember = text_texture(renderer.get(), font.get(), words.remember);
  if (words.keys_line) texts.keys_line = text_texture(renderer.get(), small_font.get(), words.keys_line);
  // The keys line is optional and is left out if it fails; a requested box that fails stops the
  // question instead of vanishing.
  if (!texts.question || !texts.labels[kButtonYes] || !texts.labels[kButtonNo]) return -1;
  if (words.remember && !texts.remember) return -1;
  SDL_RaiseWindow(window.get());
  QuestionState q;
  q.has_remember = texts.remember != nullptr;
  std::copy(std::begin(words.decide_keys), std::end(words.decide_keys), q.decide_keys);
  std::copy(std::begin(words.back_keys), std::end(words.back_keys), q.back_keys);
  // Draws before each wait, so each handled event is shown on the next pass.
  while (q.answer == -2 && !quit_signal) {
    draw(renderer.get(), texts, q);
    SDL_Event e;
    // The timeout lets a signal be seen while nothing else happens.
    if (SDL_WaitEventTimeout(&e, 100)) question_event(q, e);
  }
  // The tick counts only with an answer; a closed window reports 0.
  if (remember) *remember = q.answer >= 0 && q.remember ? 1 : 0;
  return quit_signal ? -1 : q.answer;
}

}  // namespace

// With a width of 420: left is (420 − 240 − 40) / 2 = 70; yes is at x 70 and no at x 230, both 120
// × 36 at y 88; the check row is 280 × 28 at x 70, y 142.
SDL_Rect question_button_rect(int button) {
  const int left = (kQuestionW - 2 * kButtonW - kButtonGap) / 2;
  if (button == kButtonRemember) return SDL_Rect{left, kCheckY, 2 * kButtonW + kButtonGap, kCheckH};
  const int x = button == kButtonYes ? left : left + kButtonW + kButtonGap;
  return SDL_Rect{x, kButtonY, kButtonW, kButtonH};
}

// Closing the window or quitting sets -1; moving the pointer over a button focuses it; releasing
// the left button over one presses it.
void question_event(QuestionState& q, const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      q.answer = -1;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) q.answer = -1;
      break;
    case SDL_KEYDOWN:
      on_key(q, e.key.keysym.scancode);
      break;
    case SDL_MOUSEMOTION:
      if (const int b = button_at(q, e.motion.x, e.motion.y); b >= 0) focus(q, b);
      break;
    case SDL_MOUSEBUTTONUP:
      if (const int b = button_at(q, e.button.x, e.button.y); b >= 0 && e.button.button == SDL_BUTTON_LEFT) press(q, b);
      break;
    default:
      break;
  }
}

}  // namespace sdlbk

using namespace sdlbk;

// -1 with *remember 0 when video or fonts cannot start, when the driver shows nothing, or when ask
// fails. signals is destroyed last, so any caught signal is raised after the window and SDL are
// gone.
int sys_ask_yes_no(const QuestionTexts& texts, int* remember) {
  // Installed before SDL starts, which then leaves these signals alone.
  const QuitSignals signals;
  int answer = -1;
  if (remember) *remember = 0;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    if (has_screen() && TTF_Init() == 0) {
      // A missing word shows as nothing rather than stopping the question.
      auto word = [](const char* w) { return w ? w : ""; };
      // The copy keeps the keys and the optional remember and keys_line texts, which stay null
      // when absent.
      QuestionTexts words = texts;
      words.caption = word(texts.caption);
      words.question = word(texts.question);
      words.yes = word(texts.yes);
      words.no = word(texts.no);
      answer = ask(words, remember);
      TTF_Quit();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  return answer;
}
