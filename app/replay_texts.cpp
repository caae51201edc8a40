/*
 * Holds a Japanese and an English text for each ReplayText, in enum order, and picks one by the
 * player's language setting. One number can be filled into a format. Each ReplayFault maps to its
 * text through a table kept in the same order as that enum.
 */
#include "app/replay_texts.h"

#include <cstdio>

#include "app/game_state.h"

namespace {

struct Entry {
  const char* japanese;
  const char* english;
};

constexpr Entry kTexts[] = {
    {"REPLAY", "REPLAY"},
    {"一時停止中", "PAUSED"},
    {"×%d", "x%d"},
    {"%s:停止 %s:コマ送り %s%s:攻撃 %s%s:速さ %s:終了", "%s:pause %s:step %s%s:attack %s%s:speed %s:leave"},
    {"記録再生", "Replays"},
    {"Replay", "Replay"},
    {"記録再生", "Kept runs"},
    {"%s:再生　%s:戻る　%s:保存　%s:削除", "%s:watch  %s:back  %s:keep  %s:delete"},
    {"記録はまだありません", "No replay kept yet"},
    {"本編", "Story"},
    {"練習", "Practice"},
    {"完走", "cleared"},
    {"撃沈", "lost"},
    {"中断", "left"},
    {"演目%d", "#%d"},
    {"No.%d", "No.%d"},
    {"売上%lld", "score %lld"},
    {"[保存] ", "[kept] "},
    {"再生できません: ", "cannot be watched: "},
    {"この記録を保存しますか？（入れ替えの対象から外れます）", "Keep this replay (out of the newest 50)?"},
    {"この記録を削除しますか？", "Delete this replay?"},
    {"この記録はもう今のゲームと合いません（%lldフレーム目）", "This replay no longer matches the game (frame %lld)"},
    {"ファイルを読めません", "the file cannot be read"},
    {"ファイルが空です", "the file is empty"},
    {"このゲームの記録ではありません", "not a replay of this game"},
    {"別の版のゲームの記録です", "made by another version of the game"},
    {"途中で切れています", "cut short"},
    {"%lld行目が壊れています", "damaged at line %lld"},
    {"この記録を保存できませんでした", "The replay could not be kept"},
    {"この記録を削除できませんでした", "The replay could not be deleted"},
    {"%d:%02dから %d%% 座布団%d ネタ%d", "from %d:%02d %d%% cushions %d bombs %d"},
};
// Keeps the table and the enum the same length, so an index cast from ReplayText stays in range.
static_assert(sizeof kTexts / sizeof kTexts[0] == static_cast<int>(ReplayText::kCount));

}  // namespace

std::string replay_text_with_number(const GameState& gs, ReplayText text, long long number) {
  // A filled text longer than 159 bytes is cut short by snprintf.
  char line[160];
  // The number is passed as long long, so this fits only texts whose one conversion is "%lld".
  std::snprintf(line, sizeof line, replay_text_for(gs, text), number);
  return line;
}

const char* replay_text_for(const GameState& gs, ReplayText text) {
  const Entry& entry = kTexts[static_cast<int>(text)];
  // Any language setting other than English gets the Japanese text.
  return gs.player_options.language == kLanguageEnglish ? entry.english : entry.japanese;
}

std::string replay_damage_text(const GameState& gs, const ReplayDamage& damage) {
  // Indexed by ReplayFault from kNone to kBadLine. The first slot is never read, because kNone
  // returns before the lookup.
  static constexpr ReplayText kFaults[] = {ReplayText::kFaultUnreadable,   ReplayText::kFaultUnreadable,
                                           ReplayText::kFaultEmpty,        ReplayText::kFaultNotReplay,
                                           ReplayText::kFaultOtherVersion, ReplayText::kFaultCutShort,
                                           ReplayText::kFaultLineFormat};
  if (damage.fault == ReplayFault::kNone) return "";
  const char* text = replay_text_for(gs, kFaults[static_cast<int>(damage.fault)]);
  if (damage.fault != ReplayFault::kBadLine) return text;
  return replay_text_with_number(gs, ReplayText::kFaultLineFormat, static_cast<long long>(damage.line));
}
