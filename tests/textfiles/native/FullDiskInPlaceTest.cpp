// A real full disk under a hard-linked file: a small tmpfs mounted over a
// folder of the test's own, in a mount namespace of a child process (a user
// namespace too when the tests do not run as root), filled to the last page.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "../TestFiles.h"
#include "MountNamespace.h"
#include "textfiles/ConfigFileReader.h"

namespace fs = std::filesystem;

namespace {
// Fills the file system of folder until a write fails.
void FillUp(const fs::path& folder) {
  FILE* filler = fopen((folder / "filler").c_str(), "wb");
  if (!filler) return;
  setvbuf(filler, nullptr, _IONBF, 0);
  const std::string page(4096, 'f');
  while (fwrite(page.data(), 1, page.size(), filler) == page.size()) {
  }
  const char byte = 'f';
  while (fwrite(&byte, 1, 1, filler) == 1) {
  }
  fclose(filler);
}

// In the child: 0 when the save failed and left both names as they were, else
// a code of what went wrong (from 11).
int SaveOnFullDisk(const fs::path& folder, const std::string& old) {
  if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) return 11;
  WriteBytes(folder / "game.cfg", old);
  fs::create_hard_link(folder / "game.cfg", folder / "other.cfg");
  ConfigFileReader reader;
  if (reader.Load("full_disk\\game.cfg") != kOk) return 12;
  if (reader.SetInt("a", 22222) != kOk || reader.SetString("c", std::string(3000, 'n').c_str()) != kOk)
    return 13;
  FillUp(folder);
  if (reader.Save("full_disk\\game.cfg") == kOk) return 14;
  if (ReadBytes(folder / "game.cfg") != old || ReadBytes(folder / "other.cfg") != old) return 15;
  if (std::strstr(reader.m_ErrorText, std::strerror(ENOSPC)) == nullptr) return 16;
  int names = 0;
  for (const auto& entry : fs::directory_iterator(folder)) names += entry.is_regular_file() ? 1 : 0;
  return names == 3 ? 0 : 17;  // game.cfg, other.cfg, filler
}

TEST(TextFileSave, AFullDiskUnderAHardLinkedFileLeavesBothNamesAsTheyWere) {
  fs::path folder = FreshFolder("full_disk");
  const std::string old = "a=1\r\nb=\"" + std::string(9000, 'o') + "\"\r\n";
  const int code = InOwnMountNamespace(folder, [&] { return SaveOnFullDisk(folder, old); });
  if (code == kNoMountNamespace) return;
  ASSERT_NE(code, 11) << "no tmpfs can be mounted on this machine";
  EXPECT_EQ(code, 0) << "14: the save worked, 15: a name changed, 16: no ENOSPC named, 17: files left";
}
}  // namespace
