// OsFileInfo.h - the operating-system facts the text readers need: the error
// code of the last failed file call, a stream's file time and whether its
// file is marked read-only.
#pragma once

#include <cstdio>

// The C runtime's last operating-system error code: _doserrno on Windows
// (2 for a missing file), errno natively (ENOENT, also 2).
int LastOsErrorCode();

// Modification time of the stream's file in seconds since 1970, low 32 bits,
// as fstat reports it; -1 without a stream.
int StreamModificationTime(FILE* stream);

// True when the stream's file is marked read-only: no owner write permission
// natively, the read-only attribute on Windows. Answered from the marking, not
// from the caller's rights, so it holds for an administrator or root too.
bool StreamIsReadOnly(FILE* stream);
