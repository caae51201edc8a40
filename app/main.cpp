/*
 * Parses the command line, loads the optional input script and replay, checks that --from-fall
 * names a lost cushion the replay actually has, then hands control to run_program. Each of these
 * setup errors prints to stderr and exits with 2; --help prints the usage and exits with 0.
 */
#include <cstdio>
#include <string>

#include "app/input_script.h"
#include "app/options.h"
#include "app/program.h"
#include "app/replay_file.h"

int main(int argc, char** argv) {
  Options options;
  std::string error;
  if (!parse_options(argc, argv, options, error)) {
    std::fprintf(stderr, "yose: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  if (options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  InputScript script;
  if (!options.input_file.empty() && !load_input_script(options.input_file, script, error)) {
    std::fprintf(stderr, "yose: %s\n", error.c_str());
    return 2;
  }
  Replay replay;
  if (!options.replay_file.empty() && !load_replay(options.replay_file, replay, error)) {
    std::fprintf(stderr, "yose: %s\n", error.c_str());
    return 2;
  }
  if (options.from_fall > 0 &&
      !nth_fall(replay.marks.data(), static_cast<int32_t>(replay.marks.size()), options.from_fall)) {
    std::fprintf(stderr, "yose: %s: --from-fall %d: the run lost fewer cushions\n", options.replay_file.c_str(),
                 options.from_fall);
    return 2;
  }
  // An empty file name passes null, so run_program sees no script or replay rather than an empty
  // one.
  return run_program(options, options.input_file.empty() ? nullptr : &script,
                     options.replay_file.empty() ? nullptr : &replay);
}
