// The game's written texts: that every name, comment, conversation line and
// balloon line the screens ask for exists, is valid UTF-8, fits where it is
// drawn, and follows the shape the story and the card lists need.

#include "app/game_texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Widths in half-width columns (a full-width character takes two).
constexpr int name_columns = 42;     // the lists' question-mark row is 21 full-width characters
constexpr int comment_columns = 72;  // from x 50 to the screen's edge in the 15-pixel font
constexpr int dialogue_columns = 36; // the speech plate holds about 18 characters
constexpr int words_columns = 28;    // the balloon is drawn at 0.4 scale

// Display width of a UTF-8 text: ASCII and half-width katakana take one
// column, everything else two. -1 when the text is not valid UTF-8.
int display_columns(const char* text) {
  int columns = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p != 0) {
    const int length = *p < 0x80 ? 1 : (*p >> 5) == 0x6 ? 2 : (*p >> 4) == 0xe ? 3 : (*p >> 3) == 0x1e ? 4 : 0;
    if (length == 0) return -1;
    char32_t code = length == 1 ? *p : *p & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
      if ((p[i] & 0xc0) != 0x80) return -1;
      code = (code << 6) | (p[i] & 0x3f);
    }
    p += length;
    columns += (code < 0x80 || (code >= 0xff61 && code <= 0xff9f)) ? 1 : 2;
  }
  return columns;
}

// A text that is really there (not the question marks), valid and narrow enough.
testing::AssertionResult shown_text(const char* text, int max_columns) {
  if (text == nullptr) return testing::AssertionFailure() << "nullptr";
  if (std::strcmp(text, missing_text) == 0) return testing::AssertionFailure() << "missing";
  const int columns = display_columns(text);
  if (columns <= 0) return testing::AssertionFailure() << "empty or not UTF-8: \"" << text << '"';
  if (columns > max_columns) {
    return testing::AssertionFailure() << '"' << text << "\" is " << columns << " columns wide, over " << max_columns;
  }
  return testing::AssertionSuccess();
}

int last_card(int row) { return row == 5 ? 5 : 10; }

// --- spell card names --------------------------------------------------------

TEST(SpellNameText, EveryCardOfEveryRowHasANameThatFitsTheList) {
  for (int row = 1; row <= 5; ++row) {
    for (int card = 1; card <= last_card(row); ++card) {
      for (int character = 0; character < 2; ++character) {
        SCOPED_TRACE(testing::Message() << "row " << row << " card " << card << " character " << character);
        EXPECT_TRUE(shown_text(spell_card_name(row, card, character), name_columns));
      }
    }
  }
}

// Rows that declare one and the same name, per story card.
struct NameGroups {
  int card;
  std::vector<std::vector<int>> rows;
};

const NameGroups story_name_groups[] = {
    {1, {{1, 2, 3}, {4}}},     {2, {{1}, {2, 3}, {4}}}, {3, {{1, 2, 3, 4}}},
    {4, {{1, 2}, {3, 4}}},     {5, {{1, 2, 3}, {4}}},   {6, {{1, 2}, {3, 4}}},
    {7, {{1, 2}, {3, 4}}},     {8, {{1, 2, 3, 4}}},     {9, {{1, 2}, {3}, {4}}},
    {10, {{1}, {2}, {3}, {4}}},
};

TEST(SpellNameText, RowsShareNamesExactlyAsTheCardTableGroupsThem) {
  for (const NameGroups& card : story_name_groups) {
    for (int character = 0; character < 2; ++character) {
      SCOPED_TRACE(testing::Message() << "card " << card.card << " character " << character);
      std::set<std::string> group_names;
      for (const auto& rows : card.rows) {
        const std::string name = spell_card_name(rows.front(), card.card, character);
        for (int row : rows) EXPECT_EQ(spell_card_name(row, card.card, character), name) << "row " << row;
        group_names.insert(name);
      }
      EXPECT_EQ(group_names.size(), card.rows.size()) << "two row groups share a name";
    }
  }
}

TEST(SpellNameText, OnlyCardEightNamesDifferByCharacter) {
  for (int row = 1; row <= 5; ++row) {
    for (int card = 1; card <= last_card(row); ++card) {
      const bool own_trick = row <= 4 && card == 8;
      EXPECT_EQ(std::string(spell_card_name(row, card, 0)) != spell_card_name(row, card, 1), own_trick)
          << "row " << row << " card " << card;
    }
  }
}

TEST(SpellNameText, NoTwoCardsShareAName) {
  std::set<std::string> seen;
  std::set<std::string> names;
  int distinct_slots = 0;
  for (int row = 1; row <= 5; ++row) {
    for (int card = 1; card <= last_card(row); ++card) {
      for (int character = 0; character < 2; ++character) {
        const std::string slot_name = spell_card_name(row, card, character);
        // Count each card's own names once; a repeat within the card is a shared row.
        const std::string key = std::to_string(row == 5 ? 100 + card : card) + "/" + slot_name;
        if (seen.insert(key).second) {
          ++distinct_slots;
          names.insert(slot_name);
        }
      }
    }
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(distinct_slots));
  // 2+3+1+2+2+2+2+2 (A and B)+3+4 story names and 5 extras.
  EXPECT_EQ(distinct_slots, 28);
}

TEST(SpellNameText, ADeclaredNameIsTheListEntryOfTheAttacksCard) {
  struct AttackCard {
    int attack_no;
    int card;
  };
  const AttackCard story_cards[] = {{17, 1}, {15, 2}, {13, 3}, {11, 4}, {9, 5},
                                    {7, 6},  {5, 7},  {3, 8},  {2, 9},  {1, 10}};
  for (const AttackCard& entry : story_cards) {
    for (int difficulty = 1; difficulty <= 4; ++difficulty) {
      for (int character = 0; character < 2; ++character) {
        EXPECT_EQ(spell_name(entry.attack_no, difficulty, character), spell_card_name(difficulty, entry.card, character))
            << "attack " << entry.attack_no << " difficulty " << difficulty << " character " << character;
      }
    }
  }
  for (int extra = 1; extra <= 5; ++extra) {
    for (int character = 0; character < 2; ++character) {
      EXPECT_EQ(spell_name(18 + extra, 5, character), spell_card_name(5, extra, character)) << "extra " << extra;
    }
  }
}

TEST(SpellNameText, NonSpellAttacksAndUnknownPlacesGiveQuestionMarks) {
  struct Lookup {
    const char* what;
    const char* text;
  };
  const Lookup lookups[] = {
      {"non-spell attack 4", spell_name(4, 1, 0)},
      {"non-spell attack 18", spell_name(18, 2, 1)},
      {"attack 0", spell_name(0, 1, 0)},
      {"attack 24", spell_name(24, 5, 0)},
      {"story card on Brutal", spell_name(17, 5, 0)},
      {"difficulty 0", spell_name(1, 0, 0)},
      {"character 2", spell_name(3, 1, 2)},
      {"row 0", spell_card_name(0, 1, 0)},
      {"row 6", spell_card_name(6, 1, 0)},
      {"card 0", spell_card_name(1, 0, 0)},
      {"card 11", spell_card_name(1, 11, 0)},
      {"extra 6", spell_card_name(5, 6, 0)},
      {"character -1", spell_card_name(1, 1, -1)},
  };
  for (const Lookup& lookup : lookups) EXPECT_STREQ(lookup.text, missing_text) << lookup.what;
}

// --- card comments -----------------------------------------------------------

TEST(CardCommentText, EveryCardOfEveryRowHasOneOrTwoLinesThatFitTheScreen) {
  for (int row = 1; row <= 5; ++row) {
    for (int card = 1; card <= last_card(row); ++card) {
      for (int character = 0; character < 2; ++character) {
        SCOPED_TRACE(testing::Message() << "row " << row << " card " << card << " character " << character);
        const int lines = card_comment_line_count(row, card, character);
        ASSERT_TRUE(lines == 1 || lines == 2) << lines << " lines";
        EXPECT_TRUE(shown_text(card_comment(row, card, character, 0), comment_columns));
        if (lines == 2) {
          EXPECT_TRUE(shown_text(card_comment(row, card, character, 1), comment_columns));
        } else {
          EXPECT_STREQ(card_comment(row, card, character, 1), "");
        }
      }
    }
  }
}

TEST(CardCommentText, UnknownPlacesAndLinesGiveQuestionMarks) {
  EXPECT_STREQ(card_comment(1, 1, 0, 2), missing_text);
  EXPECT_STREQ(card_comment(1, 1, 0, -1), missing_text);
  EXPECT_STREQ(card_comment(0, 1, 0, 0), missing_text);
  EXPECT_STREQ(card_comment(5, 6, 1, 0), missing_text);
  EXPECT_STREQ(card_comment(2, 3, 2, 0), missing_text);
  EXPECT_EQ(card_comment_line_count(0, 1, 0), 0);
  EXPECT_EQ(card_comment_line_count(5, 6, 0), 0);
}

// --- dialogue ----------------------------------------------------------------

// The shape of each conversation: who speaks which line, and where the music
// and the boss's name card come in. Lines not listed are the player's.
struct ScriptShape {
  int dialogue_no;
  int character;
  int line_count;
  std::vector<int> opening_lines;
  std::vector<int> boss_lines;
  int music_line;  // -1: none
  int title_line;  // -1: none
  int last_player_portrait;
};

const ScriptShape script_shapes[] = {
    {0, 0, 25, {0, 1, 2}, {3, 5, 8, 12, 13, 14, 16, 17, 19, 21, 22}, 21, 4, 5},
    {0, 1, 37, {0, 1, 2, 3}, {4, 6, 7, 8, 14, 17, 18, 20, 21, 22, 24, 26, 27, 28, 29, 30, 33, 34}, 33, 5, 4},
    {1, 0, 14, {}, {1, 2, 6, 8, 10, 13}, -1, 4, 5},
    {1, 1, 8, {}, {0, 2, 3, 7}, -1, -1, 4},
};

void PrintTo(const ScriptShape& shape, std::ostream* out) {
  *out << (shape.dialogue_no == 0 ? "before" : "after") << " the fight, character "
       << (shape.character == 0 ? 'A' : 'B');
}

const char* speaker_name(DialogueSpeaker speaker) {
  switch (speaker) {
    case DialogueSpeaker::opening: return "opening";
    case DialogueSpeaker::player: return "player";
    case DialogueSpeaker::boss: return "boss";
  }
  return "unknown";
}

bool listed(const std::vector<int>& lines, int line) {
  for (int listed_line : lines) {
    if (listed_line == line) return true;
  }
  return false;
}

class DialogueText : public testing::TestWithParam<ScriptShape> {};

TEST_P(DialogueText, LinesAndSpeakersFollowTheStory) {
  const ScriptShape& shape = GetParam();
  ASSERT_EQ(dialogue_line_count(shape.dialogue_no, shape.character), shape.line_count);
  for (int i = 0; i < shape.line_count; ++i) {
    const DialogueLine& line = dialogue_line(shape.dialogue_no, shape.character, i);
    const DialogueSpeaker expected = listed(shape.opening_lines, i) ? DialogueSpeaker::opening
                                     : listed(shape.boss_lines, i)  ? DialogueSpeaker::boss
                                                                    : DialogueSpeaker::player;
    EXPECT_STREQ(speaker_name(line.speaker), speaker_name(expected)) << "line " << i;
    EXPECT_EQ(line.starts_music, i == shape.music_line) << "line " << i;
    EXPECT_EQ(line.title_card_on_advance, i == shape.title_line) << "line " << i;
  }
}

TEST_P(DialogueText, EveryLineFitsThePlateInOneOrTwoLines) {
  const ScriptShape& shape = GetParam();
  for (int i = 0; i < shape.line_count; ++i) {
    SCOPED_TRACE(testing::Message() << "line " << i);
    const DialogueLine& line = dialogue_line(shape.dialogue_no, shape.character, i);
    ASSERT_TRUE(line.text_line_count == 1 || line.text_line_count == 2);
    EXPECT_TRUE(shown_text(line.text[0], dialogue_columns));
    if (line.text_line_count == 2) {
      EXPECT_TRUE(shown_text(line.text[1], dialogue_columns));
    } else {
      EXPECT_STREQ(line.text[1], "");
    }
  }
}

TEST_P(DialogueText, PortraitsStartSetAndStayWithinTheLoadedImages) {
  const ScriptShape& shape = GetParam();
  const DialogueLine& first = dialogue_line(shape.dialogue_no, shape.character, 0);
  EXPECT_GE(first.player_portrait, 0) << "the first line must choose the player's portrait";
  EXPECT_GE(first.boss_portrait, 0) << "the first line must choose the boss's portrait";
  for (int i = 0; i < shape.line_count; ++i) {
    const DialogueLine& line = dialogue_line(shape.dialogue_no, shape.character, i);
    EXPECT_TRUE(line.player_portrait >= -1 && line.player_portrait <= shape.last_player_portrait) << "line " << i;
    EXPECT_TRUE(line.boss_portrait >= -1 && line.boss_portrait <= 7) << "line " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, DialogueText, testing::ValuesIn(script_shapes),
                         [](const testing::TestParamInfo<ScriptShape>& info) {
                           return std::string(info.param.dialogue_no == 0 ? "Before" : "After") +
                                  (info.param.character == 0 ? "A" : "B");
                         });

TEST(MissingDialogueText, UnknownConversationsAndLinesGiveAQuestionMarkLine) {
  EXPECT_EQ(dialogue_line_count(2, 0), 0);
  EXPECT_EQ(dialogue_line_count(0, 2), 0);
  EXPECT_EQ(dialogue_line_count(-1, 0), 0);
  const int outside[][3] = {{0, 0, 25}, {0, 0, -1}, {1, 1, 8}, {2, 0, 0}, {0, -1, 0}};
  for (const auto& place : outside) {
    const DialogueLine& line = dialogue_line(place[0], place[1], place[2]);
    SCOPED_TRACE(testing::Message() << place[0] << "/" << place[1] << "/" << place[2]);
    EXPECT_STREQ(line.text[0], missing_text);
    EXPECT_STREQ(line.text[1], "");
    EXPECT_EQ(line.text_line_count, 1);
    EXPECT_EQ(line.player_portrait, -1);
    EXPECT_EQ(line.boss_portrait, -1);
    EXPECT_FALSE(line.starts_music);
    EXPECT_FALSE(line.title_card_on_advance);
  }
}

// --- boss words --------------------------------------------------------------

TEST(BossWordsText, BothBalloonLinesExistFitAndDiffer) {
  EXPECT_TRUE(shown_text(boss_words(1), words_columns));
  EXPECT_TRUE(shown_text(boss_words(2), words_columns));
  EXPECT_STRNE(boss_words(1), boss_words(2));
}

TEST(BossWordsText, OtherLinesGiveQuestionMarks) {
  for (int words_line : {-1, 0, 3}) EXPECT_STREQ(boss_words(words_line), missing_text) << words_line;
}

}  // namespace
