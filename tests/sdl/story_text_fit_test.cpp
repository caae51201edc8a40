// The story texts in the boxes they are drawn in, measured with the fonts the
// game draws them in: card names in the practice and records lists and on the
// declaration banner beside its badge, card comments on the practice screen, dialogue lines on
// the speech plate and the boss's words in the balloon.
#include <gtest/gtest.h>

#include <string>

#include "app/assets.h"
#include "app/game_texts.h"
#include "fixtures.h"
#include "platform/platform.h"
#include "render/spell_card.h"
#include "save/player_options.h"

namespace {

// Room in pixels from where a text starts to what it must not cross, taken
// from the drawing code and the pictures the texts sit on.
struct Box {
  int font;  // slot in AssetSlots::font
  int room;
};
// The practice and records lists: the name at x 115, the capture count at 500.
constexpr Box kListBox{10, 380};
// The practice screen: comment lines from x 50 to the screen's edge.
constexpr Box kCommentBox{10, 580};
// The speech plate, 544 wide: text 30 in from its left edge, the inner gold
// border 534 in.
constexpr Box kPlateBox{14, 494};
// The balloon: the speech plate at 0.4 scale centred on the boss; the words
// start 70 left of the centre, the inner border ends 0.4 x (534 - 272) right.
constexpr Box kBalloonBox{16, 174};

class StoryTextFit : public fixtures::Backend, public testing::WithParamInterface<int32_t> {
 protected:
  void SetUp() override {
    fixtures::Backend::SetUp();
    create_fonts(assets_);
  }
  int32_t language() const { return GetParam(); }

  testing::AssertionResult fits(const char* text, Box box) const {
    const int font = assets_.font[box.font];
    if (font < 0) return testing::AssertionFailure() << "font " << box.font << " was not created";
    const int width = font_text_width(font, text);
    if (width <= 0) return testing::AssertionFailure() << '"' << text << "\" measures " << width;
    if (width > box.room) {
      return testing::AssertionFailure() << '"' << text << "\" is " << width << " px wide, over " << box.room;
    }
    return testing::AssertionSuccess();
  }

  AssetSlots assets_;
};

TEST_P(StoryTextFit, CardNamesFitTheListsAndTheBanner) {
  for (int row = 1; row <= 5; ++row) {
    for (int card = 1; card <= (row == 5 ? 5 : 10); ++card) {
      for (int character = 0; character < 2; ++character) {
        const char* name = spell_card_name(language(), row, card, character);
        EXPECT_TRUE(fits(name, kListBox)) << "list, row " << row << " card " << card;
        // On the banner, after the ribbon's badge, in the font the banner sets it in.
        const SpellNameFont banner = spell_name_font(assets_, name);
        EXPECT_GT(banner.width, 0) << name;
        EXPECT_LE(banner.width, kSpellNameRight - kSpellNameLeft) << "banner, row " << row << " card " << card;
      }
    }
  }
}

TEST_P(StoryTextFit, CardCommentsFitThePracticeScreen) {
  for (int row = 1; row <= 5; ++row) {
    for (int card = 1; card <= (row == 5 ? 5 : 10); ++card) {
      for (int character = 0; character < 2; ++character) {
        const int lines = card_comment_line_count(language(), row, card, character);
        for (int line = 0; line < lines; ++line) {
          EXPECT_TRUE(fits(card_comment(language(), row, card, character, line), kCommentBox))
              << "row " << row << " card " << card << " character " << character;
        }
      }
    }
  }
}

TEST_P(StoryTextFit, DialogueLinesFitTheSpeechPlate) {
  for (int dialogue_no = 0; dialogue_no < 2; ++dialogue_no) {
    for (int character = 0; character < 2; ++character) {
      const int count = dialogue_line_count(language(), dialogue_no, character);
      ASSERT_GT(count, 0);
      for (int i = 0; i < count; ++i) {
        const DialogueLine& line = dialogue_line(language(), dialogue_no, character, i);
        for (int part = 0; part < line.text_line_count; ++part) {
          EXPECT_TRUE(fits(line.text[part], kPlateBox))
              << "dialogue " << dialogue_no << " character " << character << " line " << i;
        }
      }
    }
  }
}

TEST_P(StoryTextFit, BossWordsFitTheBalloon) {
  for (int words_line = 1; words_line <= 2; ++words_line) {
    EXPECT_TRUE(fits(boss_words(language(), words_line), kBalloonBox)) << "line " << words_line;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, StoryTextFit, testing::Values(kLanguageJapanese, kLanguageEnglish),
                         [](const testing::TestParamInfo<int32_t>& info) {
                           return std::string(info.param == kLanguageEnglish ? "English" : "Japanese");
                         });

}  // namespace
