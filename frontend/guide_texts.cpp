/*
 * Holds the guide's words in two languages and fills button names into them. The page tables are
 * indexed by page - 1 and the short texts by GuideText; kLanguageJapanese picks the Japanese
 * tables and any other language the English ones. with_button_names copies a line into a 192-byte
 * buffer, swapping each brace token for the name the player's button has at that moment, so the
 * same line follows the player's settings.
 */
#include "frontend/guide_texts.h"

#include <cstring>
#include <iterator>
#include <string_view>

#include "app/game_state.h"
#include "frontend/controls_page.h"

namespace {

// Pages 1..8 in order; a page with fewer than kGuideLines lines leaves the rest null, which ends
// the guide's drawing loop.
constexpr GuidePageText kJapanesePages[] = {
    {"移動と低速",
     {"矢印で動きます。", "{slow}を押している間は低速移動、", "当たり判定が小さな点で見えます。",
      "弾に当たるのはこの点だけ。", "絵よりずっと小さいので、", "袖をかすめる弾は平気です。",
      "細い隙間は低速でくぐり、", "広く動くときは離しましょう。"}},
    {"ショットと語彙力",
     {"{shot}を押し続けてショット。", "低速中は正面に集まります。", "語彙力(0.00～4.00)が上がると、",
      "ショットが広く、強くなります。", "赤いアイテムで上がり、", "座布団を失うと0.75下がります。"}},
    {"アイテム",
     {"売上。高い所で取ると最大得点", "語彙力 +0.15", "語彙力 +1.20", "語彙力が一気に4.00",
      "会心のネタが1つ増える", "座布団が1枚増える", "画面の上の方に行くと、", "アイテムが全部寄ってきます。"}},
    {"グレイズと最大得点",
     {"弾が体をかすめるとグレイズ。", "グレイズの数が増えるたびに", "最大得点が20上がります。",
      "最大得点は売上アイテム1個の値。", "会心のネタで750、被弾で1500", "下がります(10000より下へは", "下がりません)。"}},
    {"会心のネタ",
     {"{bomb}で会心のネタ。", "画面の弾が消えて小さな", "アイテムになります。", "効いている間(3～4秒)は",
      "弾に当たりません。", "ただし、スペルカード中に使うと", "そのカードのボーナスは", "もらえません。"}},
    {"座布団",
     {"弾に当たると座布団が1枚減り、", "しばらく点滅して無敵です。", "当たった直後に{bomb}を押せば",
      "会心のネタで取り消せます。", "座布団がなくなると放送終了。", "最初からやり直すか、",
      "タイトルに戻るかを選びます。"}},
    {"スペルカード",
     {"名前の付いた大技がスペルカード。", "ボーナスは時間とともに減ります。", "当たらず、会心のネタも使わず",
      "倒せば取得、ボーナスが売上に。", "時間切れでも終わりますが、", "取得にならないカードもあります。"}},
    {"演題練習と記録再生",
     {"演題練習では、スペルカードや", "ストーリーで着いた通常攻撃を", "1つ選んで練習できます。",
      "{slow}で開始位置・速さ・座布団などを", "設定できます。", "放送の終わりに失敗の位置が出ます。",
      "記録再生で放送を見直せます。", "{right}で失敗を選ぶと、その少し前から", "見たり練習したりできます。"}},
};

// The items page's first six lines pair in order with kItemOfLine in guide.cpp, as in the Japanese
// table.
constexpr GuidePageText kEnglishPages[] = {
    {"Moving and focus",
     {"The arrows move you.", "Hold {slow} to focus: you move slowly", "and your hit box shows as a dot.",
      "Only that dot can be hit. It is far", "smaller than your picture, so bullets", "may brush your sleeves unharmed.",
      "Focus to thread narrow gaps;", "let go to cross the field."}},
    {"Shooting and Wit",
     {"Hold {shot} to shoot. Focused, the", "shot gathers straight ahead.", "Wit (0.00 to 4.00) makes the shot",
      "wider and stronger. Red items raise", "it; losing a cushion costs 0.75."}},
    {"Items",
     {"Sales: top points when caught high", "Wit +0.15", "Wit +1.20", "Wit straight to 4.00", "One more Zinger",
      "One more cushion", "Near the top of the field every", "item flies to you."}},
    {"Graze and top points",
     {"A bullet brushing past you is a", "graze: the Graze counter rises and", "top points go up by 20.",
      "Top points are what a Sales item", "is worth. A Zinger costs 750 of", "them, a hit 1500 (never below",
      "10000)."}},
    {"Zingers",
     {"{bomb} fires a Zinger: the bullets on", "screen turn into small items.",
      "While it lasts (3 to 4 seconds)", "nothing can hit you.", "But on a spell card it forfeits", "the card's bonus."}},
    {"Cushions",
     {"A hit costs a cushion; you blink", "for a while and cannot be hit.", "Press {bomb} right after a hit and",
      "a Zinger takes the hit back.", "With no cushion left the broadcast", "is over: restart the show or go", "back to the title."}},
    {"Spell cards",
     {"A named attack is a spell card.", "Its bonus shrinks as time passes.", "Beat it without a hit or a",
      "Zinger to capture it: the bonus", "goes to your sales. When its time", "runs out it ends too, on some",
      "cards without the capture."}},
    {"Rehearsal and replays",
     {"Rehearsal plays one spell card of", "your choice, or an attack a story",
      "run has reached. {slow} sets it up:", "the second to start at, the speed,",
      "cushions. A run's end marks where", "it fell. Every run is kept: watch it",
      "from Replays, faster or paused.", "{right} there picks a fall to watch",
      "or rehearse from a little before."}},
};

// Exactly eight pages each, the range guide_page_text accepts.
static_assert(std::size(kJapanesePages) == 8 && std::size(kEnglishPages) == 8, "a text for every page");

// Indexed by GuideText: the heading with %d for the page, the turn hint, then the controls page's
// pointer.
constexpr const char* kJapanese[] = {"遊び方 %d / 8", "{left}{right}: ページをめくる　F1 / Esc: 閉じる", "{right}: 遊び方"};
constexpr const char* kEnglish[] = {"How to play %d / 8", "{left}{right}: turn the page   F1 / Esc: close",
                                    "{right}: How to play"};
static_assert(std::size(kJapanese) == static_cast<size_t>(GuideText::kCount) &&
                  std::size(kEnglish) == static_cast<size_t>(GuideText::kCount),
              "every guide text in both languages");

// A brace token and the button whose name replaces it.
struct ButtonToken {
  std::string_view token;
  int button;
};
// Tried at each position of a line; no token is the start of another, so at most one matches.
constexpr ButtonToken kTokens[] = {{"{shot}", kKeyShot},   {"{bomb}", kKeyBomb}, {"{slow}", kKeySlow},
                                   {"{skip}", kKeySkip},   {"{pause}", kKeyPause}, {"{left}", kKeyLeft},
                                   {"{right}", kKeyRight}};

}  // namespace

// Any page outside 1..8 falls back to index 0: page 0 or 9 reads as page 1.
const GuidePageText& guide_page_text(int32_t language, int page) {
  const int i = page >= 1 && page <= 8 ? page - 1 : 0;
  return language == kLanguageJapanese ? kJapanesePages[i] : kEnglishPages[i];
}

const char* guide_text(const GameState& gs, GuideText id) {
  const int i = static_cast<int>(id);
  // An id outside the enum gives an empty string instead of reading past the tables.
  if (i < 0 || i >= static_cast<int>(GuideText::kCount)) return "";
  return gs.player_options.language == kLanguageJapanese ? kJapanese[i] : kEnglish[i];
}

// Scans left to right: a token at the current position becomes the player's button name, any other
// byte is copied as it is.
const char* with_button_names(const GameState& gs, const char* line, char (&out)[192]) {
  size_t at = 0;
  const auto put = [&](std::string_view s) {
    // put stops at 191 bytes, keeping room for the terminator; text past that is dropped while the
    // scan goes on.
    const size_t n = std::min(s.size(), sizeof out - 1 - at);
    std::memcpy(out + at, s.data(), n);
    at += n;
  };
  for (std::string_view rest = line; !rest.empty();) {
    const ButtonToken* found = nullptr;
    for (const ButtonToken& t : kTokens)
      if (rest.starts_with(t.token)) found = &t;
    if (found) {
      put(player_button_name(gs, found->button));
      rest.remove_prefix(found->token.size());
    } else {
      // One byte at a time, so a multi-byte character passes through in pieces, unchanged.
      put(rest.substr(0, 1));
      rest.remove_prefix(1);
    }
  }
  // at never exceeds 191, so the terminator always fits.
  out[at] = '\0';
  return out;
}
