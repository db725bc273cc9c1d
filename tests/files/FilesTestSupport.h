// FilesTestSupport.h - helpers of the files tests: byte files on disk, the
// message of a thrown ErrorMsg, and reproducible test inputs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/ErrorClass.h"

typedef std::vector<unsigned char> Bytes;

void WriteBytes(const std::string& path, const Bytes& bytes);
Bytes ReadBytes(const std::string& path);

// The message of the ErrorMsg that 'action' throws; "<no error>" otherwise.
std::string ThrownMessage(const std::function<void()>& action);
// The name of the reporting object of that ErrorMsg.
std::string ThrownName(const std::function<void()>& action);

class CCompress;

// A heap copy of exactly bytes.size() bytes. The coders read from such copies in the tests: a
// vector's spare capacity would hide a read past the end from AddressSanitizer.
std::unique_ptr<unsigned char[]> ExactCopy(const Bytes& bytes);

// The buffer that CCompress::Compress makes with this algorithm (and this
// run-length record size); empty when Compress refuses.
Bytes CompressWith(int algorithm, const Bytes& input, int unitSize = 4);

// What compress.Decompress makes of buffer, read from an exact copy; *length gets its answer.
// Empty when it gives no bytes.
Bytes DecompressWith(CCompress& compress, const Bytes& buffer, int* length = nullptr);

Bytes RandomBytes(size_t size, uint32_t seed);
// Text-like runs, repeated records and random stretches, as game data mixes them.
Bytes MixedBytes(size_t size, uint32_t seed);
// Lines of words and settings, some repeated from earlier on, as text files hold them.
Bytes TextBytes(size_t size, uint32_t seed);

// CRC-32 (the one of zip and xz: reflected, polynomial 0xEDB88320).
uint32_t Crc32(const Bytes& bytes);
