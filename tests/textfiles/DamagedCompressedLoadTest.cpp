// A compressed file whose data cannot be decoded fails the load of the
// readers that save: read as empty, it would be saved over with the few keys
// the program sets. The log names the damage.
#include <gtest/gtest.h>

#include <string>

#include "TestFiles.h"
#include "files/FileHeader.h"
#include "textfiles/ConfigFileReader.h"

TEST(DamagedCompressedLoad, FailsLikeAFileThatCannotBeOpenedAndNamesTheDamage) {
  std::filesystem::path folder = FreshFolder("damaged_compressed");
  const std::string text = "a=1\r\nb=\"" + std::string(3000, 't') + "\"\r\n";
  CompressedBytes form;
  int size = 0;
  ASSERT_EQ(BuildCompressedForm(2, reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()), form, size),
            0);
  const std::string whole(reinterpret_cast<const char*>(form.get()), static_cast<size_t>(size));
  WriteBytes(folder / "game.cfg", whole);
  ConfigFileReader intact;
  ASSERT_EQ(intact.Load("damaged_compressed\\game.cfg"), kOk);
  const std::string damaged = whole.substr(0, whole.size() / 2);
  WriteBytes(folder / "game.cfg", damaged);
  ConfigFileReader reader;
  EXPECT_EQ(reader.Load("damaged_compressed\\game.cfg"), kCannotOpen);
  EXPECT_STREQ(reader.m_ErrorText,
               "Can not open file damaged_compressed\\game.cfg: its compressed data is damaged");
  EXPECT_NE(LogText().find("its compressed data is damaged"), std::string::npos);
  EXPECT_EQ(ReadBytes(folder / "game.cfg"), damaged);
}
