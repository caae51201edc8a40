/*
 * Gives each practice text in the player's language from one table of Japanese and English pairs,
 * indexed by the PracticeText value.
 */
#include "app/practice_texts.h"

#include "app/game_state.h"

namespace {

struct Entry {
  const char* japanese;
  const char* english;
};

// Rows must stay in PracticeText order, since the enum value is the row index; both sides of a
// format row take the same conversions, so callers pass one argument list for either language.
constexpr Entry kTexts[] = {
    {"%s:開始　%s:練習の設定　%s:戻る", "%s:start  %s:set up  %s:back"},
    {"Practice set-up", "Practice set-up"},
    {"練習の設定", "Set up the practice"},
    {"開始位置", "Start at"},
    {"速さ", "Speed"},
    {"座布団", "Cushions"},
    {"会心のネタ", "Bombs"},
    {"語彙力", "Power"},
    {"この設定で開始", "Start with these"},
    {"%d:%02d / %d:%02d", "%d:%02d / %d:%02d"},
    {"この設定の練習は記録に残りません", "A practice so set up counts in no record"},
    {"%s%s:項目　%s%s:変更(長押しで速く)　%s:開始　%s:戻る", "%s%s:row  %s%s:change (hold: faster)  %s:start  %s:back"},
    {"失敗の位置", "Where it went wrong"},
    {"赤:座布団を失った　青:会心のネタ", "red: cushion lost  blue: bomb"},
    {"失敗%d", "falls %d"},
    {"3秒前から見る", "Watch from 3 s before"},
    {"5秒前から練習する", "Practise from 5 s before"},
    {"%s %d.%d秒", "%s at %d.%d s"},
    {"%s%s:失敗を選ぶ　%s%s:見る/練習　%s:決定　%s:戻る", "%s%s:fall  %s%s:watch/practise  %s:go  %s:back"},
};
// A row added without an enum value, or the reverse, stops the build here.
static_assert(sizeof kTexts / sizeof kTexts[0] == static_cast<int>(PracticeText::kCount));

}  // namespace

const char* practice_text(const GameState& gs, PracticeText text) {
  const Entry& entry = kTexts[static_cast<int>(text)];
  return gs.player_options.language == kLanguageEnglish ? entry.english : entry.japanese;
}
