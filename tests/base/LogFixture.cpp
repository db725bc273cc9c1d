#include "LogFixture.h"

#include <fstream>
#include <iterator>
#include <regex>

#include "base/ErrorClass.h"
#include "base/Log.h"

void LogTest::SetUp() {
  ASSERT_EQ(LiveObjectCount, 0);
  LogEntryCount = 0;
  LogSessionLine = nullptr;
  WarningCount = 0;
  WarningRepeatCount = 0;
  LastWarning[0] = 0;
}

std::string LogTest::LogBytes() {
  std::string path = LogDirectory.GetLength() > 0 ? std::string(LogDirectory.GetText()) + "/logfile.txt"
                                                  : std::string("logfile.txt");
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> LogTest::Messages() {
  static const std::regex kEntry(R"(([^\r\n]*)\(Time:\d+\.\d\d, free sysmem:\d+\)\r\n)");
  std::vector<std::string> messages;
  std::string bytes = LogBytes();
  auto next = bytes.cbegin();
  std::smatch m;
  while (next != bytes.cend()) {
    if (!std::regex_search(next, bytes.cend(), m, kEntry, std::regex_constants::match_continuous)) {
      ADD_FAILURE() << "not a log entry: " << std::string(next, bytes.cend()).substr(0, 80);
      break;
    }
    messages.push_back(m[1]);
    next = m[0].second;
  }
  return messages;
}
