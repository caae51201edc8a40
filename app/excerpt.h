// Text from the command line or a script, as a message quotes it.
#pragma once

#include <string>
#include <string_view>

// At most the first 60 bytes or so, then "..." where the text goes on; every
// byte that is not part of a printable character (a NUL, a newline, binary
// junk, broken UTF-8) as \xNN and a backslash as \\, so that what is quoted
// can neither swamp the message, cut it short nor garble the terminal.
std::string excerpt(std::string_view text);
