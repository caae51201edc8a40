// The texts a player reads on the screens (menus, records, practice list,
// HUD, pause and game-over menus, spell results, the start-up question), one
// table per language. Drawing code names a text by its id and never holds
// the words itself. The story texts (card names, comments, dialogues) are in
// app/game_texts.h.
#pragma once

#include <cstdint>

struct GameState;

enum class UiText : int32_t {
  // Start-up question and window caption.
  kStartupCaption,
  kStartupQuestion,
  kStartupYes,
  kStartupNo,
  kStartupKeys,  // "%s", "%s": the keys of shot (decide) and bomb (no)
  kWindowTitle,

  // Main menu.
  kMenuStart,
  kMenuPractice,
  kMenuRecords,
  kMenuReplays,
  kMenuSettings,
  kMenuQuit,

  // Screen headings: the English title and the subtitle under it.
  kHeadingDifficulty,
  kSubtitleDifficulty,
  kHeadingCharacter,
  kSubtitleCharacter,
  kHeadingPractice,
  kSubtitlePractice,
  kHeadingRecords,
  kSubtitleRecords,

  // Difficulty descriptions, two lines each, Easy to Lunatic.
  kEasyLine1,
  kEasyLine2,
  kNormalLine1,
  kNormalLine2,
  kHardLine1,
  kHardLine2,
  kLunaticLine1,
  kLunaticLine2,

  // Difficulty names on the practice list and the records, rows 1..5.
  kRowEasy,
  kRowNormal,
  kRowHard,
  kRowLunatic,
  kRowBrutal,

  // The two player characters.
  kNameKaza,
  kNameRin,

  // Practice list.
  kHiddenCard,
  kChallengersWelcome,
  kUnlockHeading,
  kUnlock1,
  kUnlock2,
  kUnlock3,
  kUnlock4,
  kUnlock5,
  kExtraWarning1,
  kExtraWarning2,
  // The ordinary attacks under the cards: the attack's number and its place
  // in the story follow the first two; the third says they are there.
  kOrdinaryNumber,
  kOrdinaryName,
  kOrdinaryBelow,
  kCatchingUp,

  // Records: labels that a number follows, and the page hint.
  kPlayCount,
  kPlayTime,
  kClearCount,
  kRecordsHint,

  // Results of a cleared story run: labels that a value follows, the new
  // best mark and the hint.
  kHeadingResults,
  kSubtitleResults,
  kResultsCharacter,
  kResultsDifficulty,
  kResultsScore,
  kResultsCards,
  kResultsLives,
  kResultsBombs,
  kResultsTime,
  kResultsNewBest,
  kResultsHint,

  // Side panel.
  kHudEasy,
  kHudNormal,
  kHudHard,
  kHudLunatic,
  kHudBrutal,
  kHudHiscore,
  kHudScore,
  kHudLives,
  kHudBombs,
  kHudPower,
  kHudPointValue,
  kHudGraze,
  kHudBullets,

  // Boss status and the spell card's bonus line.
  kBossName,
  kBonusLabel,
  kBonusFailed,
  kHistoryLabel,

  // Spell result; the two time labels have their numbers after them.
  kResultFailed,
  kResultWon,
  kResultGameTime,
  kResultRealTime,

  // Pause and game-over menus.
  kPauseTitle,
  kPauseResume,
  kBackToTitle,
  kRestart,
  kGameOverTitle,
  kPracticeOverTitle,
  kPracticeRetry,
  kConfirmQuestion,
  kYes,
  kNo,
  kMenuKeysHint,    // "%s", "%s": the keys of shot (decide) and bomb (back)
  kMenuDecideHint,  // "%s": the key of shot, on the title menu that has no way back

  // What became of a screenshot; the saved file's name follows the first.
  kScreenshotSaved,
  kScreenshotNoFolder,
  kScreenshotNotWritten,
  // Changes that could not be kept.
  kReachedNotSaved,
  kReplayNotSaved,
  kPracticeSetUpNotSaved,

  kCount
};

inline constexpr int32_t kUiTextCount = static_cast<int32_t>(UiText::kCount);

// The text in `language` (kLanguageJapanese, kLanguageEnglish); any other
// value reads as Japanese.
const char* ui_text(int32_t language, UiText id);
// The text in the player's language.
const char* ui_text(const GameState& gs, UiText id);

// `base` + k: the k-th of a run of consecutive ids (a difficulty's lines,
// the rows, the unlock conditions).
constexpr UiText ui_text_at(UiText base, int k) { return static_cast<UiText>(static_cast<int32_t>(base) + k); }

// The English or the Japanese version of a picture with words on it, by the
// player's language; an English picture that failed to load gives way to the
// Japanese one.
int32_t picture_in_language(const GameState& gs, int32_t japanese, int32_t english);

// Where a text is drawn, for the check that it fits: the font slot and the
// widest it may be in pixels, numbers drawn after it included.
struct UiTextBox {
  int font;
  int width;
  const char* sample_suffix;  // what follows the text on screen at its widest ("" for none)
};
UiTextBox ui_text_box(UiText id);
