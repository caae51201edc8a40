# Run by CPack on its staging tree before it packs: the program moves from
# usr/bin to usr/games, as Debian's policy for games asks. From either folder
# ../share/yose is where its assets lie. The brush font, a copy of Debian's
# fonts-kouzan-mouhitsu face, becomes a link to that package's file, which
# the package depends on: Debian's one copy of the face is used, and the
# package carries no font file of its own.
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

set(brush_font_in_debian ../../../fonts/truetype/kouzan-mouhitsu/kouzan-mouhitsu.ttf)
file(GLOB_RECURSE brush_fonts LIST_DIRECTORIES false
  "${CPACK_TEMPORARY_DIRECTORY}/*usr/share/yose/GameData/font/墨流毛筆フォント.ttf")
foreach(font IN LISTS brush_fonts)
  file(REMOVE ${font})
  file(CREATE_LINK ${brush_font_in_debian} ${font} SYMBOLIC)
endforeach()
