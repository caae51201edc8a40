/*
 * Lists the replay folder's ".replay" files for the replay menu, newest first. Each file is parsed
 * for its summary, and its inputs and checks are then dropped. The keep and delete actions change
 * one file on disk, and the menu learns of the change by listing again.
 */
#include "app/replay_list.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/excerpt.h"

namespace fs = std::filesystem;

std::vector<ReplayRow> list_replays(const std::string& folder) {
  std::vector<ReplayRow> rows;
  std::error_code ec;
  // The loop stops at the first error from the iterator, so a missing or unreadable folder gives
  // an empty list rather than a failure.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code entry_ec;
    // An entry whose status cannot be read counts as not a regular file and is skipped.
    if (it->path().extension() != ".replay" || !it->is_regular_file(entry_ec)) continue;
    ReplayRow row;
    row.path = it->path().string();
    row.kept = !is_rotation_name(it->path().filename().string());
    const auto written = it->last_write_time(entry_ec);
    row.written = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
    std::string error;
    // A file that fails to parse still gets a row, with row.damage saying why it cannot be
    // watched.
    if (load_replay(row.path, row.replay, error, &row.damage)) {
      row.replay.inputs = {};
      row.replay.checks = {};
    }
    rows.push_back(std::move(row));
  }
  std::sort(rows.begin(), rows.end(), [](const ReplayRow& a, const ReplayRow& b) {
    // Files written in the same second fall back to the path, in descending order, so the order
    // does not change between listings.
    return a.written != b.written ? a.written > b.written : a.path > b.path;
  });
  return rows;
}

std::string keep_replay_file(const std::string& path, std::string& error) {
  const fs::path from(path);
  const fs::path to = from.parent_path() / ("kept-" + from.filename().string());
  std::error_code ec;
  // Checked first because a rename onto an existing file could replace the player's kept replay.
  if (fs::exists(to, ec)) {
    error = excerpt(to.string()) + ": a kept replay has that name already";
    return "";
  }
  fs::rename(from, to, ec);
  if (ec) {
    error = excerpt(path) + ": cannot rename the replay";
    return "";
  }
  return to.string();
}

bool delete_replay_file(const std::string& path, std::string& error) {
  std::error_code ec;
  // remove returns false for a file that is already gone, so that also counts as a failure.
  if (!fs::remove(path, ec) || ec) {
    error = excerpt(path) + ": cannot delete the replay";
    return false;
  }
  return true;
}
