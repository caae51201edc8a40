# Writes the text folder of one CASE into WORK_DIR, runs the texts check on
# it and fails unless the check answers as that case expects:
#   cmake -DCASE=<case> -DWORK_DIR=<dir> -DEMBED_SCRIPT=<embed_texts.cmake> -P language_check.cmake

cmake_minimum_required(VERSION 3.25)

set(tab "\t")
file(REMOVE_RECURSE ${WORK_DIR})

# A file of the text folder: `name` (en/ for English) with the given lines.
function(text_file name)
  list(JOIN ARGN "\n" content)
  string(REPLACE "|" "${tab}" content "${content}")
  file(WRITE ${WORK_DIR}/texts/${name} "${content}\n")
endfunction()

# A pair that matches: the words differ, and a one-line entry may take two.
text_file(boss_words.tsv "1|座布団" "2|全部")
text_file(en/boss_words.tsv "1|More cushions!" "2|Take them away!")
text_file(spell_names.tsv "1|1-2|*|名前" "8|1|A|甲" "8|1|B|乙")
text_file(en/spell_names.tsv "1|1,2|*|Name" "8|1|A|A's" "8|1|B|B's")
text_file(dialogue_a_open.tsv "0|opening|0|1|-|よし" "1|boss|-|2|music,title|はい")
text_file(en/dialogue_a_open.tsv "0|opening|0|1|-|Right!" "1|boss|-|2|music,title|Yes,|indeed.")
set(expected "")

if(CASE STREQUAL "english_lacks_a_line")
  text_file(en/boss_words.tsv "1|More cushions!")
  set(expected "en/boss_words.tsv: error: lacks balloon line 2 of boss_words.tsv")
elseif(CASE STREQUAL "japanese_lacks_a_card")
  text_file(spell_names.tsv "1|1|*|名前" "8|1|A|甲" "8|1|B|乙")
  set(expected "/spell_names.tsv: error: lacks card 1 on row 2 for A of en/spell_names.tsv")
elseif(CASE STREQUAL "staging_differs")
  text_file(en/dialogue_a_open.tsv "0|opening|0|1|-|Right!" "1|boss|-|3|music,title|Yes.")
  set(expected "en/dialogue_a_open.tsv: error: lacks entry 1 \\(boss, portraits - 2, flags music,title\\)")
elseif(CASE STREQUAL "no_counterpart")
  text_file(card_comments.tsv "1|1|*|一行")
  set(expected "/card_comments.tsv: error: has no counterpart en/card_comments.tsv")
elseif(NOT CASE STREQUAL "matched")
  message(FATAL_ERROR "unknown case ${CASE}")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -DTEXTS_DIR=${WORK_DIR}/texts -DOUTPUT=${WORK_DIR}/embedded_texts.cpp -P ${EMBED_SCRIPT}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)

if(expected STREQUAL "")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "matching texts were refused:\n${output}")
  endif()
  file(READ ${WORK_DIR}/embedded_texts.cpp source)
  if(NOT source MATCHES "\"en/dialogue_a_open.tsv\"")
    message(FATAL_ERROR "the English files were not embedded:\n${source}")
  endif()
elseif(result EQUAL 0)
  message(FATAL_ERROR "the check let this through (expected '${expected}'):\n${output}")
elseif(NOT output MATCHES "${expected}")
  message(FATAL_ERROR "expected '${expected}', got:\n${output}")
endif()
