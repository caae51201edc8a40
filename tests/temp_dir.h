// Runs a test inside a fresh empty working directory, since the save files
// live in the working directory.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless/headless.h"

// The directory name joins the suite, the test and the process id, so parallel runs never share a
// directory. remove_all first clears anything left under that name, and headless::reset runs once
// the new directory is current.
class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("yose-test-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
    headless::reset();
  }
  void TearDown() override {
    // The old directory is made current again before the test directory is removed, so the process
    // never stays inside a deleted directory.
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }

  // A file that cannot be opened reads as an empty vector.
  static std::vector<unsigned char> bytes_of(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void write_bytes(const std::string& file, const std::vector<unsigned char>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  static std::string text_of(const std::string& file) {
    const std::vector<unsigned char> bytes = bytes_of(file);
    return {bytes.begin(), bytes.end()};
  }
  static void write_text_file(const std::string& file, const std::string& text) {
    write_bytes(file, {text.begin(), text.end()});
  }

  std::filesystem::path previous_, dir_;
};
