// FileSystem.h - the C stream calls of the file layer, one set for both builds.
//
// Paths are 8-bit and keep their backslashes (cfg\game.cfg); the native build
// maps '\' to '/' before it touches the disk. Every stream call that fails
// leaves the C runtime's error number in errno, so ErrorText(errno) describes
// it; delete and exists answer only true or false, the calls a save is made of
// (create, flush, move, check) answer the error number. Writes, seeks, closes,
// length changes, flushes and moves pass through platform/FaultInjection.h so
// tests can make them fail on demand.
#pragma once

#include <cstddef>
#include <cstdio>

// Opens a C stream (_wfopen_s on Windows); null on failure with errno set,
// EBUSY while another program holds the file without sharing it (Windows).
FILE* OpenFile(const char* path, const char* mode);

// Creates a file that must not exist yet and opens it for writing ("wb");
// null with errno EEXIST when anything of that name is there, so an existing
// file is never touched. The new file takes what it can of the file at
// modelPath, when there is one: natively its permission bits and its owner and
// group (root), or its group (a member of it), the file being made with no
// access for others until its owner and group are set; on Windows its hidden, system,
// archive and not-content-indexed attributes, its creation time and its
// security descriptor (the owner only where the caller may set it). When
// identityKept is given it says whether the new file got all of the model's
// owner and access rights (natively owner, group and mode; on Windows the
// descriptor as it was), so that a copy of a private file can be refused.
FILE* CreateNewFile(const char* path, const char* modelPath, bool* identityKept = nullptr);

// Opens an existing file for reading and writing ("r+b") without cutting
// it, for a save that writes into the file itself. Null with errno: EBUSY
// while another program holds it open for writing or without sharing (a
// sharing or lock violation on Windows; natively never), ENOENT when it is
// not there, EISDIR for a folder, EACCES for a refusal.
FILE* OpenExistingForUpdate(const char* path);

// Takes an advisory lock on a file opened for a save into it, so that two
// saves of one file (under two of its names) cannot interleave: natively an
// exclusive flock, given up when the stream closes; on Windows nothing, as
// the open without write sharing keeps a second writer out already. 0, EBUSY
// while another save holds it, or another error number. A file system without
// locks answers 0.
int LockForWriting(FILE* stream);

// Puts new names in the folder that holds path on the disk: natively an fsync
// of the folder, on Windows nothing (NTFS journals its names). Best effort.
void FlushFolderOf(const char* path);

// Flushes the stream to the operating system and then to the disk
// (FlushFileBuffers on Windows, fsync natively). 0 or the error number.
int FlushFileToDisk(FILE* stream);

// Replaces 'to' by 'from' in one step (MoveFileExW with REPLACE_EXISTING on
// Windows, a rename within the folder; natively rename, then an fsync of the
// folder so the new name is on the disk). 0 on success, 'to' untouched
// otherwise: EBUSY while another program holds 'to' (a sharing or lock
// violation, or an access denial while 'to' opens for deletion or the probe
// for it meets a sharing violation; it passes once that program lets go),
// EACCES or EPERM for a lasting refusal (natively also EXDEV for a target that
// is a mount point), or another error number.
int MoveFileOver(const char* from, const char* to);

// 0 when the file at path may be replaced by a save (or there is none), else
// the error number: EISDIR for a folder (a link to one too), EACCES for a
// file marked read-only (refused even for an administrator or root, whom the
// rename alone would let through) or one the caller may not write. A file another program holds open
// for a while is not refused here; MoveFileOver reports it as EBUSY.
int CheckReplaceable(const char* path);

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
