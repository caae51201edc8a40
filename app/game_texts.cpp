/*
 * Parses the text files embedded in the program into per-language tables on the first lookup, and
 * answers every public lookup from those tables. load_tables copies each embedded file into a
 * buffer. It picks the language from the "en/" prefix and the reader from the rest of the name.
 * Each reader cuts its buffer in place with split_lines and keeps pointers into it, so the tables
 * hold no second copy of any text. texts_in builds the tables once, and the public functions check
 * their indexes before they use it, so a bad index gives missing_text, 0 or missing_dialogue_line.
 * Slots that no file fills stay nullptr, and or_missing turns them into missing_text.
 */
#include "app/game_texts.h"

#include "app/texts/embedded_texts.h"
#include "save/player_options.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// The build has already rejected malformed lines (texts/embed_texts.cmake),
// so the reader stays simple: a line it cannot use is skipped and whatever it
// should have given falls back to missing_text.

namespace {

constexpr int last_row = 5;           // rows 1..4 story difficulties, 5 the extras
// The card arrays are sized by the longer story row, so cards 6..10 of the extra row exist in
// memory, but card_in_range never lets them be read or written.
constexpr int last_story_card = 10;
constexpr int last_extra_card = 5;

// Names and comments come from different files, so a slot may have either one without the other;
// comment_lines stays 0 when no comment line was read.
struct CardTexts {
  const char* name = nullptr;
  const char* comment[2] = {nullptr, nullptr};
  int comment_lines = 0;
};

struct DialogueFile {
  const char* file_name;
  int dialogue_no;
  int character;
};

// Maps each dialogue file to its slot in LanguageTexts::dialogues; load_tables reads no dialogue
// file whose name is not in this list.
constexpr DialogueFile dialogue_files[] = {
    {"dialogue_a_open.tsv", 0, 0},
    {"dialogue_b_open.tsv", 0, 1},
    {"dialogue_a_close.tsv", 1, 0},
    {"dialogue_b_close.tsv", 1, 1},
};

// Has static storage because dialogue_line returns a reference to it.
constexpr DialogueLine missing_dialogue_line{
    DialogueSpeaker::opening, -1, -1, false, false, 1, {missing_text, ""}};

// The English files are the Japanese ones' namesakes in this folder.
constexpr std::string_view english_folder = "en/";

struct LanguageTexts {
  // Indexed [row][card][character]; row 0 and card 0 are never used, because rows and cards count
  // from 1.
  CardTexts cards[last_row + 1][last_story_card + 1][2];
  std::vector<DialogueLine> dialogues[2][2];  // [dialogue_no][character]
  // Index 0 is never filled, since read_boss_words takes only 1 and 2.
  const char* words[3] = {nullptr, nullptr, nullptr};
};

struct TextTables {
  std::vector<std::string> buffers;  // file contents, cut into NUL-ended fields in place
  LanguageTexts languages[2];        // [kLanguageJapanese], [kLanguageEnglish]
};

// Checks all three indexes before any array access: row 4 card 10 passes, row 5 card 6 fails, and
// so does character 2.
bool card_in_range(int row, int card, int character) {
  if (row < 1 || row > last_row || character < 0 || character > 1) return false;
  return card >= 1 && card <= (row == last_row ? last_extra_card : last_story_card);
}

// Succeeds only when the whole text is an int: "12" gives 12, while "12a", "" and " 12" fail, and
// so does a value outside int's range.
bool parse_int(const char* text, int& value) {
  const char* end = text + std::strlen(text);
  auto [stop, error] = std::from_chars(text, end, value);
  return error == std::errc() && stop == end;
}

// Rows named by "4", "1-3" or "1,2"; false on anything else.
bool parse_rows(const char* text, bool (&rows)[last_row + 1]) {
  // Trace for "1-3,5": item "1-3" sets rows 1..3, then item "5" (no dash, so first = last = 5)
  // sets row 5, and start then passes the end. Because the loop runs while start <= size, a
  // trailing comma leaves an empty item, which fails parse_int. The caller passes in a zeroed
  // array, and this only ever sets entries to true.
  std::string spec(text);
  std::size_t start = 0;
  while (start <= spec.size()) {
    std::size_t comma = spec.find(',', start);
    if (comma == std::string::npos) comma = spec.size();
    std::string item = spec.substr(start, comma - start);
    std::size_t dash = item.find('-');
    int first = 0;
    int last = 0;
    if (!parse_int(item.substr(0, dash).c_str(), first)) return false;
    last = first;
    if (dash != std::string::npos && !parse_int(item.substr(dash + 1).c_str(), last)) return false;
    // This rejects "0", "6" and "3-2"; together with first <= last it keeps every row written
    // within 1..last_row.
    if (first < 1 || last > last_row || first > last) return false;
    for (int row = first; row <= last; ++row) rows[row] = true;
    start = comma + 1;
  }
  return true;
}

// Cuts `buffer` into lines and tab-separated fields in place and returns the
// fields of every line that is neither empty nor a comment.
std::vector<std::vector<const char*>> split_lines(std::string& buffer) {
  std::vector<std::vector<const char*>> lines;
  char* cursor = buffer.data();
  char* const end = cursor + buffer.size();
  while (cursor < end) {
    char* line_end = std::find(cursor, end, '\n');
    *line_end = '\0';  // the NUL after the buffer when this is the last line
    // Drops a CR before the LF, so files with CRLF line ends read like LF ones.
    if (line_end > cursor && line_end[-1] == '\r') line_end[-1] = '\0';
    // Only a '#' in the first column marks a comment. A line that held only "\r" is empty by now
    // and is skipped too.
    if (*cursor != '\0' && *cursor != '#') {
      std::vector<const char*> fields{cursor};
      // Every tab ends a field, so "a\t\tb" gives three fields with an empty middle one, and a
      // trailing tab gives an empty last field.
      for (char* c = cursor; *c != '\0'; ++c) {
        if (*c == '\t') {
          *c = '\0';
          fields.push_back(c + 1);
        }
      }
      lines.push_back(std::move(fields));
    }
    // After a last line with no newline, this steps past end, and the loop stops.
    cursor = line_end + 1;
  }
  return lines;
}

// card, rows, who, then one name or one or two comment lines.
void read_card_texts(LanguageTexts& texts, std::string& buffer, bool comments) {
  for (const auto& fields : split_lines(buffer)) {
    // A name line has exactly 4 fields; a comment line has 4 or 5, so text_count is 1 or 2.
    if (fields.size() < 4 || fields.size() > (comments ? 5u : 4u)) continue;
    const std::size_t text_count = fields.size() - 3;
    int card = 0;
    bool rows[last_row + 1] = {};
    if (!parse_int(fields[0], card) || !parse_rows(fields[1], rows)) continue;
    // "*" selects both characters. Any other value in this field selects neither, so the line
    // fills nothing.
    const bool for_a = std::strcmp(fields[2], "*") == 0 || std::strcmp(fields[2], "A") == 0;
    const bool for_b = std::strcmp(fields[2], "*") == 0 || std::strcmp(fields[2], "B") == 0;
    for (int row = 1; row <= last_row; ++row) {
      for (int character = 0; character < 2; ++character) {
        if (!rows[row] || !(character == 0 ? for_a : for_b)) continue;
        // The card is checked per row, so card 7 with rows "1-5" fills rows 1..4 and skips the
        // extra row. A later line for the same slot overwrites an earlier one.
        if (!card_in_range(row, card, character)) continue;
        CardTexts& slot = texts.cards[row][card][character];
        if (comments) {
          slot.comment[0] = fields[3];
          // A one-line comment gets "" as its second line, which card_comment returns as it is.
          slot.comment[1] = text_count == 2 ? fields[4] : "";
          slot.comment_lines = static_cast<int>(text_count);
        } else {
          slot.name = fields[3];
        }
      }
    }
  }
}

// -1 for "-" (keep the portrait), else the index.
int parse_portrait(const char* text) {
  // Any text that parse_int rejects, "-" among them, gives -1.
  int index = -1;
  return parse_int(text, index) ? index : -1;
}

// line, speaker, player portrait, boss portrait, flags, one or two text lines.
void read_dialogue(std::vector<DialogueLine>& script, std::string& buffer) {
  for (const auto& fields : split_lines(buffer)) {
    // Five fixed fields plus one or two text lines. Entries are appended in file order, and the
    // first field is not read.
    if (fields.size() < 6 || fields.size() > 7) continue;
    DialogueLine line{};
    const std::string speaker = fields[1];
    if (speaker == "opening") {
      line.speaker = DialogueSpeaker::opening;
    } else if (speaker == "player") {
      line.speaker = DialogueSpeaker::player;
    } else if (speaker == "boss") {
      line.speaker = DialogueSpeaker::boss;
    } else {
      // A line with an unknown speaker is dropped, so the script has one line fewer.
      continue;
    }
    line.player_portrait = parse_portrait(fields[2]);
    line.boss_portrait = parse_portrait(fields[3]);
    const std::string flags = fields[4];
    // The flags are matched as substrings, so "music,title" sets both flags.
    line.starts_music = flags.find("music") != std::string::npos;
    line.title_card_on_advance = flags.find("title") != std::string::npos;
    line.text_line_count = static_cast<int>(fields.size()) - 5;
    line.text[0] = fields[5];
    line.text[1] = line.text_line_count == 2 ? fields[6] : "";
    script.push_back(line);
  }
}

void read_boss_words(LanguageTexts& texts, std::string& buffer) {
  for (const auto& fields : split_lines(buffer)) {
    int index = 0;
    // Only lines with exactly two fields and an index of 1 or 2 count; a later line for the same
    // index wins.
    if (fields.size() == 2 && parse_int(fields[0], index) && index >= 1 && index <= 2) {
      texts.words[index] = fields[1];
    }
  }
}

TextTables load_tables() {
  TextTables tables;
  // Fields point into these buffers, so they must never move: reserve first.
  tables.buffers.reserve(embedded_text_file_count);
  for (std::size_t i = 0; i < embedded_text_file_count; ++i) {
    const EmbeddedTextFile& file = embedded_text_files[i];
    std::string& buffer = tables.buffers.emplace_back(file.bytes, file.size);
    std::string_view name = file.name;
    // "en/boss_words.tsv" becomes the English boss words. Every file outside "en/" goes to the
    // Japanese tables.
    const bool english = name.starts_with(english_folder);
    if (english) name.remove_prefix(english_folder.size());
    LanguageTexts& texts = tables.languages[english ? kLanguageEnglish : kLanguageJapanese];
    if (name == "spell_names.tsv") {
      read_card_texts(texts, buffer, false);
    } else if (name == "card_comments.tsv") {
      read_card_texts(texts, buffer, true);
    } else if (name == "boss_words.tsv") {
      read_boss_words(texts, buffer);
    } else {
      // A file whose name matches no reader is still copied into buffers, but nothing points into
      // it.
      for (const DialogueFile& script : dialogue_files) {
        if (name == script.file_name) {
          read_dialogue(texts.dialogues[script.dialogue_no][script.character], buffer);
        }
      }
    }
  }
  // Moving the vector hands over its storage, so the strings keep their addresses and the pointers
  // into them stay valid.
  return tables;
}

const LanguageTexts& texts_in(int32_t language) {
  // A function-local static, built on the first call from any lookup and kept for the life of the
  // process.
  static const TextTables loaded = load_tables();
  // Any language value other than kLanguageEnglish reads the Japanese tables.
  return loaded.languages[language == kLanguageEnglish ? kLanguageEnglish : kLanguageJapanese];
}

const char* or_missing(const char* text) { return text != nullptr ? text : missing_text; }

// Place of a spell card attack on the practice list: row and card, or false
// for a non-spell attack or a difficulty the card is not played on.
bool card_of_attack(int attack_no, int difficulty, int& row, int& card) {
  // Attacks 19..23 map to extra cards 1..5 (19 → 1, 23 → 5) whatever the difficulty.
  if (attack_no >= 19 && attack_no <= 23) {
    row = last_row;
    card = attack_no - 18;
    return true;
  }
  if (difficulty < 1 || difficulty > 4) return false;
  row = difficulty;
  // Attack 1 → card 10, 2 → card 9, and the odd attacks 3..17 → (19 - attack) / 2, so 3 → 8, 5 → 7
  // and 17 → 1. The even attacks 4..18 are non-spell attacks and give false.
  if (attack_no == 1) {
    card = 10;
  } else if (attack_no == 2) {
    card = 9;
  } else if (attack_no >= 3 && attack_no <= 17 && attack_no % 2 == 1) {
    card = (19 - attack_no) / 2;
  } else {
    return false;
  }
  return true;
}

}  // namespace

const char* spell_card_name(int32_t language, int row, int card, int character) {
  // The range check comes before texts_in, so a bad index never touches the arrays.
  if (!card_in_range(row, card, character)) return missing_text;
  return or_missing(texts_in(language).cards[row][card][character].name);
}

// Example: attack 5 on difficulty 2 gives row 2, card 7.
const char* spell_name(int32_t language, int attack_no, int difficulty, int character) {
  int row = 0;
  int card = 0;
  if (!card_of_attack(attack_no, difficulty, row, card)) return missing_text;
  return spell_card_name(language, row, card, character);
}

int card_comment_line_count(int32_t language, int row, int card, int character) {
  if (!card_in_range(row, card, character)) return 0;
  // This is 0 both for a card with no comment and for a card outside the ranges.
  return texts_in(language).cards[row][card][character].comment_lines;
}

const char* card_comment(int32_t language, int row, int card, int character, int line) {
  if (!card_in_range(row, card, character) || line < 0 || line > 1) return missing_text;
  return or_missing(texts_in(language).cards[row][card][character].comment[line]);
}

int dialogue_line_count(int32_t language, int dialogue_no, int character) {
  // The bounds are checked before indexing; dialogue_line depends on this for its own check.
  if (dialogue_no < 0 || dialogue_no > 1 || character < 0 || character > 1) return 0;
  return static_cast<int>(texts_in(language).dialogues[dialogue_no][character].size());
}

const DialogueLine& dialogue_line(int32_t language, int dialogue_no, int character, int line) {
  // An out-of-range dialogue_no or character gives a count of 0, so every line index fails this
  // test and gets missing_dialogue_line.
  if (line < 0 || line >= dialogue_line_count(language, dialogue_no, character)) return missing_dialogue_line;
  return texts_in(language).dialogues[dialogue_no][character][line];
}

const char* boss_words(int32_t language, int words_line) {
  // Index 0 is rejected here as well as never being filled.
  if (words_line < 1 || words_line > 2) return missing_text;
  return or_missing(texts_in(language).words[words_line]);
}
