// Cell access to the save files: fixed-width little-endian cells, read and
// written one at a time where the data changes. A file is never rewritten
// whole, so cells written by one part of the game survive the others.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>

// Only regular files are used: anything else in a save file's place (a
// folder, a named pipe, a device) counts as missing and takes no writes.
// The cell functions below find a relative name in the save folder
// (save/save_folder.h); the three openers find it in the working directory.

// A descriptor of a regular file opened with `flags`, or -1.
int open_regular(const char* file, int flags);
// A regular file to read; nullptr for anything else.
std::FILE* open_input_stream(const char* file);
// A regular file written from empty (made if missing), or a device such as
// /dev/null; nullptr for a folder, a named pipe or a socket.
std::FILE* open_output_stream(const char* file);

// A cell wholly inside the file; nothing when it lies at or past the end.
std::optional<int32_t> find_cell(const char* file, int index);
// A cell at or past the end of the file (or of a missing file) reads as 0.
int32_t read_cell(const char* file, int index);
void read_cells(const char* file, int first, int count, int32_t* destination);

// While off, nothing is written or created: a watched replay plays the game
// without touching the player's records. On at start.
void set_save_writes(bool on);
// Off while a run is played that counts in no record (a practice begun past
// its attack's start, slowed, or with other resources): nothing is written
// either. On at start.
void set_run_counted(bool counted);
// Whether a write now reaches the files: both of the above are on.
bool save_writes_enabled();

// Writes into an existing file without truncating it; writing past the end
// extends the file with zero cells. A file that cannot be opened is skipped.
void write_cell(const char* file, int index, int32_t value);

// Config.svd keeps doubles in 8-byte cells.
double read_config_value(int index);
void write_config_value(int index, double value);

// Creates the file empty when it cannot be opened for reading; something
// else in its place is left there, and the file stays unusable.
void ensure_file(const char* file);

// A regular file that can be opened for reading is there.
bool file_exists(const char* file);

// One more, held at the top of the range: a count kept in a file may have
// reached it, or been damaged to it, and must not overflow.
constexpr int32_t saturating_increment(int32_t count) { return count == INT32_MAX ? count : count + 1; }
