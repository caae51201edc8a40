// A JSON picture of the game's main counters, for tests and recordings.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

struct GameState;

std::string state_dump_json(const GameState& gs, int64_t passes);
// Writes the dump into a file opened for it beforehand, and closes the file;
// false when any of it could not be written.
bool write_state_dump(std::FILE* file, const GameState& gs, int64_t passes);
