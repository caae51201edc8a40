# Game texts. The .tsv files beside this snippet (Japanese) and in en/
# (English) are checked line by line and against each other, and compiled
# into the `game` library (a malformed line or an entry one language lacks
# fails the build with its file and line), so the program never reads them at
# run time.
file(GLOB game_text_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.tsv ${CMAKE_CURRENT_LIST_DIR}/en/*.tsv)
set(game_texts_source ${CMAKE_BINARY_DIR}/generated/embedded_texts.cpp)
add_custom_command(
  OUTPUT ${game_texts_source}
  COMMAND ${CMAKE_COMMAND} -DTEXTS_DIR=${CMAKE_CURRENT_LIST_DIR} -DOUTPUT=${game_texts_source}
          -P ${CMAKE_CURRENT_LIST_DIR}/embed_texts.cmake
  DEPENDS ${game_text_files} ${CMAKE_CURRENT_LIST_DIR}/embed_texts.cmake
  COMMENT "Checking and embedding the game texts"
  VERBATIM)
target_sources(game PRIVATE ${game_texts_source})
