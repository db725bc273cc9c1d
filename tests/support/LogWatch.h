// LogWatch.h - the log entries a test produced.
//
// Reads logfile.txt in the working directory and splits it into entries at the
// "(Time:..., free sysmem:...)" suffix that ends each one. Line breaks inside a
// message read back as "\n" on both builds.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "base/Log.h"

inline std::vector<std::string> ReadLogEntries() {
  std::string bytes;
  if (FILE* file = std::fopen("logfile.txt", "rb")) {
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0) bytes.append(chunk, got);
    std::fclose(file);
  }
  std::vector<std::string> entries;
  size_t start = 0;
  for (;;) {
    size_t suffix = bytes.find("(Time:", start);
    if (suffix == std::string::npos) break;
    size_t end = bytes.find("\r\n", suffix);
    if (end == std::string::npos) break;
    std::string message = bytes.substr(start, suffix - start);
    for (size_t cr; (cr = message.find("\r\n")) != std::string::npos;) message.erase(cr, 1);
    entries.push_back(message);
    start = end + 2;
  }
  return entries;
}

// Remembers how many entries this run has logged, to list the ones written after.
// (The first entry of a run replaces an older log file.)
class LogWatch {
 public:
  LogWatch() : m_Start(static_cast<size_t>(LogEntryCount)) {}
  std::vector<std::string> NewEntries() const {
    if (LogEntryCount == 0) return {};  // what is there is an older run's log
    std::vector<std::string> all = ReadLogEntries();
    if (all.size() < m_Start) return all;
    return std::vector<std::string>(all.begin() + static_cast<long>(m_Start), all.end());
  }

 private:
  size_t m_Start;
};
