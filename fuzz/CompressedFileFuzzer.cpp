// Fuzzes File opening a file that may carry the compressed-file header: read
// the whole contents and some length-prefixed strings, as the readers do, then
// open it for writing, append bytes and close it, which compresses it again.
// A file recompressed with the run-length algorithm must read back as the old
// contents plus the appended bytes.
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/ErrorClass.h"
#include "base/String.h"
#include "files/File.h"
#include "fuzz/FuzzSupport.h"

namespace {

const char kFileName[] = "data\\input.bin";
const unsigned char kAppended[] = {'t', 'a', 'i', 'l', 0x0A, 0x0B, 0x0C, 0x0D};

// The contents as a reader sees them; false when the open throws.
bool ReadContents(bool isVirtual, std::vector<unsigned char>& contents) {
  File file;
  try {
    if (!file.Open(String(kFileName), FileAccess::kReadOnly,
                   isVirtual ? FileMode::kInMemory : FileMode::kOnDisk, FileFailure::kReported))
      FuzzFailure("the input file cannot be opened");
    int size = file.GetSize();
    if (size < 0) FuzzFailure("a negative size");
    contents.assign(static_cast<size_t>(size), 0);
    if (isVirtual || file.m_Compression != 0) {
      if (size > 0 && !file.Read(size, contents.data())) FuzzFailure("the whole contents cannot be read");
      if (file.Read(1, contents.data())) FuzzFailure("a read past the end succeeded");
    } else if (size > 0) {
      file.Read(size, contents.data());
    }
  } catch (const ErrorMsg&) {
    return false;  // an undecodable compressed stream
  }
  try {
    file.SetPosition(0);
    String text;
    for (int i = 0; i < 3 && file.m_Position < file.m_Size; ++i) {
      if (!file.ReadString(text)) break;
      if (text.GetLength() < 0) FuzzFailure("a string of negative length");
    }
  } catch (const ErrorMsg&) {
    // A streamed read past the end throws; a virtual one returns false.
  }
  return true;
}

void AppendAndReread(const std::vector<unsigned char>& contents) {
  int algorithm = 0;
  try {
    File file;
    if (!file.Open(String(kFileName), FileAccess::kReadWrite, FileMode::kInMemory, FileFailure::kReported))
      FuzzFailure("the input file cannot be opened for writing");
    algorithm = file.m_Compression;
    // The LZMA coders allocate megabytes per call and would drown the search;
    // their round trip is the decompress target's job.
    if (algorithm >= 2 && algorithm <= 7) return;
    file.SetPosition(file.GetSize());
    file.Write(sizeof kAppended, kAppended);
    file.Close(false);
  } catch (const ErrorMsg&) {
    return;  // an algorithm that cannot be written (encryption): the old file stays
  }
  if (algorithm != 1) return;
  std::vector<unsigned char> expected(contents);
  expected.insert(expected.end(), kAppended, kAppended + sizeof kAppended);
  std::vector<unsigned char> reread;
  if (!ReadContents(true, reread) || reread != expected)
    FuzzFailure("a recompressed file does not read back as written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteInputFile("data/input.bin", data, size);
  std::vector<unsigned char> contents, streamed;
  bool readable = ReadContents(true, contents);
  bool streamedReadable = ReadContents(false, streamed);
  if (readable != streamedReadable || (readable && contents != streamed))
    FuzzFailure("a virtual and a streamed open disagree");
  if (readable) AppendAndReread(contents);
  if (File::m_OpenHandlesCount != 0) FuzzFailure("a file was left open");
  return 0;
}
