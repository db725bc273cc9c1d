// Inputs found by fuzzing that once made a reader reserve memory the damaged data only claimed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "files/Compress.h"
#include "files/FileHeader.h"
#include "textfiles/ConfigFileReader.h"

namespace {

std::vector<unsigned char> Packed(const std::string& text, int algorithm = 2) {
  CCompress codec;
  codec.m_Algorithm = algorithm;
  unsigned char* raw = nullptr;
  int length = codec.Compress(&raw, static_cast<int>(text.size()),
                              reinterpret_cast<const unsigned char*>(text.data()));
  std::vector<unsigned char> packed(raw, raw + length);
  delete[] raw;
  return packed;
}

void PutField(std::vector<unsigned char>& buffer, size_t at, unsigned value) {
  for (int i = 0; i < 4; ++i) buffer[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// Layout of an LZMA buffer: algorithm byte, length (4), lc/lp/pb (1), dictionary size (4),
// decoded length (4), stream.
const size_t kDictionaryField = 6;
const size_t kDecodedLengthField = 10;

}  // namespace

// The dictionary size field once went straight to the decoder's allocation: 4 GiB for a
// 100-byte buffer. No stream looks back further than its own output.
TEST(FuzzFindings, LzmaBufferClaimingAHugeDictionaryStillDecodes) {
  const std::string text = "resX=1024\r\nresY=768\r\nresX=1024\r\nresY=768\r\n";
  for (unsigned dictionary : {0xFFFFFFFFu, 0xFBFBFBFBu, 0x80000000u}) {
    SCOPED_TRACE(dictionary);
    std::vector<unsigned char> packed = Packed(text);
    PutField(packed, kDictionaryField, dictionary);
    CCompress codec;
    unsigned char* raw = nullptr;
    int length = codec.Decompress(static_cast<int>(packed.size()), packed.data(), &raw);
    std::unique_ptr<unsigned char[]> result(raw);
    ASSERT_EQ(length, static_cast<int>(text.size()));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(result.get()), length), text);
    EXPECT_FALSE(codec.CodecFailed());
  }
}

// A decoded length above 2 GiB cannot be an int-sized result: refused as a damaged stream.
TEST(FuzzFindings, LzmaBufferClaimingMoreThan2GiBIsDamaged) {
  std::vector<unsigned char> packed = Packed("abc");
  PutField(packed, kDecodedLengthField, 0xFBFBFBFBu);
  PutField(packed, kDictionaryField, 0xFBFBFBFBu);
  CCompress codec;
  unsigned char* raw = nullptr;
  EXPECT_EQ(codec.Decompress(static_cast<int>(packed.size()), packed.data(), &raw), 0);
  EXPECT_EQ(raw, nullptr);
  EXPECT_TRUE(codec.CodecFailed());
}

namespace {

std::string CompressedFile(int algorithm, const std::string& text) {
  std::string file(reinterpret_cast<const char*>(kCompressedFileMagic), 4);
  file += static_cast<char>(kCompressedFileVersion);
  file += static_cast<char>(algorithm);
  std::vector<unsigned char> packed = Packed(text, algorithm);
  return file + std::string(packed.begin(), packed.end());
}

}  // namespace

// A compressed cfg\game.cfg whose text itself begins with the compressed-file header: once
// saved as plain text, the next load took the text for a compressed file and read other
// values. The save keeps the file compressed, so the text survives a save and a reload.
TEST(FuzzFindings, CompressedConfigWhoseTextLooksCompressedSurvivesASave) {
  const std::string text = CompressedFile(2, "resY=768\r\n") + "\r\nresX=800\r\n";
  std::filesystem::create_directories("nested");
  std::ofstream("nested/game.cfg", std::ios::binary | std::ios::trunc) << CompressedFile(1, text);

  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("nested\\game.cfg"), kOk);
  ASSERT_EQ(std::string(reader.m_Text, reader.m_TextSize), text);
  ASSERT_EQ(reader.SetInt("resX", 1024), kOk);
  ASSERT_EQ(reader.Save("nested\\game.cfg"), kOk);

  ConfigFileReader reloaded;
  ASSERT_EQ(reloaded.Load("nested\\game.cfg"), kOk);
  double resX = 0, resY = 0;
  EXPECT_EQ(reloaded.GetNumber("resX", resX), kOk);
  EXPECT_EQ(resX, 1024);
  EXPECT_EQ(reloaded.GetNumber("resY", resY), kKeyNotFound);  // only inside the inner, still packed text
  EXPECT_EQ(std::string(reloaded.m_Text, reloaded.m_TextSize), std::string(reader.m_Text, reader.m_TextSize));
}
