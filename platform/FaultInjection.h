// FaultInjection.h - makes the file layer's writes, seeks, closes, length
// changes, flushes and moves, and the text readers' allocations, fail on
// demand, so tests can show a full disk, a failing stream, a file held by
// another program or memory running out.
//
// Process-wide and off by default; nothing in the product turns it on. A test
// arms a fault, runs the code under test and calls ClearFileFaults() at the
// end. Faults hit only calls made through platform/FileSystem.h and
// platform/Memory.h.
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
// After 'after' more calls of FlushFileToDisk have succeeded, the next
// 'count' fail (EIO).
void FailNextDiskFlushes(int count, int after = 0);
// The next 'count' calls of MoveFileOver fail with 'error' (EBUSY plays a
// program that holds the target), leaving both files as they are.
void FailNextMoves(int count, int error);
// After 'after' more allocations through platform/Memory.h have succeeded,
// the next 'count' answer null.
void FailNextAllocations(int count, int after = 0);
// The allocation faults armed and not yet taken.
int PendingAllocationFaults();
// The next 'count' calls of CreateNewFile fail with 'error', creating nothing.
void FailNextCreates(int count, int error);
// The next 'count' calls of OpenExistingForUpdate fail with 'error' (EBUSY,
// with FailNextMoves, plays a program that holds the file without sharing).
void FailNextOpensForUpdate(int count, int error);
// The flush faults armed and not yet taken.
int PendingDiskFlushFaults();

void ClearFileFaults();

// Consulted by the FileSystem implementations; true when the call must fail.
bool TakeSeekFault();
bool TakeCloseFault();
bool TakeSetLengthFault();
bool TakeDiskFlushFault();
int TakeMoveFault();           // the error to fail with, or 0
int TakeCreateFault();         // the error to fail with, or 0
int TakeOpenForUpdateFault();  // the error to fail with, or 0
bool TakeAllocationFault();
// How many of 'size' bytes a write may store; fewer than 'size' means the
// write fails after storing them.
size_t AllowedWriteBytes(size_t size);
