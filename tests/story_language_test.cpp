// The player's language reaches the story on screen: the card the boss
// declares, the dialogue on the speech plate and the words in the balloon.
#include <ostream>
#include <string>

#include "boss/attack_framework.h"
#include "boss/dialogue.h"
#include "render/dialogue.h"
#include "render/effects.h"
#include "render_fixture.h"
#include "save/player_options.h"
#include "shooter/bullet_pool.h"

namespace {

struct StoryInLanguage {
  int32_t language;
  const char* card_name;   // character B's card 8 (attack 3)
  const char* first_line;  // character B's first line before the fight
  const char* balloon;     // the boss's second balloon call
};

const StoryInLanguage stories[] = {
    {kLanguageJapanese, "物真似「竜胆流・針千本」", "師匠の使いで、寄席の収録現場へ。", "やっぱり全部持ってっとくれ！"},
    {kLanguageEnglish, "Mimicry \"Rindou's 1000 Needles\"",
     "Sent by my master to a taping at the variety hall.", "Actually, take 'em all away!"},
};

void PrintTo(const StoryInLanguage& story, std::ostream* out) {
  *out << (story.language == kLanguageEnglish ? "English" : "Japanese");
}

class StoryLanguageTest : public RenderTest, public testing::WithParamInterface<StoryInLanguage> {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    gs->player_options.language = GetParam().language;
    gs->difficulty = 2;
    begin_run(1);
  }
};

TEST_P(StoryLanguageTest, TheBossDeclaresTheCardInThePlayersLanguage) {
  BossSlot& b = boss_on_stage(3, 0);
  declare_spell_card(*gs, b);
  EXPECT_STREQ(b.spell_name, GetParam().card_name);
}

TEST_P(StoryLanguageTest, TheSpeechPlateShowsThePlayersLanguage) {
  dialogue_start(*gs, 0, -140, 98, 128, 128);
  gs->dialogue.talking = 1;
  dialogue_step(*gs);
  EXPECT_EQ(with_text(calls_of([&] { draw_dialogue(*gs); }), GetParam().first_line).size(), 1u);
}

TEST_P(StoryLanguageTest, TheBalloonSpeaksThePlayersLanguage) {
  boss_on_stage(9, 1);
  gs->words_line = 2;
  spawn_effect(*gs, 0, 0, 8, gs->assets.img_talk_frame_b, 0, 0);
  EXPECT_EQ(with_text(calls_of([&] { draw_effects(*gs); }), GetParam().balloon).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Languages, StoryLanguageTest, testing::ValuesIn(stories),
                         [](const testing::TestParamInfo<StoryInLanguage>& info) {
                           return std::string(info.param.language == kLanguageEnglish ? "English" : "Japanese");
                         });

}  // namespace
