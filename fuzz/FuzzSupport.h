// FuzzSupport.h - what the fuzz targets share: a scratch folder of their own
// process, and putting an input on disk where the reader under test looks.
//
// Readers of this system take file names, not buffers, so every input goes
// through a real file; each process works in its own folder, so parallel
// runs never share a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// LLVMFuzzerInitialize, shared by every target, creates a fresh folder
// "scratch-<pid>" in the working directory and makes it the working
// directory; libFuzzer has read its command line before, so corpus paths on
// it must be absolute.

// Writes the bytes as the whole file at path ('/' separators; the parent
// folders are created). Aborts when it cannot: a harness that cannot place
// its input would test nothing.
void WriteInputFile(const char* path, const uint8_t* data, size_t size);

// The whole file at path; aborts when it cannot be read.
std::vector<unsigned char> ReadWholeFile(const char* path);

// Aborts with a message: an invariant of the code under test does not hold.
[[noreturn]] void FuzzFailure(const char* what);
