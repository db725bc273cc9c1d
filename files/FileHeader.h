// FileHeader.h - the header of a compressed file (magic, version, algorithm)
// and the two things done with it: finding the algorithm of a file, and
// building a buffer's compressed form as File writes it. The header is read
// and built here only.
#pragma once

#include <cstdlib>
#include <memory>

const unsigned char kCompressedFileMagic[4] = {0xA7, 0x51, 0x5A, 0xA7};
const unsigned char kCompressedFileVersion = 1;
const int kCompressedFileHeaderSize = 6;  // magic, version byte, algorithm byte
// The record size of the run-length algorithm in a compressed file's stream.
const int kCompressedFileRecordSize = 4;
// The warning of a writer whose compressed form failed, with the file name: the
// text is then written plain.
constexpr char kCompressionFailedWarning[] = "Compression failed, written uncompressed: file:'%s'";

// The algorithm id in a header at the start of bytes, a signed byte that is
// never 0; 0 when bytes are shorter than a header or do not start with one.
int CompressionInHeader(const unsigned char* bytes, int size);
// The header of a file compressed with algorithm (its low byte).
void FillCompressedHeader(unsigned char (&header)[kCompressedFileHeaderSize], int algorithm);

// The algorithm id of the compressed file at path (CompressionInHeader of its
// first bytes), else 0; 0 too when there is no file. False with errno for a
// file that is there but cannot be opened (another program holds it without
// sharing): plain text must not be guessed for it.
bool ReadCompressionOfFile(const char* path, int& algorithm);

struct FreeCompressedBytes {
  void operator()(unsigned char* bytes) const { free(bytes); }
};
using CompressedBytes = std::unique_ptr<unsigned char[], FreeCompressedBytes>;

// The compressed-file form of data, as File writes it: the header, then the
// CCompress buffer of the algorithm over kCompressedFileRecordSize records. 0 and the form (on
// the C heap); EINVAL (formSize untouched) when the algorithm is refused or
// the coder fails; ENOMEM when memory runs out, in the coder too. Ids that CCompress reports as
// errors (the encryption ids) throw ErrorMsg.
int BuildCompressedForm(int algorithm, const unsigned char* data, int size, CompressedBytes& form,
                        int& formSize);
