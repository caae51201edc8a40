// A JSON picture of the game's main counters, for tests and recordings.
#pragma once

#include <cstdint>
#include <string>

struct GameState;

std::string state_dump_json(const GameState& gs, int64_t passes);
bool write_state_dump(const std::string& path, const GameState& gs, int64_t passes);
