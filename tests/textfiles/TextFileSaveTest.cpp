#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "TestFiles.h"
#include "files/Compress.h"
#include "platform/FaultInjection.h"
#include "platform/FileSystem.h"
#include "tests/support/TemporaryFiles.h"
#include "textfiles/ConfigFileReader.h"

namespace fs = std::filesystem;

namespace {
std::string AllByteValues() {
  std::string bytes;
  for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
  return bytes;
}

TEST(TextFileSave, LoadThenSaveGivesBackTheSameBytes) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"CR breaks", "a=1\rb=2\r"},
      {"LF breaks", "a=1\nb=2\n"},
      {"CR LF breaks", "a=1\r\nb=2\r\n"},
      {"mixed breaks", "a=1\r\nb=2\nc=3\rd=4\n\re=5"},
      {"no final break", "a=1"},
      {"blank lines", "\r\n\r\na=1\r\n\r\n\r\n"},
      {"leading control bytes",
       "\x01\x02"
       "a=1\n\x03\x04"
       "b=2\n\x1f"},
      {"bytes 128 to 255", "; " + AllByteValues().substr(128) +
                               "\r\nname=\"Fran\xE7"
                               "ais\"\r\n"},
      {"every byte value", AllByteValues()},
      {"comments", "; comment\n  ;hidden=1\n\t; hidden=2\nshown=3 ; not a comment\n"},
      {"entries, sub-entries and blocks",
       "top=1\r\n#first\r\nitems {\r\n  count=2\r\n}\r\n##second\r\nname=\"x\"\r\n#third\r\n"},
      {"empty file", ""},
  };
  fs::path folder = FreshFolder("roundtrip");
  for (const auto& c : cases) {
    WriteBytes(folder / "game.cfg", c.bytes);
    ConfigFileReader reader;
    ASSERT_EQ(reader.Load("roundtrip\\game.cfg"), kOk) << c.name;
    EXPECT_EQ(reader.Save("roundtrip\\game.cfg"), kOk) << c.name;
    EXPECT_EQ(ReadBytes(folder / "game.cfg"), c.bytes) << c.name;
    EXPECT_EQ(TemporaryFilesIn(folder), NoFiles()) << c.name;
  }
}

TEST(TextFileSave, CreatesAMissingFile) {
  fs::path folder = FreshFolder("save_new");
  WriteBytes(folder / "source.cfg", "a=1\n");
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("save_new\\source.cfg"), kOk);
  reader.m_FileTime = 0;
  EXPECT_EQ(reader.Save("save_new\\created.cfg"), kOk);
  EXPECT_EQ(ReadBytes(folder / "created.cfg"), "a=1\n");
  EXPECT_NE(reader.m_FileTime, 0);
}

// A compressed file: header (magic, version 1, algorithm byte), then the
// CCompress buffer of payloadAlgorithm over 4-byte records.
std::string CompressedFile(int headerAlgorithm, int payloadAlgorithm, const std::string& text) {
  CCompress compress;
  compress.m_Algorithm = payloadAlgorithm;
  unsigned char* packed = nullptr;
  int size = compress.Compress(&packed, static_cast<int>(text.size()),
                               reinterpret_cast<const unsigned char*>(text.data()));
  std::string file = "\xA7\x51\x5A\xA7\x01";
  file += static_cast<char>(headerAlgorithm);
  file.append(reinterpret_cast<const char*>(packed), size);
  delete[] packed;
  return file;
}

TEST(TextFileSave, ACompressedFileIsSavedCompressedWithItsAlgorithm) {
  const std::string before = "a=1\r\nname=\"x\"\r\n", after = "a=2\r\nname=\"x\"\r\n";
  const struct {
    int headerAlgorithm;
    int payloadAlgorithm;
    SaveResult result;
    std::string saved;
  } cases[] = {
      {1, 1, kOk, CompressedFile(1, 1, after)},
      {2, 2, kOk, CompressedFile(2, 2, after)},
      {3, 3, kOk, CompressedFile(3, 3, after)},
      {4, 4, kOk, CompressedFile(4, 4, after)},
      // An id that Compress refuses: written as plain text, as File does.
      {9, 0, kOk, after},
      // A negative id (the header byte read as signed) is an id like any other.
      {-114, 0, kOk, after},
      // An encryption id is refused with an error: the old file stays.
      {5, 2, kNotWritten, CompressedFile(5, 2, before)},
  };
  fs::path folder = FreshFolder("save_compressed");
  for (const auto& c : cases) {
    WriteBytes(folder / "game.cfg", CompressedFile(c.headerAlgorithm, c.payloadAlgorithm, before));
    ConfigFileReader reader;
    ASSERT_EQ(reader.Load("save_compressed\\game.cfg"), kOk) << c.headerAlgorithm;
    ASSERT_EQ(std::string(reader.m_Text, reader.m_TextSize), before) << c.headerAlgorithm;
    ASSERT_EQ(reader.SetInt("a", 2), kOk);
    EXPECT_EQ(reader.Save("save_compressed\\game.cfg"), c.result) << c.headerAlgorithm;
    EXPECT_EQ(ReadBytes(folder / "game.cfg"), c.saved) << c.headerAlgorithm;
    EXPECT_EQ(TemporaryFilesIn(folder), NoFiles()) << c.headerAlgorithm;
  }
}

// A loaded reader with an edit, saved over old.cfg in a fresh folder; the
// old file must come out of a failed save byte for byte as it was.
class FailedSave : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = FreshFolder("failed_save");
    WriteBytes(folder / "old.cfg", kOld);
    ASSERT_EQ(reader.Load("failed_save\\old.cfg"), kOk);
    ASSERT_EQ(reader.SetInt("a", 2), kOk);
  }
  void TearDown() override { ClearFileFaults(); }

  void ExpectOldFileKept(SaveResult result) {
    EXPECT_NE(result, kOk);
    EXPECT_EQ(ReadBytes(folder / "old.cfg"), kOld);
    EXPECT_TRUE(fs::is_regular_file(folder / "old.cfg"));
    EXPECT_STRNE(reader.m_ErrorText, "No error");
  }

  const std::string kOld = "a=1\r\nb=\"text\"\r\n";
  fs::path folder;
  ConfigFileReader reader;
};

TEST_F(FailedSave, DiskFullWhileWriting) {
  for (long long room : {0LL, 3LL}) {
    SimulateDiskFull(room);
    ExpectOldFileKept(reader.Save("failed_save\\old.cfg"));
    EXPECT_EQ(TemporaryFilesIn(folder), NoFiles()) << room;
  }
}

TEST_F(FailedSave, CloseOfTheNewFileFails) {
  FailNextCloses(1);
  ExpectOldFileKept(reader.Save("failed_save\\old.cfg"));
  EXPECT_EQ(TemporaryFilesIn(folder), NoFiles());
}

TEST_F(FailedSave, DirectoryInPlaceOfTheTarget) {
  fs::create_directory(folder / "taken");
  EXPECT_NE(reader.Save("failed_save\\taken"), kOk);
  EXPECT_TRUE(fs::is_directory(folder / "taken"));
  EXPECT_EQ(TemporaryFilesIn(folder), NoFiles());
}

TEST_F(FailedSave, ReadOnlyTarget) {
  fs::permissions(folder / "old.cfg", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ExpectOldFileKept(reader.Save("failed_save\\old.cfg"));
  EXPECT_EQ(TemporaryFilesIn(folder), NoFiles());
  fs::permissions(folder / "old.cfg", fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(FailedSave, TheNextSaveSucceeds) {
  SimulateDiskFull(0);
  ExpectOldFileKept(reader.Save("failed_save\\old.cfg"));
  ClearFileFaults();
  EXPECT_EQ(reader.Save("failed_save\\old.cfg"), kOk);
  EXPECT_EQ(ReadBytes(folder / "old.cfg"), "a=2\r\nb=\"text\"\r\n");
}
}  // namespace

namespace {
// Memory running out at any allocation of a save of a compressed file fails
// the save and keeps the old file; no save writes the text uncompressed.
TEST(TextFileSave, MemoryRunningOutForTheCompressedFormFailsTheSave) {
  const std::string before = "a=1\r\nname=\"x\"\r\n", after = "a=2\r\nname=\"x\"\r\n";
  fs::path folder = FreshFolder("save_no_memory");
  bool formRefused = false;
  // Until the save makes fewer allocations than the fault waits for.
  for (int after_allocations = 0;; ++after_allocations) {
    WriteBytes(folder / "game.cfg", CompressedFile(2, 2, before));
    ConfigFileReader reader;
    ASSERT_EQ(reader.Load("save_no_memory\\game.cfg"), kOk);
    ASSERT_EQ(reader.SetInt("a", 2), kOk);
    FailNextAllocations(1, after_allocations);
    SaveResult result = reader.Save("save_no_memory\\game.cfg");
    const bool faultTaken = PendingAllocationFaults() == 0;
    ClearFileFaults();
    if (!faultTaken) {
      EXPECT_EQ(result, kOk) << after_allocations;
      EXPECT_EQ(ReadBytes(folder / "game.cfg"), CompressedFile(2, 2, after));
      break;
    }
    if (result == kOk) {
      EXPECT_EQ(ReadBytes(folder / "game.cfg"), CompressedFile(2, 2, after)) << after_allocations;
    } else {
      EXPECT_EQ(result, kNotWritten) << after_allocations;
      EXPECT_EQ(ReadBytes(folder / "game.cfg"), CompressedFile(2, 2, before)) << after_allocations;
      if (std::string(reader.m_ErrorText) ==
          "Can not save file save_no_memory\\game.cfg: " + std::string(ErrorText(ENOMEM)))
        formRefused = true;
    }
    EXPECT_EQ(TemporaryFilesIn(folder), NoFiles()) << after_allocations;
  }
  EXPECT_TRUE(formRefused) << "no allocation of the compressed form was made to fail";
}
}  // namespace
