// FileInPlace.h - the steps of writing into a file itself that the save in
// place and the undoing of one cut short share: open and lock the file,
// waiting for a holder; read it whole; write a whole text over it with one
// flush at the end.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>

struct FreeBytes {
  void operator()(char* bytes) const { free(bytes); }
};
using Bytes = std::unique_ptr<char[], FreeBytes>;

// OpenExistingForUpdate and LockForWriting, tried again while another
// program or save holds the file. Null with the error number in error.
FILE* OpenAndLockWithRetries(const char* path, int& error);

// The whole content of the open stream, read from its start; 0 or the error.
int ReadWhole(FILE* stream, Bytes& text, long& size);

// Writes size bytes over the file of the given length: first the part behind
// its end, handed to the system at once, so that the room a longer text needs
// is claimed (a full disk or a quota refuses it) before the first byte of the
// file changes; then the rest from the start, a cut to size where the file is
// longer, and one flush to the disk. 0 or the error of the first step that
// failed; changed says whether a byte of the file may have changed.
int WriteOver(FILE* stream, const char* bytes, long size, long length, bool& changed);
