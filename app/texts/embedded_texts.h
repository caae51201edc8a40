#pragma once

#include <cstddef>

// One game text file from app/texts/, compiled into the program by
// texts.cmake so that the game never has to find it on disk.
struct EmbeddedTextFile {
  const char* name;   // file name, e.g. "spell_names.tsv"
  const char* bytes;  // the file's bytes, followed by a NUL
  std::size_t size;   // byte count without the NUL
};

extern const EmbeddedTextFile embedded_text_files[];
extern const std::size_t embedded_text_file_count;
