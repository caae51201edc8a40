// The small text files of ours beside the save files (Options.cfg,
// Reached.cfg): read whole without waiting on anything that is no regular
// file, split into "name = value" lines, and replaced whole through a
// temporary file, so a failed write leaves the old file as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The whole file; "" when there is none, nothing when something else is in
// its place (a folder, a named pipe, a file too large to be ours, a link to
// nothing), which is then left alone and *why says what it is. Opening never
// waits, so a pipe cannot hang the game.
std::optional<std::string> read_own_text_file(const char* file, std::string* why = nullptr);

// Writes `text` through a temporary file renamed over `file` (over the file a
// symbolic link there leads to, so the link stays). false, with *why, when it
// could not be written (the old file is then untouched).
bool replace_own_text_file(const char* file, const std::string& text, std::string* why = nullptr);

std::string_view trim_blanks(std::string_view s);

// "name = value" split at the first '='; false for comments and other lines.
bool split_option_line(std::string_view line, std::string_view& name, std::string_view& value);

// A line ends at LF, CR LF or a lone CR, as each system writes them.
template <typename Each>
void for_each_line(std::string_view text, Each each) {
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    each(text.substr(0, end));
    if (end == std::string_view::npos) break;
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crlf ? 2 : 1));
  }
}
