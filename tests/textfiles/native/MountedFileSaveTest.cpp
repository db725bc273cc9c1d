// A file that is a mount point (bound over with another file, as container
// and sandbox setups give a program its settings) cannot be replaced by a
// rename, for as long as it stays mounted: the save writes into it instead,
// at once, and never calls it held by another program.
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "../TestFiles.h"
#include "MountNamespace.h"
#include "tests/support/TemporaryFiles.h"
#include "textfiles/ConfigFileReader.h"

namespace fs = std::filesystem;

namespace {
const std::string kOld = "a=1\r\nb=\"text\"\r\n";
const std::string kNew = "a=2\r\nb=\"text\"\r\n";

// In the child: 0 when the save of the bound file worked in place.
int SaveBoundFile(const fs::path& folder) {
  if (mount((folder / "source.cfg").c_str(), (folder / "game.cfg").c_str(), nullptr, MS_BIND, nullptr) != 0)
    return 11;
  ConfigFileReader reader;
  if (reader.Load("mounted\\game.cfg") != kOk || reader.SetInt("a", 2) != kOk) return 12;
  if (reader.Save("mounted\\game.cfg") != kOk) return 13;
  if (ReadBytes(folder / "game.cfg") != kNew) return 14;
  if (LogText().find("Saved file mounted\\game.cfg in place (it cannot be replaced)") == std::string::npos)
    return 15;
  return TemporaryFilesIn(folder).empty() ? 0 : 16;
}

TEST(MountedFileSave, AFileThatIsAMountPointIsWrittenInPlace) {
  fs::path folder = FreshFolder("mounted");
  WriteBytes(folder / "game.cfg", "the file under the mount\r\n");
  WriteBytes(folder / "source.cfg", kOld);
  const int code = InOwnMountNamespace(folder, [&] { return SaveBoundFile(folder); });
  if (code == kNoMountNamespace) return;
  ASSERT_NE(code, 11) << "no file can be bound on this machine";
  EXPECT_EQ(code, 0) << "13: the save failed, 14: the text is not there, 15: no log line, 16: files left";
  // The mount went with the child's namespace; the bound file holds the save.
  EXPECT_EQ(ReadBytes(folder / "source.cfg"), kNew);
  EXPECT_EQ(ReadBytes(folder / "game.cfg"), "the file under the mount\r\n");
}
}  // namespace
