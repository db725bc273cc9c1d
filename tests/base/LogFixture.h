// LogFixture.h - a test fixture that starts every case from a fresh log.
//
// The error and log state is process-wide and never reset by the library;
// the fixture puts it back to its start values (LogEntryCount 0 makes the
// next entry replace "logfile.txt") so that order-dependent cases hold
// whatever ran before them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  static std::string LogBytes();  // "logfile.txt" of the start-up directory, byte for byte
  // The messages of all entries, each with its suffix and line end checked and removed.
  static std::vector<std::string> Messages();
};
