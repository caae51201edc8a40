// The kept replays as the replay menu lists them: read from the folder,
// newest first, each file parsed for its summary but never played.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "app/replay_file.h"

struct ReplayRow {
  std::string path;
  std::time_t written = 0;  // when the file was last written
  bool kept = false;        // renamed out of the rotation: the player's own
  ReplayDamage damage;      // why it cannot be watched; kNone when it can
  Replay replay;            // its run and summary (inputs and checks dropped)
};

std::vector<ReplayRow> list_replays(const std::string& folder);

// Renames a replay of the rotation to "kept-NAME", out of the trimming.
// Returns the new path, or "" with the reason in error.
std::string keep_replay_file(const std::string& path, std::string& error);
// Removes that one file; false with the reason in error.
bool delete_replay_file(const std::string& path, std::string& error);
