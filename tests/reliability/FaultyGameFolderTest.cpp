// The options program in a game folder whose files are damaged, too big, missing or cannot be
// written: each case must end with the documented report and leave every file as it was.
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "files/FileHeader.h"
#include "platform/FaultInjection.h"
#include "resources/resource.h"
#include "tests/support/LogWatch.h"
#include "tests/support/OptionsDialogFixture.h"
#include "tests/support/TemporaryFiles.h"
#include "textfiles/ConfigFileReader.h"

namespace fs = std::filesystem;

namespace {

std::string LongLine() { return std::string(65536, 'x'); }
// 8388480 line breaks: one line more than a reader accepts.
std::string TooManyLines() { return std::string(8388480, '\n'); }

// text in the compressed form of algorithm 2 (LZMA), cut in the middle of
// its stream, so that it cannot be decoded.
std::string DamagedCompressed(const std::string& text) {
  CompressedBytes form;
  int size = 0;
  BuildCompressedForm(2, reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()),
                      form, size);
  return std::string(reinterpret_cast<const char*>(form.get()), static_cast<size_t>(size / 2));
}

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

// The cases of a table arrange the game folder through the fixture.
class ReliabilityTest : public OptionsDialogTest {
 public:
  using OptionsDialogTest::WriteConfig;
  using OptionsDialogTest::WriteLanguages;
};

TEST_F(ReliabilityTest, ConfigThatCannotBeLoadedIsReportedAndLeftAsItWas) {
  const struct {
    const char* name;
    std::function<void(ReliabilityTest&)> arrange;
    std::string expectedFile;  // what cfg\game.cfg holds afterwards; "<none>" for no file
    const char* reason;        // the box's second line
  } cases[] = {
      {"missing cfg folder", [](ReliabilityTest&) { fs::remove_all("cfg"); }, "<none>",
       "The file is missing."},
      {"a line of 65536 bytes",
       [](ReliabilityTest& t) { t.WriteConfig("windowed=1\r\n" + LongLine() + "\r\n"); },
       "windowed=1\r\n" + LongLine() + "\r\n", "Line 2 is too long."},
      {"8388481 lines", [](ReliabilityTest& t) { t.WriteConfig(TooManyLines()); }, TooManyLines(),
       "The file is too big."},
      {"damaged compressed data",
       [](ReliabilityTest& t) {
         t.WriteConfig(DamagedCompressed("windowed=1\r\n" + LongLine().substr(0, 900)));
       },
       DamagedCompressed("windowed=1\r\n" + LongLine().substr(0, 900)),
       "The file's compressed data is damaged."},
      {"a folder named game.cfg",
       [](ReliabilityTest&) {
         fs::remove("cfg/game.cfg");
         fs::create_directories("cfg/game.cfg");
       },
       "<folder>", "The file cannot be read; the reason is in logfile.txt."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.arrange(*this);
    Run();
    EXPECT_EQ(exitCode, 1);
    EXPECT_FALSE(dialogOpened);
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(Utf8(MessageBoxes()[0].text), std::string("Cannot open file cfg\\game.cfg\n") + c.reason);
    EXPECT_EQ(Utf8(MessageBoxes()[0].caption), "ERROR");
    if (c.expectedFile == "<none>")
      EXPECT_FALSE(fs::exists("cfg"));
    else if (c.expectedFile == "<folder>")
      EXPECT_TRUE(fs::is_directory("cfg/game.cfg"));
    else
      EXPECT_TRUE(ReadConfig() == c.expectedFile);  // not EXPECT_EQ: no 8 MiB diff on failure
    EXPECT_EQ(TemporaryFilesIn("cfg"), NoFiles());
  }
}

// The language list is only read: damaged, it reads as empty, as File gives
// it, and the dialog opens with no language to choose.
TEST_F(ReliabilityTest, DamagedCompressedLanguageListReadsAsEmpty) {
  const std::string config = "windowed=1\r\nlangdir=\"english\"\r\n";
  WriteConfig(config);
  WriteLanguages(DamagedCompressed("\"English\" \"english\"\r\n"));
  Run([](DialogSession& session) { session.Click(IDCANCEL); });
  EXPECT_TRUE(dialogOpened);
  EXPECT_TRUE(MessageBoxes().empty());
  EXPECT_EQ(ReadConfig(), config);
}

// The last line is not measured against the limit, so a file whose long line has no line break
// after it opens. A save that only replaces values keeps that line byte for byte; one that would
// have to append a key after it is refused, as a line break there would lock the program (and
// the game) out of the file at the next start.
TEST_F(ReliabilityTest, LongLastLineWithoutLineBreakOpensAndSavesOnlyWithoutNewKeys) {
  const std::string everyKey =
      "windowed=0\r\nadapter=0\r\nresX=-1\r\nresY=-1\r\nbpp=32\r\nrefresh=0\r\nvsync=0\r\n"
      "ShadowDetails=10\r\nEffectDetails=-1\r\nNoPRShader=0\r\nhvproc=1\r\nUseFixedFunctionShader=1\r\n"
      "Subtitles=1\r\nNoSound=0\r\nSoftwareSoundDevice=1\r\nJoyMouseMappingX=-1\r\nJoyMouseMappingY=-1\r\n"
      "JoyMouseMappingXInv=0\r\nJoyMouseMappingYInv=0\r\nDisableVideos=0\r\n";
  const struct {
    const char* name;
    std::string keys;
    bool saved;
  } cases[] = {
      {"every key present", everyKey, true},
      {"keys missing", "windowed=0\r\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const std::string config = c.keys + LongLine();
    WriteConfig(config);
    Run([](DialogSession& session) {
      session.Click(IDC_WINDOWED);
      session.Click(IDC_SAVE_AND_QUIT);
      if (!session.Ended()) session.Click(IDCANCEL);
    });
    EXPECT_TRUE(dialogOpened);
    const std::string saved = ReadConfig();
    if (c.saved) {
      EXPECT_TRUE(MessageBoxes().empty());
      EXPECT_TRUE(saved == "windowed=1" + config.substr(10));  // no 64 KiB diff on failure
    } else {
      ExpectOneDialogErrorBox(
          "Cannot save file cfg\\game.cfg\nA value cannot be written by the file's rules.");
      EXPECT_TRUE(saved == config);
    }
    ConfigFileReader reader;
    EXPECT_EQ(reader.Load("cfg\\game.cfg"), kOk);
  }
}

// Windows tells a missing folder (ERROR_PATH_NOT_FOUND) from a missing file; POSIX does not.
// The box says "missing" for both; the log keeps the code.
#ifdef _WIN32
const char kMissingLangFolderLog[] =
    "Error:TextDataFileReader: lang\\languages.cfg: Can not open file lang\\languages.cfg, Code:3";
#else
const char kMissingLangFolderLog[] =
    "Error:TextDataFileReader: lang\\languages.cfg: Can not open file lang\\languages.cfg, Code:2";
#endif

TEST_F(ReliabilityTest, LanguageListThatCannotBeReadEndsTheProgramWithItsReason) {
  const struct {
    const char* name;
    std::function<void(ReliabilityTest&)> arrange;
    const char* reason;  // the box's second line
    const char* logged;  // the reader's own text in the log
  } cases[] = {
      {"missing lang folder", [](ReliabilityTest&) { fs::remove_all("lang"); }, "The file is missing.",
       kMissingLangFolderLog},
      {"a line of 65536 bytes",
       [](ReliabilityTest& t) { t.WriteLanguages("\"English\" \"english\"\r\n" + LongLine() + "\r\n"); },
       "Line 2 is too long.", "Error:TextDataFileReader: lang\\languages.cfg: Line too long"},
      {"8388481 lines", [](ReliabilityTest& t) { t.WriteLanguages(TooManyLines()); }, "The file is too big.",
       "Error:TextDataFileReader: lang\\languages.cfg: File too big"},
      {"a folder named languages.cfg",
       [](ReliabilityTest&) {
         fs::remove("lang/languages.cfg");
         fs::create_directories("lang/languages.cfg");
       },
       "The file cannot be read; the reason is in logfile.txt.", nullptr},
      // The list is read whole while it is opened: a stream that fails then throws.
      {"a seek that fails while the list is read", [](ReliabilityTest&) { FailNextSeeks(1); },
       "The file cannot be read; the reason is in logfile.txt.", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const std::string config = "windowed=1\r\n";
    WriteConfig(config);
    c.arrange(*this);
    LogWatch log;
    Run();
    EXPECT_FALSE(dialogOpened);
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(Utf8(MessageBoxes()[0].caption), "Error");
    EXPECT_EQ(Utf8(MessageBoxes()[0].text), std::string("Cannot open file lang\\languages.cfg\n") + c.reason);
    if (c.logged) {
      const std::vector<std::string> entries = log.NewEntries();
      EXPECT_NE(std::find(entries.begin(), entries.end(), c.logged), entries.end());
    }
    EXPECT_EQ(ReadConfig(), config);
  }
}

// Every way a save can fail: the player is told, the dialog stays open, the game is not started
// and cfg\game.cfg keeps its old bytes.
class FailedSaveTest : public OptionsDialogTest {
 protected:
  // reason: the box's second line.
  void ExpectSaveRefused(const std::function<void()>& arrange, const std::function<void()>& undo,
                         const std::string& reason) {
    const std::string config = "; keep me\r\nwindowed=0\r\nresX=1024\r\n";
    WriteConfig(config);
    bool stillOpen = false;
    Run([&](DialogSession& session) {
      session.Click(IDC_WINDOWED);
      arrange();
      session.Click(IDOK);  // "Save && &Play"
      stillOpen = !session.Ended();
      ClearFileFaults();
      undo();
      session.Click(IDCANCEL);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(gameStarts.empty());
    ExpectOneDialogErrorBox("Cannot save file cfg\\game.cfg\n" + reason);
    EXPECT_EQ(Bytes(fs::path("cfg") / "game.cfg"), config);
  }
};

TEST_F(FailedSaveTest, FullDiskKeepsTheOldFile) {
  for (long long room : {0LL, 10LL, 40LL}) {
    SCOPED_TRACE(room);
    ExpectSaveRefused([room] { SimulateDiskFull(room); }, [] {}, "There is no space left on the disk.");
    EXPECT_EQ(TemporaryFilesIn("cfg"), NoFiles());
    TearDown();
    SetUp();
  }
}

TEST_F(FailedSaveTest, FailingCloseOfTheNewFileKeepsTheOldFile) {
  ExpectSaveRefused([] { FailNextCloses(1); }, [] {}, "The reason is in logfile.txt.");
  EXPECT_EQ(TemporaryFilesIn("cfg"), NoFiles());
}

TEST_F(FailedSaveTest, FailingFlushToTheDiskKeepsTheOldFile) {
  ExpectSaveRefused([] { FailNextDiskFlushes(1); }, [] {}, "The reason is in logfile.txt.");
  EXPECT_EQ(TemporaryFilesIn("cfg"), NoFiles());
}

TEST_F(FailedSaveTest, FileHeldByAnotherProgramForLongerThanTheRetriesKeepsTheOldFile) {
  ExpectSaveRefused(
      [] {
        FailNextMoves(1000, EBUSY);
        FailNextOpensForUpdate(1000, EBUSY);
      },
      [] {}, "Another program holds the file.");
  EXPECT_EQ(TemporaryFilesIn("cfg"), NoFiles());
}

#ifndef _WIN32
// A file-size limit (ulimit -f) below the new text: the write fails with EFBIG instead of the
// process being killed by SIGXFSZ, and the player gets its box.
TEST_F(FailedSaveTest, AFileSizeLimitBelowTheNewTextGivesItsBox) {
  struct rlimit before;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  ExpectSaveRefused(
      [&] {
        struct rlimit limit = before;
        limit.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &limit);
      },
      [&] { setrlimit(RLIMIT_FSIZE, &before); },
      "The file would be larger than this system lets a file grow.");
  EXPECT_EQ(TemporaryFilesIn("cfg"), NoFiles());
}
#endif
