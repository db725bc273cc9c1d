// TemporaryFiles.h - what a save leaves beside its target: the names ending
// in ".tmp" in a folder, for tests that expect none to be left.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// The sorted names of the entries of folder whose names end in ".tmp".
inline std::vector<std::string> TemporaryFilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    std::string name = entry.path().filename().string();
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

using NoFiles = std::vector<std::string>;
