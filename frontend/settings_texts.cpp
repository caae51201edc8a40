/*
 * Holds every settings text in two tables, Japanese and English, each indexed by the SettingsText
 * value, and returns one entry chosen by language. Static asserts tie each table's length to
 * SettingsText::kCount, so a value added to the enum without a text in both tables fails to
 * compile. The GameState overload reads the language from player_options and passes it to the
 * language overload.
 */
#include "frontend/settings_texts.h"

#include <iterator>

#include "app/game_state.h"

namespace {

constexpr int kTextCount = static_cast<int>(SettingsText::kCount);

// Entries follow SettingsText order, so position i is the text of value i. An entry keeps the same
// placeholders as the English entry at the same index: kKeysHint, for example, takes two %s in
// both tables.
constexpr const char* kJapanese[] = {
    "楽屋裏",
    "BGM音量　　%d %%",
    "SE音量　　  %d %%",
    "パッドの遊び　　  %d",
    "パッド入力(ショット)　　  %d",
    "パッド入力(ボム)　　  %d",
    "パッド入力(低速)　　  %d",
    "パッド入力(ポーズ)　　  %d",
    "パッド入力(会話スキップ)　　  %d",
    "言語 / Language",
    "ウィンドウの大きさ",
    "起動時の画面",
    "点滅を抑える",
    "キー設定",
    "操作説明",
    "設定をデフォルトに戻す",
    "タイトルに戻る",
    "日本語",
    "画面に合わせる",
    "毎回たずねる",
    "いつもフルスクリーン",
    "いつもウィンドウ",
    "する",
    "しない",
    "この答えを覚えておく",
    "キー設定",
    "キーを押してください（Escでやめる）",
    "%s: 変更　%s: 消す　←→: 1つ目/2つ目",
    "キー設定を初期状態に戻す",
    "設定に戻る",
    "なし",
    "上",
    "下",
    "左",
    "右",
    "ショット",
    "ボム",
    "低速移動",
    "会話スキップ",
    "ポーズ",
    "スクリーンショット",
    "操作説明",
    "キーボード",
    "パッド",
    "スティック/十字",
    "F1 / Esc: 閉じる",
    "F1: 操作説明",
    "パッド入力(ショット)　　  %s",
    "パッド入力(ボム)　　  %s",
    "パッド入力(低速)　　  %s",
    "パッド入力(ポーズ)　　  %s",
    "パッド入力(会話スキップ)　　  %s",
    "%sのキーがなくなるので、できません",
    "%s%s: 変える",
    "Options.cfg に保存できません",
    "PadLayouts.cfg に保存できません",
    "ボタン%d",
};

// Same order and placeholders as the Japanese table; this one also serves every language value
// other than Japanese.
constexpr const char* kEnglish[] = {
    "Backstage",
    "Music volume      %d %%",
    "Sound volume      %d %%",
    "Stick dead zone      %d",
    "Pad button (shot)      %d",
    "Pad button (bomb)      %d",
    "Pad button (focus)      %d",
    "Pad button (pause)      %d",
    "Pad button (skip talk)      %d",
    "Language / 言語",
    "Window size",
    "At start-up",
    "Reduce flashing",
    "Key settings",
    "Controls",
    "Restore the defaults",
    "Back to the title",
    "English",
    "Fit the screen",
    "Ask every time",
    "Always fullscreen",
    "Always windowed",
    "On",
    "Off",
    "Remember my answer",
    "Key settings",
    "Press a key (Esc cancels)",
    "%s: change   %s: clear   ←→: 1st/2nd",
    "Restore the default keys",
    "Back to the settings",
    "none",
    "Up",
    "Down",
    "Left",
    "Right",
    "Shot",
    "Bomb",
    "Focus (slow)",
    "Skip talk",
    "Pause",
    "Screenshot",
    "Controls",
    "Keyboard",
    "Pad",
    "stick / D-pad",
    "F1 / Esc: close",
    "F1: controls",
    "Pad button (shot)      %s",
    "Pad button (bomb)      %s",
    "Pad button (focus)      %s",
    "Pad button (pause)      %s",
    "Pad button (skip talk)      %s",
    "Not done: %s would be left without a key",
    "%s%s: change",
    "Options.cfg could not be saved",
    "PadLayouts.cfg could not be saved",
    "Button %d",
};

static_assert(std::size(kJapanese) == kTextCount, "every settings text in Japanese");
static_assert(std::size(kEnglish) == kTextCount, "every settings text in English");

}  // namespace

const char* settings_text(int32_t language, SettingsText id) {
  const int i = static_cast<int>(id);
  // An out-of-range id, such as kCount itself or a negative value cast in, gets an empty string
  // instead of an index past either table.
  if (i < 0 || i >= kTextCount) return "";
  return language == kLanguageJapanese ? kJapanese[i] : kEnglish[i];
}

const char* settings_text(const GameState& gs, SettingsText id) {
  return settings_text(gs.player_options.language, id);
}
