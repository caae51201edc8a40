// What the player reads of replays: the replay menu and the watching, in
// Japanese and English.
#pragma once

#include <string>

#include "app/replay_file.h"

struct GameState;

enum class ReplayText {
  kLabel,        // the corner label while a replay plays
  kPaused,       // after the label while paused
  kSpeedFormat,  // "x%d", the speed after the label
  kHelp,         // the keys while watching, one line along the bottom: the keys of shot, bomb,
                 // left, right, up, down and pause
  kMenuItem,     // the main menu's entry
  kHeading,      // the replay menu's English heading and Japanese subtitle
  kSubheading,
  kMenuHelp,  // the keys of the replay menu: of shot, bomb, slow and skip
  kNone,      // no replay kept
  kStory,
  kPractice,
  kCleared,
  kLost,
  kLeft,
  kAttackFormat,  // "%d": an ordinary attack, numbered as the practice list numbers it
  kCardFormat,    // "%d": the practised card, numbered as the practice list numbers it
  kScoreFormat,   // "%lld"
  kKeptMark,      // before a replay the player kept
  kDamaged,       // before why a file cannot be watched
  kAskKeep,
  kAskDelete,
  kNoLongerMatches,  // "%lld": the frame
  // Why a file cannot be watched, by ReplayFault.
  kFaultUnreadable,
  kFaultEmpty,
  kFaultNotReplay,
  kFaultOtherVersion,
  kFaultCutShort,
  kFaultLineFormat,  // "%lld": the first bad line
  kKeepFailed,
  kDeleteFailed,
  kSetUpFormat,  // "%d:%02d %d%% %d %d": a practice's start, speed, cushions and bombs
  kCount,
};

// In the player's language.
const char* replay_text_for(const GameState& gs, ReplayText text);
// A text with one "%lld" in it, filled in.
std::string replay_text_with_number(const GameState& gs, ReplayText text, long long number);
// Why a replay cannot be watched, in the player's language; "" when it can.
std::string replay_damage_text(const GameState& gs, const ReplayDamage& damage);
