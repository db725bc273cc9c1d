// A save over a file that another program changed after the load (replaced by a rename,
// rewritten in place with the same size and time, set to other values, removed, or made
// unreadable): the values set since the load are set again in what the file holds now, and
// nothing else of it changes; a new text that cannot be read refuses the save and stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "TestFiles.h"
#include "files/FileHeader.h"
#include "platform/FileSystem.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TemporaryFiles.h"
#include "textfiles/ConfigFileReader.h"

namespace fs = std::filesystem;

namespace {
const char kLoaded[] = "; settings\r\nlangdir = \"english\"\r\nwindowed = 0\r\nViewDistance = 3000\r\n";
const char kName[] = "changed_save\\game.cfg";

// What the dialog does between load and save: a value replaced, a value replaced, a key added.
void SetTheValues(ConfigFileReader& reader) {
  ASSERT_EQ(reader.SetString("langdir", "german"), kOk);
  ASSERT_EQ(reader.SetInt("windowed", 1), kOk);
  ASSERT_EQ(reader.SetInt("vsync", 1), kOk);
}

// A fresh folder whose file holds bytes, loaded into reader, which then sets the values.
void LoadAndSetTheValues(const std::string& bytes, ConfigFileReader& reader, fs::path& folder) {
  folder = FreshFolder("changed_save");
  WriteBytes(folder / "game.cfg", bytes);
  ASSERT_EQ(reader.Load(kName), kOk);
  SetTheValues(reader);
}

// The log entries of a merge since the watch began.
int MergeEntries(const LogWatch& log) {
  int count = 0;
  for (const std::string& entry : log.NewEntries())
    if (entry.find("changed since it was read:") != std::string::npos) ++count;
  return count;
}

// Another program writes text to a new file and renames it over the old one.
void ReplaceByRename(const fs::path& path, const std::string& text) {
  fs::path fresh = path;
  fresh += ".other";
  WriteBytes(fresh, text);
  fs::rename(fresh, path);
}

// Another program overwrites bytes of the file itself and puts its old time back.
void RewriteInPlaceKeepingTheTime(const fs::path& path, size_t offset, const std::string& bytes) {
  const fs::file_time_type time = fs::last_write_time(path);
  {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  fs::last_write_time(path, time);
}

std::string Utf16Text(const std::string& ascii) {
  std::string text = "\xFF\xFE";
  for (char c : ascii) text += std::string(1, c) + '\0';
  return text;
}

TEST(ChangedFileSave, TheValuesSetAreAppliedToWhatTheFileHoldsNow) {
  const std::string loadedSaved =
      "; settings\r\nlangdir = \"german\"\r\nwindowed = 1\r\nViewDistance = 3000\r\n\r\nvsync=1";
  const struct {
    const char* name;
    std::function<void(const fs::path&)> change;
    std::string saved;  // what the save writes
    bool merged;        // the log says the file changed
  } cases[] = {
      {"unchanged", [](const fs::path&) {}, loadedSaved, false},
      {"the same text written again", [](const fs::path& path) { ReplaceByRename(path, kLoaded); },
       loadedSaved, false},
      {"replaced by a rename",
       [](const fs::path& path) {
         ReplaceByRename(path,
                         "; settings\r\nlangdir = \"english\"\r\nwindowed = 0\r\nViewDistance = 5000\r\n"
                         "; added elsewhere\r\nMusicVolume = 80\r\n");
       },
       "; settings\r\nlangdir = \"german\"\r\nwindowed = 1\r\nViewDistance = 5000\r\n; added "
       "elsewhere\r\nMusicVolume = 80\r\n\r\nvsync=1",
       true},
      {"rewritten in place with the same size and time",
       [](const fs::path& path) {
         RewriteInPlaceKeepingTheTime(path, std::string(kLoaded).find("3000"), "5000");
       },
       "; settings\r\nlangdir = \"german\"\r\nwindowed = 1\r\nViewDistance = 5000\r\n\r\nvsync=1", true},
      {"keys of the dialog set elsewhere",
       [](const fs::path& path) {
         ReplaceByRename(path, "vsync = 0\r\n; settings\r\nlangdir = \"french\"\r\nwindowed = 0\r\n");
       },
       "vsync = 1\r\n; settings\r\nlangdir = \"german\"\r\nwindowed = 1\r\n", true},
      {"removed", [](const fs::path& path) { fs::remove(path); }, loadedSaved, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path folder;
    ConfigFileReader reader;
    ASSERT_NO_FATAL_FAILURE(LoadAndSetTheValues(kLoaded, reader, folder));
    c.change(folder / "game.cfg");
    LogWatch log;
    EXPECT_EQ(reader.Save(kName), kOk) << reader.m_ErrorText;
    EXPECT_EQ(ReadBytes(folder / "game.cfg"), c.saved);
    EXPECT_EQ(TextOf(reader), c.saved);
    EXPECT_EQ(MergeEntries(log), c.merged ? 1 : 0);
    // What was saved is what the file holds: the next save has nothing to take in.
    EXPECT_EQ(reader.Save(kName), kOk);
    EXPECT_EQ(ReadBytes(folder / "game.cfg"), c.saved);
    EXPECT_EQ(MergeEntries(log), c.merged ? 1 : 0);
  }
}

TEST(ChangedFileSave, ANewTextThatCannotBeReadRefusesTheSaveAndStays) {
  const std::string longLastLine = "; settings\r\nwindowed = 0\r\n" + std::string(70000, 'x');
  const struct {
    const char* name;
    std::function<void(const fs::path&)> change;
    SaveResult result;
    SaveFailure failure;
    std::string reason;  // the end of m_ErrorText
  } cases[] = {
      {"now UTF-16 text", [](const fs::path& path) { ReplaceByRename(path, Utf16Text("windowed = 0\r\n")); },
       kNotReplaced, kSaveUtf16Text, "it changed since it was read and is now UTF-16 text"},
      {"now damaged compressed data",
       [](const fs::path& path) {
         const std::string whole = CompressedBytesOf(2, std::string(kLoaded) + std::string(3000, ';'));
         ReplaceByRename(path, whole.substr(0, whole.size() / 2));
       },
       kNotReplaced, kSaveOtherFailure,
       "it changed since it was read and cannot be read again (Can not open file changed_save\\game.cfg: its "
       "compressed data is damaged)"},
      {"now a block its reader refuses",
       [](const fs::path& path) { ReplaceByRename(path, std::string(kLoaded) + "#entry\r\n}\r\n"); },
       kNotReplaced, kSaveOtherFailure,
       "it changed since it was read and cannot be read again (Invalid '}' in file 'changed_save\\game.cfg' "
       "at "
       "line 5)"},
      {"now a last line a key cannot follow",
       [&](const fs::path& path) { ReplaceByRename(path, longLastLine); }, kNotWritten, kSaveAgainstRules,
       "it changed since it was read, and the value of \"langdir\" cannot be set in its new text (code 10)"},
      {"now a folder",
       [](const fs::path& path) {
         fs::remove(path);
         fs::create_directory(path);
       },
       kNotReplaced, kSaveOtherFailure, ErrorText(EISDIR)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path folder;
    ConfigFileReader reader;
    ASSERT_NO_FATAL_FAILURE(LoadAndSetTheValues(kLoaded, reader, folder));
    const std::string edited = TextOf(reader);
    c.change(folder / "game.cfg");
    const std::string left =
        fs::is_directory(folder / "game.cfg") ? "(a folder)" : ReadBytes(folder / "game.cfg");
    LogWatch log;
    EXPECT_EQ(reader.Save(kName), c.result);
    EXPECT_EQ(reader.m_SaveFailure, c.failure);
    const std::string text = reader.m_ErrorText;
    EXPECT_EQ(text.rfind("Can not save file changed_save\\game.cfg: ", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - std::min(text.size(), c.reason.size())), c.reason) << text;
    EXPECT_EQ(fs::is_directory(folder / "game.cfg") ? "(a folder)" : ReadBytes(folder / "game.cfg"), left);
    EXPECT_EQ(TextOf(reader), edited);
    EXPECT_EQ(MergeEntries(log), 0);
    EXPECT_EQ(TemporaryFilesIn(folder), NoFiles());
  }
}

// Compressed, the file is compared by its text and stays compressed with its algorithm.
TEST(ChangedFileSave, ACompressedFileIsComparedByItsTextAndStaysCompressed) {
  const std::string other = std::string(kLoaded) + "MusicVolume = 80\r\n";
  const struct {
    const char* name;
    std::string written;  // by the other program
    std::string saved;    // the text of the saved file
    bool merged;
  } cases[] = {
      {"the same text with another algorithm", CompressedBytesOf(3, kLoaded),
       "; settings\r\nlangdir = \"german\"\r\nwindowed = 1\r\nViewDistance = 3000\r\n\r\nvsync=1", false},
      {"another text", CompressedBytesOf(3, other),
       "; settings\r\nlangdir = \"german\"\r\nwindowed = 1\r\nViewDistance = 3000\r\nMusicVolume = "
       "80\r\n\r\nvsync=1",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path folder;
    ConfigFileReader reader;
    ASSERT_NO_FATAL_FAILURE(LoadAndSetTheValues(CompressedBytesOf(2, kLoaded), reader, folder));
    ReplaceByRename(folder / "game.cfg", c.written);
    LogWatch log;
    EXPECT_EQ(reader.Save(kName), kOk) << reader.m_ErrorText;
    EXPECT_EQ(MergeEntries(log), c.merged ? 1 : 0);
    EXPECT_EQ(ReadBytes(folder / "game.cfg"), CompressedBytesOf(3, c.saved));
  }
}
}  // namespace
