// The program from start-up to shutdown.
#pragma once

#include "app/input_script.h"
#include "app/options.h"
#include "app/replay_file.h"

// Returns the process exit status: 0 after a normal end (the quit scene, the
// window closed, SIGINT or SIGTERM), -1 when the platform fails to start, 2
// when a file the automation options name could not be written or a
// screenshot was not taken, when a watched replay no longer matches the
// game, or when there is no usable folder for the save files. `script` is
// used when options name an input file, `replay` when they name a replay to
// watch.
int run_program(const Options& options, InputScript* script, const Replay* replay);
