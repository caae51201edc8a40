/*
 * Keeps every on-screen text in two tables, Japanese and English, indexed by UiText. A third table
 * holds a layout box for each text: the font slot, the room in pixels and the widest number drawn
 * after it. Each entry repeats its id, and static_asserts run complete and boxes_complete at
 * compile time, so a missing, empty or misplaced entry stops the build. ui_text picks a table by
 * language, with Japanese for any value but English, and returns "" for an out-of-range id.
 * ui_text_box returns font -1 with no room in that case.
 */
#include "app/ui_texts.h"

#include "app/game_state.h"

namespace {

// The id travels with the text only so that complete can check its position. Lookups index the
// table by id and never read this field.
struct Entry {
  UiText id;
  // Never null or empty in either table, as complete checks. ui_text hands out this pointer to a
  // string literal, which lives for the whole program.
  const char* text;
};

using Table = Entry[kUiTextCount];

// Each entry names its id, so a table out of order or missing a text does
// not build.
constexpr bool complete(const Table& table) {
  // Entry i must carry id i and a non-empty text. One wrong entry makes complete false, and the
  // static_assert below then fails.
  for (int32_t i = 0; i < kUiTextCount; ++i) {
    // The cast lets the enum class id compare with the loop index: entry 5 holding id 6 returns
    // false at once.
    if (static_cast<int32_t>(table[i].id) != i || table[i].text == nullptr || table[i].text[0] == '\0') return false;
  }
  return true;
}

// Japanese texts, one per UiText in id order; ui_text uses this table unless the language is
// English. The %s marks are format slots for key names. Both tables answer the same id, so a
// caller's arguments must fit either text. Keep the count and order of %s the same in both tables,
// as in the menu hints: two %s for decide and back.
constexpr Table kJapanese = {
    {UiText::kStartupCaption, "スクリーン設定"},
    {UiText::kStartupQuestion, "フルスクリーンモードで起動しますか？"},
    {UiText::kStartupYes, "はい"},
    {UiText::kStartupNo, "いいえ"},
    {UiText::kStartupKeys, "%s・Enter:決定　%s・Esc:いいえ"},
    {UiText::kWindowTitle, "寄席弾幕　～ Parade of Tumbling Apprentices."},

    {UiText::kMenuStart, "放送開始"},
    {UiText::kMenuPractice, "演題練習"},
    {UiText::kMenuRecords, "成績確認"},
    {UiText::kMenuReplays, "記録再生"},
    {UiText::kMenuSettings, "設定変更"},
    {UiText::kMenuQuit, "放送終了"},

    {UiText::kHeadingDifficulty, "RANK SELECT"},
    {UiText::kSubtitleDifficulty, "難易度選択"},
    {UiText::kHeadingCharacter, "PLAYER SELECT"},
    {UiText::kSubtitleCharacter, "自機紹介"},
    {UiText::kHeadingPractice, "SPELL PRACTICE"},
    {UiText::kSubtitlePractice, "演題練習"},
    {UiText::kHeadingRecords, "RESULT"},
    {UiText::kSubtitleRecords, "公演記録"},

    {UiText::kEasyLine1, "STGに慣れてない方向け。でもでも油断は禁物。"},
    {UiText::kEasyLine2, "笑い飛ばさず堅実に攻めましょう。"},
    {UiText::kNormalLine1, "一般的で、気楽に遊べる難易度。"},
    {UiText::kNormalLine2, "この位なら笑顔で挑戦できるかも？"},
    {UiText::kHardLine1, "色々手強くなった難易度。幻燈に慣れた方向け。"},
    {UiText::kHardLine2, "結構ビターな弾幕に苦笑いをこぼすかも。"},
    {UiText::kLunaticLine1, "やばいです。兎に角わけの分からない難易度。"},
    {UiText::kLunaticLine2, "笑い死ににはご注意を！"},

    {UiText::kRowEasy, "イージー"},
    {UiText::kRowNormal, "ノーマル"},
    {UiText::kRowHard, "ハード"},
    {UiText::kRowLunatic, "ルナティック"},
    {UiText::kRowBrutal, "ブルータル"},

    {UiText::kNameKaza, "風森カザ"},
    {UiText::kNameRin, "竜胆リン"},

    {UiText::kHiddenCard, "？？？？？？？？？？？？？？？？？？？？？"},
    {UiText::kChallengersWelcome, "挑戦者歓迎中！！"},
    {UiText::kUnlockHeading, "挑戦可能条件"},
    {UiText::kUnlock1, "Normal以上でクリアする。自機は問わない"},
    {UiText::kUnlock2, "Normal以上でカザも竜胆もクリアする"},
    {UiText::kUnlock3, "Normal以上で65000000点以上獲得してクリアする。自機は問わない"},
    {UiText::kUnlock4, "スペルプラクティスでどちらか一方の自機で30枚以上取得する"},
    {UiText::kUnlock5, "スペルプラクティスでどちらか一方の自機でこれ以外の全てのスペカを取得する"},
    {UiText::kExtraWarning1, "この先には極悪非道な鬼畜弾幕が待ち構えています"},
    {UiText::kExtraWarning2, "それでも挑戦しますか？"},
    {UiText::kOrdinaryNumber, "演目"},
    {UiText::kOrdinaryName, "通常攻撃 その"},
    {UiText::kOrdinaryBelow, "↓ 通常攻撃も練習できます"},
    {UiText::kCatchingUp, "選んだ秒まで進めています"},

    {UiText::kPlayCount, "総プレイ回数　"},
    {UiText::kPlayTime, "プレイ時間　"},
    {UiText::kClearCount, "総クリア回数　"},
    {UiText::kRecordsHint, "%s:スコア/スペルカード切り替え　%s:戻る"},

    {UiText::kHeadingResults, "ALL CLEAR"},
    {UiText::kSubtitleResults, "本日の公演"},
    {UiText::kResultsCharacter, "自機"},
    {UiText::kResultsDifficulty, "難易度"},
    {UiText::kResultsScore, "売上"},
    {UiText::kResultsCards, "取得スペルカード"},
    {UiText::kResultsLives, "残り座布団"},
    {UiText::kResultsBombs, "残り会心のネタ"},
    {UiText::kResultsTime, "プレイ時間"},
    {UiText::kResultsNewBest, "最大売上更新！"},
    {UiText::kResultsHint, "%s・%s:タイトルへ"},

    {UiText::kHudEasy, "Easy"},
    {UiText::kHudNormal, "Normal"},
    {UiText::kHudHard, "Hard"},
    {UiText::kHudLunatic, "Lunatic"},
    {UiText::kHudBrutal, "Brutal"},
    {UiText::kHudHiscore, "最大売上"},
    {UiText::kHudScore, "売上"},
    {UiText::kHudLives, "残り座布団"},
    {UiText::kHudBombs, "会心のネタ"},
    {UiText::kHudPower, "語彙力"},
    {UiText::kHudPointValue, "最大得点"},
    {UiText::kHudGraze, "グレイズ"},
    {UiText::kHudBullets, "弾数"},

    {UiText::kBossName, "Hane no Ito"},
    {UiText::kBonusLabel, "Bonus"},
    {UiText::kBonusFailed, "Failed"},
    {UiText::kHistoryLabel, "History"},

    {UiText::kResultFailed, "BONUS FAILED..."},
    {UiText::kResultWon, "GET SPELL CARD BONUS!!"},
    {UiText::kResultGameTime, "撃破時間 "},
    {UiText::kResultRealTime, "実時間　 "},

    {UiText::kPauseTitle, "一時停止"},
    {UiText::kPauseResume, "一時停止を解除する"},
    {UiText::kBackToTitle, "タイトルへ戻る"},
    {UiText::kRestart, "最初からやり直す"},
    {UiText::kGameOverTitle, "満身創痍"},
    {UiText::kPracticeOverTitle, "演目終演"},
    {UiText::kPracticeRetry, "もう一度やり直す"},
    {UiText::kConfirmQuestion, "本当に良いですか？"},
    {UiText::kYes, "はい"},
    {UiText::kNo, "いいえ"},
    {UiText::kMenuKeysHint, "%s:決定　%s:戻る"},
    {UiText::kMenuDecideHint, "%s:決定"},

    {UiText::kScreenshotSaved, "スクリーンショットを保存しました: "},
    {UiText::kScreenshotNoFolder, "スクリーンショット保存失敗: フォルダを作れません"},
    {UiText::kScreenshotNotWritten, "スクリーンショット保存失敗: 書き込めませんでした"},
    {UiText::kReachedNotSaved, "到達した演目を Reached.cfg に保存できませんでした"},
    {UiText::kReplayNotSaved, "リプレイを保存できませんでした"},
    {UiText::kPracticeSetUpNotSaved, "練習の設定を Practice.cfg に保存できませんでした"},
};

// The show is a broadcast comedy panel: a run goes on air, practice is a
// rehearsal, lives are cushions and bombs are the killer lines.
constexpr Table kEnglish = {
    {UiText::kStartupCaption, "Screen"},
    {UiText::kStartupQuestion, "Start in fullscreen mode?"},
    {UiText::kStartupYes, "Yes"},
    {UiText::kStartupNo, "No"},
    {UiText::kStartupKeys, "%s / Enter: choose    %s / Esc: No"},
    {UiText::kWindowTitle, "Yose Danmaku ~ Parade of Tumbling Apprentices."},

    {UiText::kMenuStart, "On Air"},
    {UiText::kMenuPractice, "Rehearsal"},
    {UiText::kMenuRecords, "The Ratings"},
    {UiText::kMenuReplays, "Replays"},
    {UiText::kMenuSettings, "Settings"},
    {UiText::kMenuQuit, "Off Air"},

    {UiText::kHeadingDifficulty, "RANK SELECT"},
    {UiText::kSubtitleDifficulty, "Choose your billing"},
    {UiText::kHeadingCharacter, "PLAYER SELECT"},
    {UiText::kSubtitleCharacter, "Tonight's guests"},
    {UiText::kHeadingPractice, "SPELL PRACTICE"},
    {UiText::kSubtitlePractice, "Rehearsal"},
    {UiText::kHeadingRecords, "RESULT"},
    {UiText::kSubtitleRecords, "Records"},

    {UiText::kEasyLine1, "For newcomers to shooters. But, but: stay sharp!"},
    {UiText::kEasyLine2, "Don't laugh it off. Play it steady and sure."},
    {UiText::kNormalLine1, "The standard bill: relaxed and fun to play."},
    {UiText::kNormalLine2, "This much you might take on with a smile?"},
    {UiText::kHardLine1, "Tougher all round, for seasoned lantern-goers."},
    {UiText::kHardLine2, "Bitter barrages may draw a wry grin or two."},
    {UiText::kLunaticLine1, "Big trouble. A rank that makes no sense at all."},
    {UiText::kLunaticLine2, "Mind you don't die laughing!"},

    {UiText::kRowEasy, "Easy"},
    {UiText::kRowNormal, "Normal"},
    {UiText::kRowHard, "Hard"},
    {UiText::kRowLunatic, "Lunatic"},
    {UiText::kRowBrutal, "Brutal"},

    {UiText::kNameKaza, "Kazamori Kaza"},
    {UiText::kNameRin, "Rindou Rin"},

    {UiText::kHiddenCard, "? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ?"},
    {UiText::kChallengersWelcome, "Challengers welcome!!"},
    {UiText::kUnlockHeading, "To open this card"},
    {UiText::kUnlock1, "Clear on Normal or above, with either player."},
    {UiText::kUnlock2, "Clear on Normal or above with both Kaza and Rin."},
    {UiText::kUnlock3, "Clear on Normal or above with 65,000,000 points or more."},
    {UiText::kUnlock4, "Capture 30 cards or more in rehearsal with one player."},
    {UiText::kUnlock5, "Capture every other card in rehearsal with one player."},
    {UiText::kExtraWarning1, "Beyond this curtain wait the most heartless barrages."},
    {UiText::kExtraWarning2, "Will you still take the stage?"},
    {UiText::kOrdinaryNumber, "#"},
    {UiText::kOrdinaryName, "Ordinary attack "},
    {UiText::kOrdinaryBelow, "↓ The ordinary attacks follow the cards"},
    {UiText::kCatchingUp, "Playing on to the chosen second"},

    {UiText::kPlayCount, "Shows played  "},
    {UiText::kPlayTime, "Time on stage  "},
    {UiText::kClearCount, "Shows cleared  "},
    {UiText::kRecordsHint, "%s: sales / spell cards   %s: back"},

    {UiText::kHeadingResults, "ALL CLEAR"},
    {UiText::kSubtitleResults, "Tonight"},
    {UiText::kResultsCharacter, "Guest"},
    {UiText::kResultsDifficulty, "Billing"},
    {UiText::kResultsScore, "Sales"},
    {UiText::kResultsCards, "Cards captured"},
    {UiText::kResultsLives, "Cushions left"},
    {UiText::kResultsBombs, "Zingers left"},
    {UiText::kResultsTime, "Time on stage"},
    {UiText::kResultsNewBest, "New best sales!"},
    {UiText::kResultsHint, "%s / %s: to the title"},

    {UiText::kHudEasy, "Easy"},
    {UiText::kHudNormal, "Normal"},
    {UiText::kHudHard, "Hard"},
    {UiText::kHudLunatic, "Lunatic"},
    {UiText::kHudBrutal, "Brutal"},
    {UiText::kHudHiscore, "Best Sales"},
    {UiText::kHudScore, "Sales"},
    {UiText::kHudLives, "Cushions"},
    {UiText::kHudBombs, "Zingers"},
    {UiText::kHudPower, "Wit"},
    {UiText::kHudPointValue, "Top Points"},
    {UiText::kHudGraze, "Graze"},
    {UiText::kHudBullets, "Bullets"},

    {UiText::kBossName, "Hane no Ito"},
    {UiText::kBonusLabel, "Bonus"},
    {UiText::kBonusFailed, "Failed"},
    {UiText::kHistoryLabel, "History"},

    {UiText::kResultFailed, "BONUS FAILED..."},
    {UiText::kResultWon, "GET SPELL CARD BONUS!!"},
    {UiText::kResultGameTime, "Time "},
    {UiText::kResultRealTime, "Real "},

    {UiText::kPauseTitle, "Intermission"},
    {UiText::kPauseResume, "Back to the show"},
    {UiText::kBackToTitle, "Back to the title"},
    {UiText::kRestart, "Restart the show"},
    {UiText::kGameOverTitle, "Battered and bruised"},
    {UiText::kPracticeOverTitle, "Curtain call"},
    {UiText::kPracticeRetry, "One more time"},
    {UiText::kConfirmQuestion, "Are you sure?"},
    {UiText::kYes, "Yes"},
    {UiText::kNo, "No"},
    {UiText::kMenuKeysHint, "%s: decide   %s: back"},
    {UiText::kMenuDecideHint, "%s: decide"},

    {UiText::kScreenshotSaved, "Screenshot saved: "},
    {UiText::kScreenshotNoFolder, "Screenshot not saved: cannot make the screenshots folder"},
    {UiText::kScreenshotNotWritten, "Screenshot not saved: the file could not be written"},
    {UiText::kReachedNotSaved, "The attack reached could not be saved in Reached.cfg"},
    {UiText::kReplayNotSaved, "The replay of this run could not be saved"},
    {UiText::kPracticeSetUpNotSaved, "The practice set-up could not be saved in Practice.cfg"},
};

// A table one entry short has a zero-initialised last entry, with id 0 and a null text, and that
// fails the check. Adding a UiText without a text in each table therefore stops the build here.
static_assert(complete(kJapanese), "the Japanese table lacks a text or is out of order");
// The English table is checked on its own, so the failing assert's message names the table that is
// incomplete.
static_assert(complete(kEnglish), "the English table lacks a text or is out of order");

// Pairs a text id with its layout box, so the box table can be checked for order like the text
// tables. In that table the title menu entries use slot 1 with 230 pixels. The records counters
// use slot 7 with 410 pixels and reserve "99999" or "9999:59:59" for the number after them. The
// result times reserve "99." after their label.
struct Box {
  // The id the box belongs to; boxes_complete compares it with the entry's position.
  UiText id;
  // A font slot of -1 marks a text not drawn with a game font, as the startup and window-title
  // texts are; their room is 0.
  UiTextBox box;
};

// Font slot, room in pixels from where the text starts to what comes next
// on its line (a number, an arrow, the edge of the playfield or screen), and
// the widest number drawn after it. Font -1: not drawn with a game font.
constexpr Box kBoxes[kUiTextCount] = {
    {UiText::kStartupCaption, {-1, 0, ""}},
    {UiText::kStartupQuestion, {-1, 0, ""}},
    {UiText::kStartupYes, {-1, 0, ""}},
    {UiText::kStartupNo, {-1, 0, ""}},
    {UiText::kStartupKeys, {-1, 0, ""}},
    {UiText::kWindowTitle, {-1, 0, ""}},

    {UiText::kMenuStart, {1, 230, ""}},
    {UiText::kMenuPractice, {1, 230, ""}},
    {UiText::kMenuRecords, {1, 230, ""}},
    {UiText::kMenuReplays, {1, 230, ""}},
    {UiText::kMenuSettings, {1, 230, ""}},
    {UiText::kMenuQuit, {1, 230, ""}},

    {UiText::kHeadingDifficulty, {3, 630, ""}},
    {UiText::kSubtitleDifficulty, {8, 620, ""}},
    {UiText::kHeadingCharacter, {3, 630, ""}},
    {UiText::kSubtitleCharacter, {8, 620, ""}},
    // These two screens keep the title's valance: the subtitle ends before
    // its first lantern.
    {UiText::kHeadingPractice, {3, 630, ""}},
    {UiText::kSubtitlePractice, {8, 110, ""}},
    {UiText::kHeadingRecords, {3, 630, ""}},
    {UiText::kSubtitleRecords, {8, 110, ""}},

    {UiText::kEasyLine1, {0, 580, ""}},
    {UiText::kEasyLine2, {0, 580, ""}},
    {UiText::kNormalLine1, {0, 580, ""}},
    {UiText::kNormalLine2, {0, 580, ""}},
    {UiText::kHardLine1, {0, 580, ""}},
    {UiText::kHardLine2, {0, 580, ""}},
    {UiText::kLunaticLine1, {0, 580, ""}},
    {UiText::kLunaticLine2, {0, 580, ""}},

    {UiText::kRowEasy, {7, 150, ""}},
    {UiText::kRowNormal, {7, 150, ""}},
    {UiText::kRowHard, {7, 150, ""}},
    {UiText::kRowLunatic, {7, 150, ""}},
    {UiText::kRowBrutal, {7, 150, ""}},

    // The right arrow moves along with a longer name (draw_choice_arrows).
    {UiText::kNameKaza, {7, 180, ""}},
    {UiText::kNameRin, {7, 180, ""}},

    {UiText::kHiddenCard, {10, 380, ""}},
    {UiText::kChallengersWelcome, {10, 380, ""}},
    {UiText::kUnlockHeading, {10, 580, ""}},
    {UiText::kUnlock1, {10, 580, ""}},
    {UiText::kUnlock2, {10, 580, ""}},
    {UiText::kUnlock3, {10, 580, ""}},
    {UiText::kUnlock4, {10, 580, ""}},
    {UiText::kUnlock5, {10, 580, ""}},
    {UiText::kExtraWarning1, {10, 580, ""}},
    {UiText::kExtraWarning2, {10, 580, ""}},
    {UiText::kOrdinaryNumber, {10, 62, "18"}},
    {UiText::kOrdinaryName, {10, 380, "8"}},
    {UiText::kOrdinaryBelow, {10, 580, ""}},
    {UiText::kCatchingUp, {10, 336, ""}},

    {UiText::kPlayCount, {7, 410, "99999"}},
    {UiText::kPlayTime, {7, 410, "9999:59:59"}},
    {UiText::kClearCount, {7, 410, "99999"}},
    {UiText::kRecordsHint, {19, 410, ""}},

    {UiText::kHeadingResults, {3, 630, ""}},
    {UiText::kSubtitleResults, {8, 110, ""}},
    // Labels from x 120 to the values at x 360; the values run to the edge.
    {UiText::kResultsCharacter, {7, 230, ""}},
    {UiText::kResultsDifficulty, {7, 230, ""}},
    {UiText::kResultsScore, {7, 230, ""}},
    {UiText::kResultsCards, {7, 230, ""}},
    {UiText::kResultsLives, {7, 230, ""}},
    {UiText::kResultsBombs, {7, 230, ""}},
    {UiText::kResultsTime, {7, 230, ""}},
    {UiText::kResultsNewBest, {7, 270, ""}},
    {UiText::kResultsHint, {19, 500, ""}},

    {UiText::kHudEasy, {17, 130, ""}},
    {UiText::kHudNormal, {17, 130, ""}},
    {UiText::kHudHard, {17, 130, ""}},
    {UiText::kHudLunatic, {17, 130, ""}},
    {UiText::kHudBrutal, {17, 130, ""}},
    // Nine-digit sales start at x 530, the marks at 530, the values at 540,
    // a six-digit graze at 530 and a four-digit bullet count at 550.
    {UiText::kHudHiscore, {10, 95, ""}},
    {UiText::kHudScore, {10, 95, ""}},
    {UiText::kHudLives, {10, 95, ""}},
    {UiText::kHudBombs, {10, 95, ""}},
    {UiText::kHudPower, {10, 85, ""}},
    {UiText::kHudPointValue, {10, 85, ""}},
    {UiText::kHudGraze, {10, 75, ""}},
    {UiText::kHudBullets, {10, 95, ""}},

    {UiText::kBossName, {11, 300, ""}},
    {UiText::kBonusLabel, {15, 33, ""}},
    {UiText::kBonusFailed, {15, 55, ""}},
    {UiText::kHistoryLabel, {15, 53, ""}},

    {UiText::kResultFailed, {0, 312, ""}},
    {UiText::kResultWon, {0, 367, ""}},
    {UiText::kResultGameTime, {12, 130, "99."}},
    {UiText::kResultRealTime, {12, 130, "99."}},

    // The menu texts start at x 50 (titles) and 100 and end before the
    // cushion tower at about x 326.
    {UiText::kPauseTitle, {0, 272, ""}},
    {UiText::kPauseResume, {0, 222, ""}},
    {UiText::kBackToTitle, {0, 222, ""}},
    {UiText::kRestart, {0, 222, ""}},
    {UiText::kGameOverTitle, {0, 272, ""}},
    {UiText::kPracticeOverTitle, {0, 272, ""}},
    {UiText::kPracticeRetry, {0, 222, ""}},
    {UiText::kConfirmQuestion, {0, 222, ""}},
    {UiText::kYes, {0, 222, ""}},
    {UiText::kNo, {0, 222, ""}},
    {UiText::kMenuKeysHint, {15, 216, ""}},
    {UiText::kMenuDecideHint, {4, 230, ""}},

    // Along the top of the screen from x 8.
    {UiText::kScreenshotSaved, {4, 624, "yose-20261214-235959-12.png"}},
    {UiText::kScreenshotNoFolder, {4, 624, ""}},
    {UiText::kScreenshotNotWritten, {4, 624, ""}},
    {UiText::kReachedNotSaved, {4, 624, ""}},
    {UiText::kReplayNotSaved, {4, 624, ""}},
    {UiText::kPracticeSetUpNotSaved, {4, 624, ""}},
};

// Checks only the ids' order, not the boxes themselves. A room of 0 and an empty widest number are
// both valid, for texts with no number after them or no game font.
constexpr bool boxes_complete() {
  // kBoxes is sized by kUiTextCount, so extra entries do not build, and missing ones are
  // zero-initialised with id 0.
  for (int32_t i = 0; i < kUiTextCount; ++i) {
    // A zeroed entry has id 0, so any missing box past index 0 fails here.
    if (static_cast<int32_t>(kBoxes[i].id) != i) return false;
  }
  return true;
}
static_assert(boxes_complete(), "every text needs its box, in id order");

}  // namespace

// The range check comes first, so a UiText made from any out-of-range integer returns "" instead
// of indexing past the tables.
const char* ui_text(int32_t language, UiText id) {
  // Both tables hold id i at entry i, so the id's integer value is the index.
  const int32_t i = static_cast<int32_t>(id);
  if (i < 0 || i >= kUiTextCount) return "";
  // Any language value other than kLanguageEnglish gets the Japanese table, so Japanese is the
  // fallback for an unknown setting.
  return (language == kLanguageEnglish ? kEnglish : kJapanese)[i].text;
}

// Reads the language from the player's options on each call, so a changed language applies to the
// next text asked for.
const char* ui_text(const GameState& gs, UiText id) { return ui_text(gs.player_options.language, id); }

// Chooses between two picture indices by language. English gets its own picture only when english
// is 0 or more, so an english of -1 means there is no English picture and the Japanese one is
// used. With the language English and english at -1, the result is japanese.
int32_t picture_in_language(const GameState& gs, int32_t japanese, int32_t english) {
  return gs.player_options.language == kLanguageEnglish && english >= 0 ? english : japanese;
}

// An out-of-range id gets the same box as a text drawn without a game font: font -1, no room and
// no number.
UiTextBox ui_text_box(UiText id) {
  const int32_t i = static_cast<int32_t>(id);
  return i >= 0 && i < kUiTextCount ? kBoxes[i].box : UiTextBox{-1, 0, ""};
}
