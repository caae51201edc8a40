// Runs the real program (SDL backend, dummy video and audio drivers) in a
// folder of its own per test, and reads what it leaves behind.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps two test runs at once apart; parameterised names carry '/'.
    std::string name =
        std::string("yose-program-") + info->test_suite_name() + "-" + info->name() + "-" + std::to_string(getpid());
    std::replace(name.begin(), name.end(), '/', '-');
    dir_ = fs::temp_directory_path() / name;
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    if (fs::exists(YOSE_GAMEDATA_DIR)) fs::create_directory_symlink(YOSE_GAMEDATA_DIR, dir_ / "GameData");
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
  }

  // Runs the game in the test's directory; returns its exit status (124
  // when given `seconds` and stopped after them).
  int run(const std::string& args, int seconds = 0) {
    const std::string limit = seconds > 0 ? "timeout -s KILL " + std::to_string(seconds) + " " : "";
    const std::string command = "cd '" + dir_.string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + limit +
                                "'" YOSE_BINARY "' " + args + " >stdout.txt 2>stderr.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  uintmax_t size_of(const std::string& name) const { return fs::exists(dir_ / name) ? fs::file_size(dir_ / name) : 0; }
  // The save files by name, taken away so that the next run starts afresh.
  std::map<std::string, std::string> take_save_files() const {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) {
      if (entry.path().extension() != ".svd") continue;
      files[entry.path().filename().string()] = read(entry.path().filename().string());
      fs::remove(entry.path());
    }
    return files;
  }

  // The value of a numeric field of the state dump.
  double field(const std::string& json, const std::string& name) const {
    const std::string key = "\"" + name + "\": ";
    const size_t at = json.find(key);
    EXPECT_NE(at, std::string::npos) << name;
    return at == std::string::npos ? -1 : std::strtod(json.c_str() + at + key.size(), nullptr);
  }

  fs::path dir_;
};
