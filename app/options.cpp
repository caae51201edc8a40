#include "app/options.h"

#include <cerrno>
#include <cstdlib>

const char* const kUsage =
    "usage: yose [--windowed | --fullscreen] [--frames N] [--fast] [--seed N]\n"
    "            [--input FILE] [--record FILE] [--screenshot N:FILE]... [--dump-state FILE]\n"
    "            [--start story:D:C | --start practice:A:D:C]\n";

namespace {

bool parse_count(const std::string& text, int64_t& out) {
  if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  errno = 0;
  out = std::strtoll(text.c_str(), nullptr, 10);
  return errno == 0;
}

// story:D:C (difficulty 1..4) or practice:A:D:C (attack 1..23, difficulty
// 1..5); C is the character, 0 or 1.
bool parse_start(const std::string& text, StartChoice& out) {
  std::vector<std::string> parts;
  for (size_t from = 0;;) {
    const size_t colon = text.find(':', from);
    parts.push_back(text.substr(from, colon - from));
    if (colon == std::string::npos) break;
    from = colon + 1;
  }
  const bool practice = parts[0] == "practice";
  if (!(practice ? parts.size() == 4 : parts[0] == "story" && parts.size() == 3)) return false;
  int64_t numbers[3];
  for (size_t i = 1; i < parts.size(); ++i) {
    if (!parse_count(parts[i], numbers[i - 1])) return false;
  }
  const int64_t* n = numbers;
  out.set = true;
  out.practice_mode = practice ? 1 : 0;
  out.practice_attack = practice ? static_cast<int32_t>(*n++) : 0;
  out.difficulty = static_cast<int32_t>(n[0]);
  out.character = static_cast<int32_t>(n[1]);
  const bool attack_ok = !practice || (out.practice_attack >= 1 && out.practice_attack <= 23);
  return attack_ok && out.difficulty >= 1 && out.difficulty <= (practice ? 5 : 4) && out.character >= 0 &&
         out.character <= 1;
}

}  // namespace

bool parse_options(int argc, const char* const* argv, Options& out, std::string& error) {
  out = Options{};
  for (int i = 1; i < argc; ++i) {
    const std::string opt = argv[i];
    auto fail = [&](const std::string& why) {
      error = why;
      return false;
    };
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) return fail(opt + " needs a value");
      v = argv[++i];
      return true;
    };
    std::string v;
    int64_t n;
    if (opt == "--windowed") {
      out.windowed = 1;
    } else if (opt == "--fullscreen") {
      out.windowed = 0;
    } else if (opt == "--fast") {
      out.fast = true;
    } else if (opt == "--frames") {
      if (!value(v)) return false;
      if (!parse_count(v, n)) return fail("--frames needs a whole number, not '" + v + "'");
      out.frames = n;
    } else if (opt == "--seed") {
      if (!value(v)) return false;
      if (!parse_count(v, n)) return fail("--seed needs a whole number, not '" + v + "'");
      out.has_seed = true;
      out.seed = static_cast<uint64_t>(n);
    } else if (opt == "--input") {
      if (!value(out.input_file)) return false;
    } else if (opt == "--record") {
      if (!value(out.record_file)) return false;
    } else if (opt == "--dump-state") {
      if (!value(out.dump_file)) return false;
    } else if (opt == "--start") {
      if (!value(v)) return false;
      if (!parse_start(v, out.start))
        return fail("--start needs story:D:C or practice:A:D:C, not '" + v + "'");
    } else if (opt == "--screenshot") {
      if (!value(v)) return false;
      const size_t colon = v.find(':');
      if (colon == std::string::npos || !parse_count(v.substr(0, colon), n) || colon + 1 == v.size())
        return fail("--screenshot needs N:FILE, not '" + v + "'");
      out.screenshots.push_back({n, v.substr(colon + 1)});
    } else {
      return fail("unknown option '" + opt + "'");
    }
  }
  return true;
}
