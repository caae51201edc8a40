#include "app/state_dump.h"

#include <cstdio>

#include "app/game_state.h"

namespace {

struct JsonObject {
  std::string text = "{";
  void add(const char* name, double value) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%s\n  \"%s\": %.17g", text.size() > 1 ? "," : "", name, value);
    text += buffer;
  }
  std::string close() { return text + "\n}\n"; }
};

}  // namespace

std::string state_dump_json(const GameState& gs, int64_t passes) {
  JsonObject j;
  j.add("passes", static_cast<double>(passes));
  j.add("func_state", gs.func_state);
  j.add("menu_screen", gs.menu.menu_screen);
  j.add("cursor", gs.menu.cursor);
  j.add("difficulty", gs.difficulty);
  j.add("character", gs.character);
  j.add("practice_mode", gs.practice_mode);
  j.add("practice_attack", gs.practice_attack);
  // The run's counters join as the run is built; until then they read 0.
  for (const char* name : {"score", "hiscore", "lives", "bombs", "power", "point_value", "graze", "paused",
                           "game_over", "player_x", "player_y", "player_state", "attack_no", "boss_hp",
                           "bullet_count", "shot_count", "item_count", "effect_count"})
    j.add(name, 0);
  return j.close();
}

bool write_state_dump(const std::string& path, const GameState& gs, int64_t passes) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  const std::string json = state_dump_json(gs, passes);
  const bool ok = std::fwrite(json.data(), 1, json.size(), f) == json.size();
  return std::fclose(f) == 0 && ok;
}
