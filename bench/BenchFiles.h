// BenchFiles.h - the files the file benchmarks work on, and the floors they
// are measured against.
//
// Every file lives in one scratch directory that the process enters at start
// and removes at exit, so relative names such as cfg\game.cfg resolve as they
// do for the options program in its game folder.
#pragma once

#include <string>

// Creates the scratch directory with cfg\ and lang\ inside and makes it the
// working directory; it and everything in it go away at exit. Later calls
// do nothing.
void EnterScratchDirectory();

void WriteWholeFile(const char* path, const std::string& bytes);
std::string ReadWholeFileText(const char* path);

// The floors, with the C stream calls the readers use (the path's '\' maps to
// '/' natively as everywhere in the file layer):
// opens the file, reads it whole into a heap block in one pass, closes it.
// Returns the byte count, -1 on failure.
long PlainRead(const char* path);
// Reads the file whole, writes the bytes to a new path.copy.tmp, flushes it to
// the disk, closes it and moves it over path: a copy onto itself with the same
// calls as a save.
// False on any failure.
bool CopyReplace(const char* path);

// "64KiB", "8MiB", "4084B": a benchmark name part.
std::string SizeLabel(long bytes);
