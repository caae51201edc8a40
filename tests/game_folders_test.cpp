// Where the game looks for its assets and keeps its files: the installed
// layout against a build tree, the environment (Windows' %APPDATA% and
// portable.txt too), --data-dir, and the save files following the folder
// chosen.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/game_folders.h"
#include "save/save_file.h"
#include "save/save_folder.h"
#include "save/save_layout.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The save folder is set process-wide by set_save_folder, so TearDown resets it to an empty folder
// name before the next test runs.
class GameFoldersTest : public TempDirTest {
 protected:
  void TearDown() override {
    set_save_folder("");
    TempDirTest::TearDown();
  }
  // Returns the permission bits, set-id and sticky bits included, or 0 when the path cannot be
  // stat'ed.
  static unsigned mode_of(const fs::path& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
  }
};

// An installed program has an asset tree beside it; the build-tree program does not. Without
// assets, the saves folder is empty unless --data-dir gives one. When installed, --data-dir comes
// first, then the assets folder if portable, then an absolute APPDATA, then an absolute
// XDG_DATA_HOME. After those come HOME/.local/share and finally the account's home. An empty or
// relative variable is passed over.
TEST_F(GameFoldersTest, InstalledProgramsKeepTheirFilesInTheUsersDataFolder) {
  const fs::path installed = dir_ / "prefix/bin/yose";
  fs::create_directories(installed.parent_path() / kInstalledAssets / "GameData");
  std::ofstream(installed) << "";
  // The expected assets folder is compared in its lexically normal form.
  const std::string assets = (installed.parent_path() / kInstalledAssets).lexically_normal().string();
  fs::create_directories(dir_ / "build");
  const std::string built = (dir_ / "build/yose").string();  // no asset tree beside it

  const struct {
    const char* name;
    std::string program, data_dir;
    const char *xdg, *home, *account, *app_data;
    bool portable;
    std::string assets, saves;
  } cases[] = {
      {"build tree", built, "", "/xdg", "/home/p", "/home/p", nullptr, false, "", ""},
      {"unknown program", "", "", "/xdg", "/home/p", "/home/p", nullptr, false, "", ""},
      {"build tree, --data-dir", built, "mine", "/xdg", "/home/p", "/home/p", nullptr, false, "", "mine"},
      {"build tree, portable", built, "", "/xdg", "/home/p", "/home/p", "/ad", true, "", ""},
      {"installed", installed, "", "/xdg", "/home/p", "/home/p", nullptr, false, assets, "/xdg/yose"},
      {"installed, --data-dir", installed, "/d", "/xdg", "/home/p", "/home/p", nullptr, false, assets, "/d"},
      {"no XDG_DATA_HOME", installed, "", nullptr, "/home/p", "/home/a", nullptr, false, assets,
       "/home/p/.local/share/yose"},
      {"empty XDG_DATA_HOME", installed, "", "", "/home/p", "/home/a", nullptr, false, assets,
       "/home/p/.local/share/yose"},
      {"relative XDG_DATA_HOME", installed, "", "data", "/home/p", "/home/a", nullptr, false, assets,
       "/home/p/.local/share/yose"},
      {"relative HOME", installed, "", nullptr, "p", "/home/a", nullptr, false, assets, "/home/a/.local/share/yose"},
      {"no HOME", installed, "", nullptr, nullptr, "/home/a", nullptr, false, assets, "/home/a/.local/share/yose"},
      {"APPDATA", installed, "", "/xdg", "/home/p", "/home/p", "/ad", false, assets, "/ad/yose"},
      {"relative APPDATA", installed, "", "/xdg", "/home/p", "/home/p", "ad", false, assets, "/xdg/yose"},
      {"portable", installed, "", "/xdg", "/home/p", "/home/p", "/ad", true, assets, assets},
      {"portable, --data-dir", installed, "/d", "/xdg", "/home/p", "/home/p", "/ad", true, assets, "/d"},
  };
  for (const auto& c : cases) {
    GameFolders folders;
    std::string error;
    ASSERT_TRUE(
        choose_game_folders({c.program, c.data_dir, c.xdg, c.home, c.account, c.app_data, c.portable}, folders, error))
        << c.name;
    EXPECT_EQ(folders.assets, c.assets) << c.name;
    EXPECT_EQ(folders.saves, c.saves) << c.name;
  }

  GameFolders folders;
  std::string error;
  // An installed program whose XDG_DATA_HOME is relative and whose HOME is empty, with no account
  // home, has no place for its saves. choose_game_folders then fails and points to --data-dir.
  EXPECT_FALSE(choose_game_folders({installed.string(), "", "data", "", nullptr}, folders, error));
  EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
}

// make_private_folder creates each missing folder on the path with mode 0700 and leaves the modes
// of existing ones unchanged. A path that is, or runs through, a plain file fails with a message,
// and the file is not touched.
TEST_F(GameFoldersTest, MissingFoldersAreMadePrivateAndOthersLeftAlone) {
  fs::create_directory("shared");
  fs::permissions("shared", fs::perms(0755));
  std::string error;
  ASSERT_TRUE(make_private_folder((dir_ / "shared/data/yose").string(), error)) << error;
  EXPECT_EQ(mode_of("shared"), 0755u);
  EXPECT_EQ(mode_of("shared/data"), 0700u);
  EXPECT_EQ(mode_of("shared/data/yose"), 0700u);
  // An existing folder is accepted as it is, even when written with a trailing slash.
  ASSERT_TRUE(make_private_folder("shared/data/yose/", error)) << "an existing folder is used: " << error;

  std::ofstream("taken") << "x";
  EXPECT_FALSE(make_private_folder("taken", error));
  EXPECT_EQ(error, "taken: not a folder");
  EXPECT_FALSE(make_private_folder("taken/yose", error));
  EXPECT_EQ(error, "taken/yose: cannot make the folder (Not a directory)");
  EXPECT_EQ(std::ifstream("taken").get(), 'x');
}

// Once set_save_folder has succeeded, the save files are made inside that folder. beside_saves
// puts relative names there and returns absolute paths unchanged.
TEST_F(GameFoldersTest, SaveFilesAndOursFollowTheSaveFolder) {
  fs::create_directory("saves");
  ASSERT_TRUE(set_save_folder("saves"));
  ensure_file(kScoreFile);
  ensure_file(kFlagsFile);
  write_cell(kFlagsFile, 1, 7);
  EXPECT_TRUE(file_exists(kScoreFile));
  EXPECT_EQ(read_cell(kFlagsFile, 1), 7);
  // Writing cell 1 into an empty file fills cell 0 as well, giving two 4-byte cells.
  EXPECT_EQ(fs::file_size("saves/Flags.svd"), 8u);
  EXPECT_EQ(beside_saves("Options.cfg"), "saves/Options.cfg");
  EXPECT_EQ(beside_saves("/elsewhere/x"), "/elsewhere/x");
  EXPECT_FALSE(fs::exists("Score.svd"));
  EXPECT_FALSE(fs::exists("Flags.svd"));

  // A folder that cannot be opened leaves the working directory in use.
  EXPECT_FALSE(set_save_folder("missing"));
  EXPECT_EQ(beside_saves("Options.cfg"), "Options.cfg");
  ensure_file(kFlagsFile);
  write_cell(kFlagsFile, 0, 1);
  // The copy in the working folder holds only cell 0, while the one in saves keeps its 8 bytes.
  EXPECT_EQ(fs::file_size("Flags.svd"), 4u);
  EXPECT_EQ(fs::file_size("saves/Flags.svd"), 8u);
}

}  // namespace
