// FileSystem.h - the C stream calls of the file layer, one set for both builds.
//
// Paths are 8-bit and keep their backslashes (cfg\game.cfg); the native build
// maps '\' to '/' before it touches the disk. Every stream call that fails
// leaves the C runtime's error number in errno, so ErrorText(errno) describes
// it; the path calls (move, delete, exists) answer only true or false. Writes,
// seeks, closes and length changes pass through platform/FaultInjection.h so
// tests can make them fail on demand.
#pragma once

#include <cstddef>
#include <cstdio>

// Opens a C stream (fopen_s on Windows); null on failure with errno set.
FILE* OpenFile(const char* path, const char* mode);

// Replaces 'to' by 'from' in one step (MoveFileExW with REPLACE_EXISTING and
// WRITE_THROUGH on Windows, rename natively). False on failure, 'to' untouched.
bool MoveFileReplacing(const char* from, const char* to);

bool DeleteFilePath(const char* path);
bool FileExists(const char* path);

// fwrite of one block; returns the bytes written (fewer means failure).
size_t WriteToFile(const void* data, size_t size, FILE* stream);

// fseek; 0 on success, otherwise the non-zero result of the seek.
int SeekFile(FILE* stream, long offset, int origin);

// fclose; 0 on success, EOF on failure with errno set. The stream is gone
// either way.
int CloseFile(FILE* stream);

// Flushes the stream and sets the length of its file on disk (_chsize_s on
// Windows, ftruncate natively). 0 on success, otherwise the error number.
int SetFileLength(FILE* stream, long long length);

// The C runtime's message text for an error number (strerror).
const char* ErrorText(int errorNumber);
