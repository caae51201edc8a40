// Screen 8: spell practice. cursor is the row (difficulty 1..4, or 5 for
// the extra cards), side the character, list_cursor the card; the first
// decide moves the focus from row and character into the card list. Once a
// story run has reached an ordinary attack on a row's difficulty, the row's
// list goes on past its ten cards with the eight ordinary attacks (list_cursor
// 11..18, in the order a story run meets them), shown in the cards' place.
#include <algorithm>
#include <cstdio>

#include "app/game_state.h"
#include "app/game_texts.h"
#include "app/practice_texts.h"
#include "app/ui_texts.h"
#include "frontend/controls_page.h"
#include "frontend/key_names.h"
#include "frontend/menu_draw.h"
#include "frontend/menu_input.h"
#include "frontend/screens.h"
#include "platform/platform.h"
#include "save/reached_attacks.h"
#include "save/save_layout.h"

namespace {

constexpr int kExtraRow = 5;
constexpr int kStoryCards = 10, kOrdinaryAttacks = 8;

// The ordinary attacks after the cards: 18, 16, ..., 4.
bool ordinary_line(int row, int line) { return row != kExtraRow && line > kStoryCards; }
int ordinary_attack(int line) { return 18 - 2 * (line - kStoryCards - 1); }

bool any_ordinary_reached(const GameState& gs, int row) {
  for (int line = kStoryCards + 1; line <= kStoryCards + kOrdinaryAttacks; ++line)
    if (attack_reached(gs.reached, row, ordinary_attack(line))) return true;
  return false;
}

int cards_on_row(const GameState& gs, int row) {
  if (row == kExtraRow) return 5;
  return any_ordinary_reached(gs, row) ? kStoryCards + kOrdinaryAttacks : kStoryCards;
}

// The story cards follow the order of the records list; the extras are
// attacks 19..23.
int card_attack(int row, int card) {
  if (ordinary_line(row, card)) return ordinary_attack(card);
  return row == kExtraRow ? 18 + card : attack_of_spell_number(card);
}

// What the list shows of one card for the character on `side`.
struct CardView {
  int story_challenges;
  int practice_challenges;
  int practice_captures;
  bool available;  // may be started
  bool known;      // its name is shown
};

CardView view_card(const GameState& gs, int row, int card, int side) {
  if (ordinary_line(row, card)) {
    // An ordinary attack keeps no history.
    CardView v{};
    v.available = v.known = attack_reached(gs.reached, row, ordinary_attack(card));
    return v;
  }
  const HistoryCells cells = history_cells(card_attack(row, card), row, side - 1);
  const SaveState& s = gs.save;
  CardView v{};
  v.practice_challenges = s.practice_history[cells.challenge];
  v.practice_captures = s.practice_history[cells.capture];
  if (row == kExtraRow) {
    v.available = s.practice_unlock[card] > 0;
    v.known = s.practice_unlock[card] == 1;
  } else {
    // A card met once in a story run on this row with this character.
    v.story_challenges = s.spell_history[cells.challenge];
    v.available = v.known = v.story_challenges > 0;
  }
  return v;
}

// The card under the cursor, its difficulty and character, when it may be
// started: shot starts it as practice always began, slow opens its set-up page.
bool choose_card(GameState& gs) {
  MenuState& m = gs.menu;
  // A card not yet met cannot start: the cancel sound says so.
  if (!view_card(gs, m.cursor, m.list_cursor, m.side).available) {
    play_menu_sound(gs, se_cancel);
    return false;
  }
  play_menu_sound(gs, se_decide);
  gs.difficulty = m.cursor;
  choose_player_character(gs, m.side - 1);
  gs.practice_attack = card_attack(m.cursor, m.list_cursor);
  return true;
}

void start_card(GameState& gs) {
  if (!choose_card(gs)) return;
  gs.practice_mode = 1;
  gs.practice_setup = PracticeSetup{};
  gs.menu.menu_screen = kMenuStarting;
}

void draw_list_hint(const GameState& gs) {
  const auto key = [&](int button) { return player_button_name(gs, button); };
  char hint[160];
  std::snprintf(hint, sizeof hint, practice_text(gs, PracticeText::kListHint), key(kKeyShot), key(kKeySlow),
                key(kKeyBomb));
  font_draw_text(40, 455, hint, white(), gs.assets.font[19]);
}

// An ordinary attack's line, in the place of the card line `card` - 10.
void draw_ordinary_line(const GameState& gs, int row, int line) {
  const bool known = view_card(gs, row, line, gs.menu.side).known;
  const int font = gs.assets.font[10];
  const int y = 150 + 20 * (line - kStoryCards - 1);
  const uint32_t colour = known ? white() : grey();
  font_draw_format(50, y, colour, font, "%s%d", ui_text(gs, UiText::kOrdinaryNumber), ordinary_attack(line));
  if (known) {
    font_draw_format(115, y, colour, font, "%s%d", ui_text(gs, UiText::kOrdinaryName), line - kStoryCards);
  } else {
    font_draw_text(115, y, ui_text(gs, UiText::kHiddenCard), colour, font);
  }
}

void draw_card_line(const GameState& gs, int row, int card) {
  if (ordinary_line(row, card)) return draw_ordinary_line(gs, row, card);
  const CardView v = view_card(gs, row, card, gs.menu.side);
  const int font = gs.assets.font[10];
  const int y = 150 + 20 * (card - 1);
  const uint32_t colour = v.practice_captures > 0 ? light_cyan() : v.known ? white() : grey();
  font_draw_format(50, y, colour, font, "No.%d", card_list_number(card_attack(row, card), row));
  const char* name = ui_text(gs, UiText::kHiddenCard);
  if (v.known) {
    name = row == kExtraRow && v.practice_challenges == 0
               ? ui_text(gs, UiText::kChallengersWelcome)
               : spell_card_name(gs.player_options.language, row, card, gs.menu.side - 1);
  }
  font_draw_text(115, y, name, colour, font);
  font_draw_format(500, y, colour, font, "%d", v.practice_captures);
  font_draw_text(530, y, "/", colour, font);
  font_draw_format(545, y, colour, font, "%d", v.practice_challenges);
}

// The chosen card's comment, earned by capturing it in practice. On the
// extra row the warning holds the comment's lines, so an earned comment goes
// under it and an unearned one shows nothing.
void draw_card_comment(const GameState& gs) {
  const MenuState& m = gs.menu;
  const int font = gs.assets.font[10];
  const bool extra = m.cursor == kExtraRow;
  if (ordinary_line(m.cursor, m.list_cursor)) return;
  if (view_card(gs, m.cursor, m.list_cursor, m.side).practice_captures <= 0) {
    if (extra) return;
    font_draw_text(50, 380, ui_text(gs, UiText::kHiddenCard), white(), font);
    font_draw_text(50, 400, ui_text(gs, UiText::kHiddenCard), white(), font);
    return;
  }
  const int top = extra ? 420 : 380;
  const int lines = card_comment_line_count(gs.player_options.language, m.cursor, m.list_cursor, m.side - 1);
  for (int line = 0; line < lines && line < 2; ++line)
    font_draw_text(50, top + 20 * line,
                   card_comment(gs.player_options.language, m.cursor, m.list_cursor, m.side - 1, line), white(), font);
}

}  // namespace

void spell_practice_input(GameState& gs) {
  MenuState& m = gs.menu;
  advance_menu_locks(m);
  int32_t& focused = gs.practice_focus ? m.list_cursor : m.cursor;
  if (move_vertical(gs, focused, gs.practice_focus ? cards_on_row(gs, m.cursor) : 5)) return;
  if (!gs.practice_focus && toggle_horizontal(gs, m.side)) return;
  if (gs.practice_focus && !m.decide_lock && pressed(gs, gs.input.btn_slow)) {
    if (choose_card(gs)) open_practice_setup(gs);
    m.decide_lock = 1;
  } else if (decide_pressed(gs)) {
    // Both decides here set the move lock, not the decide lock, so a
    // cancel straight after one is still heard.
    if (gs.practice_focus) {
      start_card(gs);
    } else {
      play_menu_sound(gs, se_decide);
      gs.practice_focus = 1;
    }
    m.move_lock = 1;
  } else if (cancel_pressed(gs)) {
    accept_cancel(gs);
    if (gs.practice_focus) {
      gs.practice_focus = 0;
    } else {
      m.menu_screen = kMenuMain;
      m.cursor = 2;
      m.side = 1;
    }
    m.list_cursor = 1;
  }
}

void draw_spell_practice(const GameState& gs) {
  const MenuState& m = gs.menu;
  const int font = gs.assets.font[10];
  draw_screen_heading(gs, UiText::kHeadingPractice, UiText::kSubtitlePractice);
  draw_card_table_panel();
  draw_row_label(gs, m.cursor);
  draw_character_choice(gs, !gs.practice_focus);
  // The cards, or with the cursor past them the ordinary attacks.
  const bool ordinary = gs.practice_focus && ordinary_line(m.cursor, m.list_cursor);
  const int first = ordinary ? kStoryCards + 1 : 1;
  const int last = ordinary ? kStoryCards + kOrdinaryAttacks : std::min(cards_on_row(gs, m.cursor), kStoryCards);
  for (int card = first; card <= last; ++card) draw_card_line(gs, m.cursor, card);
  if (!ordinary && cards_on_row(gs, m.cursor) > kStoryCards)
    font_draw_text(50, 352, ui_text(gs, UiText::kOrdinaryBelow), white(), font);
  if (gs.practice_focus) {
    font_draw_text(30, 130 + 20 * (m.list_cursor - first + 1), "→", yellow(), font);
    draw_card_comment(gs);
    if (m.cursor == kExtraRow) {
      font_draw_text(50, 320, ui_text(gs, UiText::kUnlockHeading), white(), font);
      font_draw_text(50, 340, ui_text(gs, ui_text_at(UiText::kUnlock1, m.list_cursor - 1)), white(), font);
    }
  }
  if (m.cursor == kExtraRow) {
    font_draw_text(50, 380, ui_text(gs, UiText::kExtraWarning1), white(), font);
    font_draw_text(50, 400, ui_text(gs, UiText::kExtraWarning2), white(), font);
  }
  if (gs.practice_focus)
    draw_list_hint(gs);
  else
    draw_keys_line(gs, UiText::kMenuKeysHint, 400, 446);
}
