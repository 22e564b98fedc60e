#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

/// A new empty folder that goes with the object.
struct TemporaryFolder {
  TemporaryFolder() {
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
  }
  ~TemporaryFolder() { std::filesystem::remove_all(path); }
  TemporaryFolder(const TemporaryFolder&) = delete;

  std::string path = std::filesystem::temp_directory_path() / "zellora-test-XXXXXX";
};
