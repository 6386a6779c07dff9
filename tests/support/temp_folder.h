// A fresh folder for one test, removed afterwards.
#pragma once

#include <atomic>
#include <filesystem>
#include <string>

#include <unistd.h>

class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps apart test programs that run at once, and the counter keeps apart the
    // folders of one program.
    path = std::filesystem::temp_directory_path() /
           ("quorbel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempFolder() {
    // With an error code a failed removal is reported instead of thrown; an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};
