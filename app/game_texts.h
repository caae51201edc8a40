#pragma once

// The game's written texts: spell card names, practice commentary, the two
// story conversations and the boss's balloon words. They live in the data
// files under app/texts/ (formats described in each file's header) and are
// compiled into the program, then parsed once on first use.
//
// Every text is UTF-8 and stays valid for the life of the process. A text the
// data does not hold comes back as missing_text, never as nullptr, so the
// screens show question marks where something is missing.
//
// Each lookup takes the player's language (gs.player_options.language):
// kLanguageEnglish reads the English texts of app/texts/en/, any other value
// the Japanese ones. The build makes sure both hold the same entries.

#include <cstdint>

inline constexpr const char* missing_text = "？？？？";

// Name of a spell card as the practice and records lists number it: row 1..4
// is the story difficulty (Easy..Lunatic) with cards 1..10, row 5 the extra
// cards 1..5; character 0 = A (風森カザ), 1 = B (竜胆リン).
const char* spell_card_name(int32_t language, int row, int card, int character);

// Name a spell card declares when it starts: attack_no 1..23 on `difficulty`
// (1..4 for the story cards; the extra attacks 19..23 have one name whatever
// the difficulty). A non-spell attack has no name.
const char* spell_name(int32_t language, int attack_no, int difficulty, int character);

// Practice-screen commentary of a card (row, card and character as for
// spell_card_name): 1 or 2 lines, 0 when the card has none.
int card_comment_line_count(int32_t language, int row, int card, int character);
// Line 0 or 1 of that commentary; "" for line 1 of a one-line comment.
const char* card_comment(int32_t language, int row, int card, int character, int line);

enum class DialogueSpeaker {
  opening,  // the player alone, before the boss is on stage
  player,
  boss,
};

struct DialogueLine {
  DialogueSpeaker speaker;
  int player_portrait;        // index into img_player_portrait, -1 = keep the current one
  int boss_portrait;          // index into img_boss_portrait, -1 = keep the current one
  bool starts_music;          // the boss music starts when this line is shown
  bool title_card_on_advance; // moving on from this line shows the boss's name card
  int text_line_count;        // 1 or 2
  const char* text[2];        // text[1] is "" on a one-line entry
};

// Lines in the conversation `dialogue_no` (0 before the fight, 1 after it)
// of `character`; 0 for an unknown conversation.
int dialogue_line_count(int32_t language, int dialogue_no, int character);
// Line `line` (0-based) of that conversation. Out of range, a one-line entry
// of missing_text spoken as an opening line that keeps both portraits.
const DialogueLine& dialogue_line(int32_t language, int dialogue_no, int character, int line);

// What the boss's speech balloon says during the cushion towers: words_line 1
// (bring the cushions) or 2 (take them all away).
const char* boss_words(int32_t language, int words_line);
