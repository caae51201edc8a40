// How messages quote what they were given: short, escaped, never cut short.
#include "app/excerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each case feeds one byte string to excerpt and compares the whole result. Well-formed printable
// UTF-8 is kept as it is. Controls, DEL, stray or invalid sequences (overlong, surrogate, past
// U+10FFFF) and the C1 control U+0085 are written byte by byte as upper-case \xHH. A backslash is
// doubled, so an escape in the output is never mistaken for one in the input. Up to 60 bytes are
// kept whole. At 61 bytes or more, the first 60 are kept and "..." is added; bytes past the cut,
// even a NUL, are dropped rather than escaped.
TEST(ExcerptTest, PrintableTextIsKeptAndEverythingElseEscaped) {
  using namespace std::string_literals;
  // Texts are std::string, and the NUL cases use the s suffix, because a plain literal such as
  // "a\0b" would stop at its NUL and give only "a".
  const struct {
    const char* name;
    std::string text, quoted;
  } cases[] = {
      {"plain", "fly", "fly"},
      {"empty", "", ""},
      {"UTF-8 text", "放送開始", "放送開始"},
      {"a NUL inside", "a\0b"s, "a\\x00b"},
      {"line breaks and tabs", "a\nb\r\tc", "a\\x0Ab\\x0D\\x09c"},
      {"escape sequences", "\x1b[2J", "\\x1B[2J"},
      {"a backslash", "a\\x41", "a\\\\x41"},
      {"binary junk", "\xff\xfe\x80", "\\xFF\\xFE\\x80"},
      {"a character cut short", "\xe6\x94", "\\xE6\\x94"},
      {"an overlong encoding", "\xc0\xaf", "\\xC0\\xAF"},
      {"a surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
      {"past the last code point", "\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"a control character in UTF-8", "\xc2\x85", "\\xC2\\x85"},
      {"DEL", "\x7f", "\\x7F"},
      {"60 bytes, whole", std::string(60, 'w'), std::string(60, 'w')},
      {"61 bytes, cut", std::string(61, 'w'), std::string(60, 'w') + "..."},
      {"five megabytes, cut", std::string(5 << 20, 'w'), std::string(60, 'w') + "..."},
      {"junk past the cut", std::string(60, 'w') + "\0"s, std::string(60, 'w') + "..."},
  };
  // The case name is streamed into each failure, so a failing case says which one it was.
  for (const auto& c : cases) EXPECT_EQ(excerpt(c.text), c.quoted) << c.name;
}

}  // namespace
