// The game's written texts, in both languages: that every name, comment,
// conversation line and balloon line the screens ask for exists, is valid
// UTF-8, and follows the shape the story and the card lists need. Japanese
// texts are held to the columns of their boxes here; the English ones, drawn
// in a proportional font, are measured in pixels by tests/sdl.

#include "app/game_texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "save/player_options.h"

namespace {

// Every test suite parametrised by language runs once for each of these two languages.
constexpr int32_t languages[] = {kLanguageJapanese, kLanguageEnglish};

// Any value other than English is named Japanese; these names also become the test names.
std::string language_name(int32_t language) { return language == kLanguageEnglish ? "English" : "Japanese"; }

// Widths in half-width columns (a full-width character takes two).
constexpr int name_columns = 42;     // the lists' question-mark row is 21 full-width characters
constexpr int comment_columns = 72;  // from x 50 to the screen's edge in the 15-pixel font
constexpr int dialogue_columns = 36; // the speech plate holds about 18 characters
constexpr int words_columns = 28;    // the balloon is drawn at 0.4 scale

// Display width of a UTF-8 text: ASCII and half-width katakana take one
// column, everything else two. -1 when the text is not valid UTF-8.
int display_columns(const char* text) {
  // The lead byte gives the length. Below 0x80 it is one byte, 110xxxxx two, 1110xxxx three and
  // 11110xxx four; a continuation byte or anything higher is invalid. The lead byte's own bits are
  // masked by 0x7f >> length. For C3 A9 that gives 0x03, then (0x03 << 6) | 0x29 = 0xE9, which
  // takes two columns.
  int columns = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p != 0) {
    const int length = *p < 0x80 ? 1 : (*p >> 5) == 0x6 ? 2 : (*p >> 4) == 0xe ? 3 : (*p >> 3) == 0x1e ? 4 : 0;
    if (length == 0) return -1;
    char32_t code = length == 1 ? *p : *p & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
      // A sequence cut short by the terminator fails here, because the zero byte is not a
      // continuation byte, so nothing past the end is read.
      if ((p[i] & 0xc0) != 0x80) return -1;
      code = (code << 6) | (p[i] & 0x3f);
    }
    p += length;
    // Only ASCII and the half-width katakana block U+FF61 to U+FF9F count as one column; accented
    // Latin letters count as two.
    columns += (code < 0x80 || (code >= 0xff61 && code <= 0xff9f)) ? 1 : 2;
  }
  return columns;
}

bool printable_ascii(const char* text) {
  for (const char* c = text; *c != '\0'; ++c) {
    // A byte from 0x80 up fails whether char is signed (it compares below ' ') or unsigned (above
    // '~').
    if (*c < ' ' || *c > '~') return false;
  }
  return true;
}

// A text that is really there (not the question marks) and valid: Japanese
// narrow enough, English in plain printable ASCII (so a line left in Japanese
// or pasted with typographic quotes is caught).
testing::AssertionResult shown_text(const char* text, int max_columns, int32_t language) {
  if (text == nullptr) return testing::AssertionFailure() << "nullptr";
  if (std::strcmp(text, missing_text) == 0) return testing::AssertionFailure() << "missing";
  const int columns = display_columns(text);
  // A result of 0 means an empty text, and −1 means invalid UTF-8; both fail.
  if (columns <= 0) return testing::AssertionFailure() << "empty or not UTF-8: \"" << text << '"';
  // English texts are only checked to be printable ASCII and get no column limit; Japanese ones
  // must fit max_columns.
  if (language == kLanguageEnglish) {
    if (!printable_ascii(text)) return testing::AssertionFailure() << "not plain English: \"" << text << '"';
  } else if (columns > max_columns) {
    return testing::AssertionFailure() << '"' << text << "\" is " << columns << " columns wide, over " << max_columns;
  }
  return testing::AssertionSuccess();
}

class TextsOfALanguage : public testing::TestWithParam<int32_t> {
 protected:
  int32_t language() const { return GetParam(); }
};

// Names each instantiated test after its language, as in English or Japanese.
std::string language_test_name(const testing::TestParamInfo<int32_t>& info) { return language_name(info.param); }

// Row 5 holds the five extra cards; rows 1 to 4 hold ten story cards each.
int last_card(int row) { return row == 5 ? 5 : 10; }

// --- spell card names --------------------------------------------------------

using SpellNameText = TextsOfALanguage;

TEST_P(SpellNameText, EveryCardOfEveryRowHasANameThatFitsTheList) {
  for (int row = 1; row <= 5; ++row) {
    for (int card = 1; card <= last_card(row); ++card) {
      for (int character = 0; character < 2; ++character) {
        SCOPED_TRACE(testing::Message() << "row " << row << " card " << card << " character " << character);
        EXPECT_TRUE(shown_text(spell_card_name(language(), row, card, character), name_columns, language()));
      }
    }
  }
}

// Rows that declare one and the same name, per story card.
struct NameGroups {
  int card;
  std::vector<std::vector<int>> rows;
};

// For card 1, rows 1 to 3 declare one name and row 4 another, so the card has two distinct names
// per character.
const NameGroups story_name_groups[] = {
    {1, {{1, 2, 3}, {4}}},     {2, {{1}, {2, 3}, {4}}}, {3, {{1, 2, 3, 4}}},
    {4, {{1, 2}, {3, 4}}},     {5, {{1, 2, 3}, {4}}},   {6, {{1, 2}, {3, 4}}},
    {7, {{1, 2}, {3, 4}}},     {8, {{1, 2, 3, 4}}},     {9, {{1, 2}, {3}, {4}}},
    {10, {{1}, {2}, {3}, {4}}},
};

// Every row of a group must match the group's first row. The set of group names must be as large
// as the list of groups, so no two groups of a card share a name.
TEST_P(SpellNameText, RowsShareNamesExactlyAsTheCardTableGroupsThem) {
  for (const NameGroups& card : story_name_groups) {
    for (int character = 0; character < 2; ++character) {
      SCOPED_TRACE(testing::Message() << "card " << card.card << " character " << character);
      std::set<std::string> group_names;
      for (const auto& rows : card.rows) {
        const std::string name = spell_card_name(language(), rows.front(), card.card, character);
        for (int row : rows) EXPECT_EQ(spell_card_name(language(), row, card.card, character), name) << "row " << row;
        group_names.insert(name);
      }
      EXPECT_EQ(group_names.size(), card.rows.size()) << "two row groups share a name";
    }
  }
}

// The two characters' names differ only for card 8 of rows 1 to 4; every other card, the extras
// included, names the same text for both.
TEST_P(SpellNameText, OnlyCardEightNamesDifferByCharacter) {
  for (int row = 1; row <= 5; ++row) {
    for (int card = 1; card <= last_card(row); ++card) {
      const bool own_trick = row <= 4 && card == 8;
      EXPECT_EQ(std::string(spell_card_name(language(), row, card, 0)) != spell_card_name(language(), row, card, 1),
                own_trick)
          << "row " << row << " card " << card;
    }
  }
}

TEST_P(SpellNameText, NoTwoCardsShareAName) {
  std::set<std::string> seen;
  std::set<std::string> names;
  int distinct_slots = 0;
  for (int row = 1; row <= 5; ++row) {
    for (int card = 1; card <= last_card(row); ++card) {
      for (int character = 0; character < 2; ++character) {
        const std::string slot_name = spell_card_name(language(), row, card, character);
        // Count each card's own names once; a repeat within the card is a shared row.
        const std::string key = std::to_string(row == 5 ? 100 + card : card) + "/" + slot_name;
        // insert reports true only for the first sighting of a card-and-name key, so a name shared
        // by several rows of a card counts once.
        if (seen.insert(key).second) {
          ++distinct_slots;
          names.insert(slot_name);
        }
      }
    }
  }
  // Every distinct card slot must have a name no other card uses. Card 8, whose four rows share
  // one name per character, contributes two slots.
  EXPECT_EQ(names.size(), static_cast<std::size_t>(distinct_slots));
  // 2+3+1+2+2+2+2+2 (A and B)+3+4 story names and 5 extras.
  EXPECT_EQ(distinct_slots, 28);
}

// Story attacks 17, 15, 13, 11, 9, 7, 5, 3, 2 and 1 declare cards 1 to 10, and difficulties 1 to 4
// pick the row. Attacks 19 to 23 at difficulty 5 declare extras 1 to 5 of row 5.
TEST_P(SpellNameText, ADeclaredNameIsTheListEntryOfTheAttacksCard) {
  struct AttackCard {
    int attack_no;
    int card;
  };
  const AttackCard story_cards[] = {{17, 1}, {15, 2}, {13, 3}, {11, 4}, {9, 5},
                                    {7, 6},  {5, 7},  {3, 8},  {2, 9},  {1, 10}};
  for (const AttackCard& entry : story_cards) {
    for (int difficulty = 1; difficulty <= 4; ++difficulty) {
      for (int character = 0; character < 2; ++character) {
        EXPECT_EQ(spell_name(language(), entry.attack_no, difficulty, character),
                  spell_card_name(language(), difficulty, entry.card, character))
            << "attack " << entry.attack_no << " difficulty " << difficulty << " character " << character;
      }
    }
  }
  for (int extra = 1; extra <= 5; ++extra) {
    for (int character = 0; character < 2; ++character) {
      EXPECT_EQ(spell_name(language(), 18 + extra, 5, character), spell_card_name(language(), 5, extra, character))
          << "extra " << extra;
    }
  }
}

TEST_P(SpellNameText, NonSpellAttacksAndUnknownPlacesGiveQuestionMarks) {
  const int32_t l = language();
  struct Lookup {
    const char* what;
    const char* text;
  };
  // These cover a non-spell attack, attacks outside 1 to 23, a story attack at difficulty 5, and
  // rows, cards or characters out of range. Each must give missing_text.
  const Lookup lookups[] = {
      {"non-spell attack 4", spell_name(l, 4, 1, 0)},
      {"non-spell attack 18", spell_name(l, 18, 2, 1)},
      {"attack 0", spell_name(l, 0, 1, 0)},
      {"attack 24", spell_name(l, 24, 5, 0)},
      {"story card on Brutal", spell_name(l, 17, 5, 0)},
      {"difficulty 0", spell_name(l, 1, 0, 0)},
      {"character 2", spell_name(l, 3, 1, 2)},
      {"row 0", spell_card_name(l, 0, 1, 0)},
      {"row 6", spell_card_name(l, 6, 1, 0)},
      {"card 0", spell_card_name(l, 1, 0, 0)},
      {"card 11", spell_card_name(l, 1, 11, 0)},
      {"extra 6", spell_card_name(l, 5, 6, 0)},
      {"character -1", spell_card_name(l, 1, 1, -1)},
  };
  for (const Lookup& lookup : lookups) EXPECT_STREQ(lookup.text, missing_text) << lookup.what;
}

INSTANTIATE_TEST_SUITE_P(Languages, SpellNameText, testing::ValuesIn(languages), language_test_name);

// --- card comments -----------------------------------------------------------

using CardCommentText = TextsOfALanguage;

// A comment has one or two lines. When it has one, the second line must be the empty string and
// not missing_text.
TEST_P(CardCommentText, EveryCardOfEveryRowHasOneOrTwoLinesThatFitTheScreen) {
  for (int row = 1; row <= 5; ++row) {
    for (int card = 1; card <= last_card(row); ++card) {
      for (int character = 0; character < 2; ++character) {
        SCOPED_TRACE(testing::Message() << "row " << row << " card " << card << " character " << character);
        const int lines = card_comment_line_count(language(), row, card, character);
        ASSERT_TRUE(lines == 1 || lines == 2) << lines << " lines";
        EXPECT_TRUE(shown_text(card_comment(language(), row, card, character, 0), comment_columns, language()));
        if (lines == 2) {
          EXPECT_TRUE(shown_text(card_comment(language(), row, card, character, 1), comment_columns, language()));
        } else {
          EXPECT_STREQ(card_comment(language(), row, card, character, 1), "");
        }
      }
    }
  }
}

// A line index other than 0 or 1, or an unknown card or character, gives missing_text. The line
// count for an unknown card is 0.
TEST_P(CardCommentText, UnknownPlacesAndLinesGiveQuestionMarks) {
  const int32_t l = language();
  EXPECT_STREQ(card_comment(l, 1, 1, 0, 2), missing_text);
  EXPECT_STREQ(card_comment(l, 1, 1, 0, -1), missing_text);
  EXPECT_STREQ(card_comment(l, 0, 1, 0, 0), missing_text);
  EXPECT_STREQ(card_comment(l, 5, 6, 1, 0), missing_text);
  EXPECT_STREQ(card_comment(l, 2, 3, 2, 0), missing_text);
  EXPECT_EQ(card_comment_line_count(l, 0, 1, 0), 0);
  EXPECT_EQ(card_comment_line_count(l, 5, 6, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, CardCommentText, testing::ValuesIn(languages), language_test_name);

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
  // The highest player portrait index any line of this conversation may use.
  int last_player_portrait;
};

const ScriptShape script_shapes[] = {
    {0, 0, 25, {0, 1, 2}, {3, 5, 8, 12, 13, 14, 16, 17, 19, 21, 22}, 21, 4, 5},
    {0, 1, 37, {0, 1, 2, 3}, {4, 6, 7, 8, 14, 17, 18, 20, 21, 22, 24, 26, 27, 28, 29, 30, 33, 34}, 33, 5, 4},
    {1, 0, 14, {}, {1, 2, 6, 8, 10, 13}, -1, 4, 5},
    {1, 1, 8, {}, {0, 2, 3, 7}, -1, -1, 4},
};

// The printer gtest uses for a ScriptShape, so failure messages and traces name the conversation
// instead of dumping raw bytes.
void PrintTo(const ScriptShape& shape, std::ostream* out) {
  *out << (shape.dialogue_no == 0 ? "before" : "after") << " the fight, character "
       << (shape.character == 0 ? 'A' : 'B');
}

// Speakers are compared through their names so that a mismatch prints as words; a value outside
// the three cases prints as unknown.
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

// Parametrised by conversation and language together, so each shape is checked in both languages.
class DialogueText : public testing::TestWithParam<std::tuple<ScriptShape, int32_t>> {
 protected:
  const ScriptShape& shape() const { return std::get<0>(GetParam()); }
  int32_t language() const { return std::get<1>(GetParam()); }
};

TEST_P(DialogueText, LinesAndSpeakersFollowTheStory) {
  const ScriptShape& shape = this->shape();
  ASSERT_EQ(dialogue_line_count(language(), shape.dialogue_no, shape.character), shape.line_count);
  for (int i = 0; i < shape.line_count; ++i) {
    const DialogueLine& line = dialogue_line(language(), shape.dialogue_no, shape.character, i);
    // A line listed as both opening and boss counts as opening, since that list is checked first.
    const DialogueSpeaker expected = listed(shape.opening_lines, i) ? DialogueSpeaker::opening
                                     : listed(shape.boss_lines, i)  ? DialogueSpeaker::boss
                                                                    : DialogueSpeaker::player;
    EXPECT_STREQ(speaker_name(line.speaker), speaker_name(expected)) << "line " << i;
    // Each flag must be set on its listed line and on no other; a −1 entry leaves every line
    // unflagged.
    EXPECT_EQ(line.starts_music, i == shape.music_line) << "line " << i;
    EXPECT_EQ(line.title_card_on_advance, i == shape.title_line) << "line " << i;
  }
}

TEST_P(DialogueText, EveryLineFitsThePlateInOneOrTwoLines) {
  const ScriptShape& shape = this->shape();
  for (int i = 0; i < shape.line_count; ++i) {
    SCOPED_TRACE(testing::Message() << "line " << i);
    const DialogueLine& line = dialogue_line(language(), shape.dialogue_no, shape.character, i);
    ASSERT_TRUE(line.text_line_count == 1 || line.text_line_count == 2);
    EXPECT_TRUE(shown_text(line.text[0], dialogue_columns, language()));
    if (line.text_line_count == 2) {
      EXPECT_TRUE(shown_text(line.text[1], dialogue_columns, language()));
    } else {
      EXPECT_STREQ(line.text[1], "");
    }
  }
}

TEST_P(DialogueText, PortraitsStartSetAndStayWithinTheLoadedImages) {
  const ScriptShape& shape = this->shape();
  const DialogueLine& first = dialogue_line(language(), shape.dialogue_no, shape.character, 0);
  // The first line must give both portraits as 0 or more. Later lines may use −1, and otherwise
  // stay within the player's limit or, for the boss, 0 to 7.
  EXPECT_GE(first.player_portrait, 0) << "the first line must choose the player's portrait";
  EXPECT_GE(first.boss_portrait, 0) << "the first line must choose the boss's portrait";
  for (int i = 0; i < shape.line_count; ++i) {
    const DialogueLine& line = dialogue_line(language(), shape.dialogue_no, shape.character, i);
    EXPECT_TRUE(line.player_portrait >= -1 && line.player_portrait <= shape.last_player_portrait) << "line " << i;
    EXPECT_TRUE(line.boss_portrait >= -1 && line.boss_portrait <= 7) << "line " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, DialogueText,
                         testing::Combine(testing::ValuesIn(script_shapes), testing::ValuesIn(languages)),
                         [](const testing::TestParamInfo<std::tuple<ScriptShape, int32_t>>& info) {
                           const ScriptShape& shape = std::get<0>(info.param);
                           // Produces names such as BeforeAJapanese or AfterBEnglish.
                           return std::string(shape.dialogue_no == 0 ? "Before" : "After") +
                                  (shape.character == 0 ? "A" : "B") + language_name(std::get<1>(info.param));
                         });

using MissingDialogueText = TextsOfALanguage;

TEST_P(MissingDialogueText, UnknownConversationsAndLinesGiveAQuestionMarkLine) {
  // Conversation 2, character 2 and a negative conversation number all count as unknown and have
  // no lines.
  EXPECT_EQ(dialogue_line_count(language(), 2, 0), 0);
  EXPECT_EQ(dialogue_line_count(language(), 0, 2), 0);
  EXPECT_EQ(dialogue_line_count(language(), -1, 0), 0);
  // Each triple is conversation, character and line. {0, 0, 25} lies one past the last of 25
  // lines, and {1, 1, 8} one past the last of 8.
  const int outside[][3] = {{0, 0, 25}, {0, 0, -1}, {1, 1, 8}, {2, 0, 0}, {0, -1, 0}};
  for (const auto& place : outside) {
    const DialogueLine& line = dialogue_line(language(), place[0], place[1], place[2]);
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

INSTANTIATE_TEST_SUITE_P(Languages, MissingDialogueText, testing::ValuesIn(languages), language_test_name);

// --- boss words --------------------------------------------------------------

using BossWordsText = TextsOfALanguage;

TEST_P(BossWordsText, BothBalloonLinesExistFitAndDiffer) {
  EXPECT_TRUE(shown_text(boss_words(language(), 1), words_columns, language()));
  EXPECT_TRUE(shown_text(boss_words(language(), 2), words_columns, language()));
  EXPECT_STRNE(boss_words(language(), 1), boss_words(language(), 2));
}

TEST_P(BossWordsText, OtherLinesGiveQuestionMarks) {
  for (int words_line : {-1, 0, 3}) EXPECT_STREQ(boss_words(language(), words_line), missing_text) << words_line;
}

INSTANTIATE_TEST_SUITE_P(Languages, BossWordsText, testing::ValuesIn(languages), language_test_name);


// --- the two languages together ----------------------------------------------

// One text of each file, as written: the Japanese stay as they always were,
// and each language reads its own files.
TEST(TextLanguages, EachLanguageReadsItsOwnFiles) {
  // Each sample's reader is a captureless lambda, which converts to this plain function pointer.
  struct Sample {
    const char* what;
    const char* japanese;
    const char* english;
    const char* (*text)(int32_t language);
  };
  const Sample samples[] = {
      {"card name", "爆笑「笑いの波紋」", "Uproar \"Ripples of Laughter\"",
       [](int32_t l) { return spell_card_name(l, 1, 1, 0); }},
      {"Rin's card 8", "物真似「竜胆流・針千本」", "Mimicry \"Rindou's 1000 Needles\"",
       [](int32_t l) { return spell_name(l, 3, 4, 1); }},
      {"comment", "残り時間が減るほど雨足が強くなる。", "The less time is left, the harder it pours.",
       [](int32_t l) { return card_comment(l, 5, 5, 1, 1); }},
      {"Kaza's first line", "よーし、前座の出番はばっちり終わり！", "All right! My opening spot: nailed it!",
       [](int32_t l) { return dialogue_line(l, 0, 0, 0).text[0]; }},
      {"Rin's last line", "お前さん、案外この番組向きだよ。", "You might be made for this show after all, dear.",
       [](int32_t l) { return dialogue_line(l, 1, 1, 7).text[1]; }},
      {"balloon", "やっぱり全部持ってっとくれ！", "Actually, take 'em all away!", [](int32_t l) { return boss_words(l, 2); }},
  };
  for (const Sample& sample : samples) {
    EXPECT_STREQ(sample.text(kLanguageJapanese), sample.japanese) << sample.what;
    EXPECT_STREQ(sample.text(kLanguageEnglish), sample.english) << sample.what;
    // Language 7 is neither constant and must read the Japanese text.
    EXPECT_STREQ(sample.text(7), sample.japanese) << sample.what << ": an unknown language reads Japanese";
  }
}

// The build matches the files entry for entry; this checks the reader keeps
// them paired, so the story moves the same whichever language is read.
TEST(TextLanguages, BothLanguagesStageTheConversationsAlike) {
  // The texts themselves differ between the languages. Speaker, portraits, music start and name
  // card must match line for line.
  for (const ScriptShape& shape : script_shapes) {
    // PrintToString goes through the PrintTo above, so the trace names the conversation.
    SCOPED_TRACE(testing::PrintToString(shape));
    for (int i = 0; i < shape.line_count; ++i) {
      const DialogueLine& ja = dialogue_line(kLanguageJapanese, shape.dialogue_no, shape.character, i);
      const DialogueLine& en = dialogue_line(kLanguageEnglish, shape.dialogue_no, shape.character, i);
      EXPECT_EQ(en.speaker, ja.speaker) << "line " << i;
      EXPECT_EQ(en.player_portrait, ja.player_portrait) << "line " << i;
      EXPECT_EQ(en.boss_portrait, ja.boss_portrait) << "line " << i;
      EXPECT_EQ(en.starts_music, ja.starts_music) << "line " << i;
      EXPECT_EQ(en.title_card_on_advance, ja.title_card_on_advance) << "line " << i;
    }
  }
}

}  // namespace
