# Run by CPack on its staging tree before it packs: the program moves from
# usr/bin to usr/games, as Debian's policy for games asks. From either folder
# ../share/yose is where its assets lie.
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*usr/bin/yose")
foreach(program IN LISTS programs)
  cmake_path(GET program PARENT_PATH bin)
  cmake_path(GET bin PARENT_PATH usr)
  file(MAKE_DIRECTORY ${usr}/games)
  file(RENAME ${program} ${usr}/games/yose)
  file(GLOB left ${bin}/*)
  if(NOT left)
    file(REMOVE_RECURSE ${bin})
  endif()
endforeach()
