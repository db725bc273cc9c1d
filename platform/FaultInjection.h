// FaultInjection.h - makes the file layer's writes, seeks, closes and length
// changes fail on demand, so tests can show a full disk or a failing stream.
//
// Process-wide and off by default; nothing in the product turns it on. A test
// arms a fault, runs the code under test and calls ClearFileFaults() at the
// end. Faults hit only calls made through platform/FileSystem.h.
#pragma once

#include <cstddef>

// The next writes succeed for 'bytes' more bytes in total; the write that
// passes that budget stores only what fits and fails with ENOSPC, and so does
// every later write, like a full disk. A negative budget switches it off.
void SimulateDiskFull(long long bytes);

// The next 'count' calls of SeekFile / CloseFile / SetFileLength fail (EIO).
// A failing CloseFile still closes the real stream, so nothing leaks.
void FailNextSeeks(int count);
void FailNextCloses(int count);
void FailNextSetLengths(int count);

void ClearFileFaults();

// Consulted by the FileSystem implementations; true when the call must fail.
bool TakeSeekFault();
bool TakeCloseFault();
bool TakeSetLengthFault();
// How many of 'size' bytes a write may store; fewer than 'size' means the
// write fails after storing them.
size_t AllowedWriteBytes(size_t size);
