/*
 * Checks the text input script: parse_input_script turns an optional seed line, then lines of a
 * frame number and button names, into entries with strictly rising frames. script_buttons_at gives
 * the buttons of the latest entry at or before a frame, and that entry's buttons hold until the
 * next one. Errors read "file:line: message" and quote a short escaped excerpt. load_input_script
 * adds file checks on top of the parser. The recorder writes each pass's buttons in a form that
 * loads back to the same buttons per pass, and sample_keys merges script buttons into input
 * whatever the key layout.
 */
#include "app/input_script.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <cstdio>

#include "app/input.h"
#include "platform/key_codes.h"

namespace {

// The bare "0" line is an entry holding no buttons; comment, blank and seed lines make no entries,
// so three remain.
TEST(InputScriptTest, ParsesSeedCommentsAndEntries) {
  InputScript s;
  std::string error;
  ASSERT_TRUE(parse_input_script("# a run\nseed 42\n\n0\n10 shot  up # fire\n25 bomb\n", "run.txt", s, error))
      << error;
  EXPECT_TRUE(s.has_seed);
  EXPECT_EQ(s.seed, 42u);
  ASSERT_EQ(s.entries.size(), 3u);
  EXPECT_EQ(s.entries[1].frame, 10);
  EXPECT_EQ(s.entries[1].held, (1u << kButtonShot) | (1u << kButtonUp));

  // Frame 9 still reads the frame 0 entry and 24 the frame 10 one; past the last entry, its bomb
  // stays held.
  EXPECT_EQ(script_buttons_at(s, 0), 0u);
  EXPECT_EQ(script_buttons_at(s, 9), 0u);
  EXPECT_EQ(script_buttons_at(s, 10), s.entries[1].held);
  EXPECT_EQ(script_buttons_at(s, 24), s.entries[1].held);
  EXPECT_EQ(script_buttons_at(s, 1000), 1u << kButtonBomb);
}

TEST(InputScriptTest, BadScriptsNameTheFileAndLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"0 shot\n5 jump\n", "run.txt:2: unknown button 'jump'"},
      {"10\n10 shot\n", "run.txt:2: frame 10 does not come after frame 10"},
      {"10\n3\n", "run.txt:2: frame 3 does not come after frame 10"},
      {"0\nseed 3\n", "run.txt:2: 'seed' may only stand on the first line"},
      {"seed\n", "run.txt:1: 'seed' needs a whole number"},
      {"seed -4\n", "run.txt:1: 'seed' needs a whole number"},
      {"seed 4 5\n", "run.txt:1: unexpected '5' after the seed"},
      {"\n\nshot\n", "run.txt:3: expected a frame number, found 'shot'"},
      {"-1 shot\n", "run.txt:1: expected a frame number, found '-1'"},
      {"99999999999999999999999 up\n", "run.txt:1: expected a frame number"},
      {"1x up\n", "run.txt:1: expected a frame number, found '1x'"},
  };
  for (const auto& c : cases) {
    InputScript s;
    std::string error;
    EXPECT_FALSE(parse_input_script(c.text, "run.txt", s, error)) << c.text;
    // Only the start of the message is compared, since some messages go on, for example with the
    // list of known buttons.
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << "got: " << error;
  }
}

TEST(InputScriptTest, MissingFileIsReported) {
  InputScript s;
  std::string error;
  EXPECT_FALSE(load_input_script("/nonexistent/run.txt", s, error));
  EXPECT_EQ(error, "/nonexistent/run.txt: cannot open the input script");
}

// A folder opens like a file, but it is no empty script; a named pipe with
// no writer is refused at once instead of waiting for one.
TEST(InputScriptTest, AFolderOrAPipeIsNoScript) {
  InputScript s;
  std::string error;
  // TempDir names a folder, which the loader rejects by kind.
  EXPECT_FALSE(load_input_script(::testing::TempDir(), s, error));
  EXPECT_EQ(error, ::testing::TempDir() + ": cannot read the input script (not a regular file)");

  // The process id keeps the pipe's name apart from other runs of the test.
  const std::string pipe = ::testing::TempDir() + "input-script-pipe-" + std::to_string(getpid());
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_FALSE(load_input_script(pipe, s, error));
  EXPECT_EQ(error, pipe + ": cannot read the input script (not a regular file)");
  std::remove(pipe.c_str());
}

// Reading is linear: 64 MiB of blank and comment lines are passed over in
// well under a second (a stream made per line took 12 s).
TEST(InputScriptTest, AHugeFileOfBlankLinesIsReadQuickly) {
  // Every 4096 bytes, eight newlines become a comment line; the bound keeps each replacement
  // inside the text.
  std::string text(kMaxTextFileBytes, '\n');
  for (size_t i = 0; i + 8 < text.size(); i += 4096) text.replace(i, 8, "  # note");
  // The appended line follows the last newline, so its number is the newline count plus one.
  const auto fly_line = std::count(text.begin(), text.end(), '\n') + 1;
  text += "7 fly\n";
  InputScript s;
  std::string error;
  // Processor time, so that a busy machine does not fail the test.
  const std::clock_t begun = std::clock();
  EXPECT_FALSE(parse_input_script(text, "big.txt", s, error));
  const double seconds = static_cast<double>(std::clock() - begun) / CLOCKS_PER_SEC;
  // The error names the last line, so the whole text was read; this list of known buttons includes
  // screenshot.
  EXPECT_EQ(error, "big.txt:" + std::to_string(fly_line) + ": unknown button 'fly' (known: up down left right shot bomb slow skip pause screenshot)");
  EXPECT_LT(seconds, 2.0);
}

// What a message quotes of a bad script is short and escaped, however long
// or binary the script.
TEST(InputScriptTest, MessagesQuoteAShortEscapedExcerpt) {
  using namespace std::string_literals;
  // A 5 MiB button name is cut to 60 characters and "...", and NUL and control bytes appear as \x
  // with two uppercase hex digits.
  const struct {
    std::string text, message;
  } cases[] = {
      {"0 " + std::string(5 << 20, 'j') + "\n", "run.txt:1: unknown button '" + std::string(60, 'j') + "...' (known:"},
      {"0 sh\0ot\n"s, "run.txt:1: unknown button 'sh\\x00ot' (known:"},
      {"\x7f\x45LF\x02\x01\n", "run.txt:1: expected a frame number, found '\\x7FELF\\x02\\x01'"},
      {"seed 1 \x1b[2J\n", "run.txt:1: unexpected '\\x1B[2J' after the seed"},
  };
  for (const auto& c : cases) {
    InputScript s;
    std::string error;
    EXPECT_FALSE(parse_input_script(c.text, "run.txt", s, error));
    EXPECT_EQ(error.substr(0, c.message.size()), c.message);
    EXPECT_LT(error.size(), 200u);
  }
}

// A script names buttons, not keys: they act the same whatever keys the
// player has put on them, and the screenshot key is named as well.
TEST(InputScriptTest, ButtonsActAsTheKeyboardsButtonsWhateverTheLayout) {
  // Shot's key is moved to Space and slow has no key at all in the remapped layout, yet the
  // script's bits come through unchanged.
  const uint32_t script = (1u << kButtonShot) | (1u << kButtonSlow) | (1u << kButtonPause) | (1u << kButtonScreenshot);
  PlayerOptions remapped;
  remapped.keys[kKeyShot][0] = key::kSpace;
  remapped.keys[kKeySlow][0] = kNoKey;
  remapped.keys[kKeySlow][1] = kNoKey;
  for (const PlayerOptions& layout : {PlayerOptions{}, remapped}) {
    // No key down and a zero pad, so only the script sets buttons.
    const uint8_t keys[256] = {};
    InputState in;
    sample_keys(in, keys, layout.keys, script);
    sample_pad(in, 0);
    EXPECT_EQ(held_buttons(in), script);
    EXPECT_EQ(button_hold(in, in.btn_shot), 1);
  }
}

TEST(InputScriptTest, RecordingReadsBackAsTheSameScript) {
  const std::string path = ::testing::TempDir() + "/yose-record.txt";
  InputRecorder r;
  ASSERT_TRUE(recorder_open(r, path, 77));
  // Pass 5 goes back to nothing held, so the read-back must see a change to no buttons too.
  const uint32_t held[] = {0, 0, 1u << kButtonShot, 1u << kButtonShot, (1u << kButtonShot) | (1u << kButtonLeft), 0};
  for (int pass = 0; pass < 6; ++pass) recorder_pass(r, pass, held[pass]);
  recorder_close(r);

  InputScript s;
  std::string error;
  ASSERT_TRUE(load_input_script(path, s, error)) << error;
  EXPECT_EQ(s.seed, 77u);
  for (int pass = 0; pass < 6; ++pass) EXPECT_EQ(script_buttons_at(s, pass), held[pass]) << pass;
  std::remove(path.c_str());
}

}  // namespace
