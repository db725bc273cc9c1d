// OsFileInfo.h - the operating-system facts the text readers need: the error
// code of the last failed file call and a stream's file time.
#pragma once

#include <cstdio>

// The C runtime's last operating-system error code: _doserrno on Windows
// (2 for a missing file), errno natively (ENOENT, also 2).
int LastOsErrorCode();

// Whether such a code says that the file or a folder on its path does not
// exist (as opposed to one that exists but cannot be opened).
bool IsMissingFileCode(int code);

// Modification time of the stream's file in seconds since 1970, low 32 bits,
// as fstat reports it; -1 without a stream.
int StreamModificationTime(FILE* stream);
