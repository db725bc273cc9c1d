// File.h - File, the library's byte file with an in-memory mode and
// transparent compression.
//
// One object holds at most one open C stream. A virtual file is read whole
// into a heap buffer at Open and written back in one piece at Close. A file
// that starts with the compressed-file header (0xA7 0x51 0x5A 0xA7, version 1,
// algorithm byte) is decompressed into memory at Open; when it was modified,
// Close compresses it again with the same algorithm. Errors throw ErrorMsg
// with the file name in front of the message; warnings only log.
// m_OpenHandlesCount is process-wide and unsynchronised.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "base/ErrorClass.h"
#include "base/String.h"

// What Open and Create are asked for, named where they are called.
enum class FileAccess { kReadWrite, kReadOnly };     // Open: whether the file may be written
enum class FileMode { kOnDisk, kInMemory };          // Open: a virtual file, read whole into memory
enum class FileCreation { kReadWrite, kWriteOnly };  // Create: whether the new file may be read too
enum class FileFailure { kQuiet, kReported };        // whether a failed open or create logs a warning

class File : public ErrorClass {
 public:
  File();
  ~File();  // Close without keeping the data

  bool Open(const String& fileName, FileAccess access, FileMode mode, FileFailure failure);
  bool Create(const String& fileName, FileCreation creation, FileFailure failure);
  // With keepData the buffer of a virtual file is not freed: the caller, who
  // read m_Data before, owns it and releases it with free().
  void Close(bool keepData = false);

  bool Read(int count, void* destination);
  bool Write(int count, const void* source);
  bool ReadString(String& text);  // 32-bit length, then the bytes
  bool WriteString(const String& text);

  int GetSize();  // the buffer's length for a virtual file
  void SetPosition(int position);
  void DeleteData(int newSize);  // cuts the file; nothing when not shorter
  String GetFileName() const { return m_FileName; }
  // True after Open found compressed data it could not decode: the file then
  // reads as empty, which a reader that saves must not take for the contents.
  bool CompressedDataDamaged() const { return m_CompressedDataDamaged; }
  // True after Open ran out of memory while it read or decoded compressed
  // data: the file then reads as empty too, and is no more its contents.
  bool CompressedDataOutOfMemory() const { return m_CompressedDataOutOfMemory; }
  bool WriteVirtualFile();

  // Prefixes the file name; the composed text is logged as text, never
  // re-read as a format.
  void Error(const char* format, ...) override;
  // Error "Error reading from file (%s)" with the C runtime's text of error
  // (0 for a read that would pass the end).
  void ReadError(int error);

  static unsigned int m_OpenHandlesCount;  // files open through File objects

  FILE* m_Handle;
  int m_Readable;
  int m_Writeable;
  int m_Modified;
  String m_FileName;
  int m_Size;
  int m_Position;
  int m_Virtual;
  int m_Capacity;
  unsigned char* m_Data;  // C heap (malloc/realloc/free)
  int m_Compression;      // algorithm id for rewriting on Close; 0 none

 private:
  bool m_CompressedDataDamaged;
  bool m_CompressedDataOutOfMemory;
  // Reads the whole file into m_Data, a buffer from allocate (malloc, or
  // AllocateBytes where a test may refuse it); false when the buffer was
  // refused (nothing read, size 0). A failing read throws.
  bool LoadVirtualFile(void* (*allocate)(size_t));
  bool TruncateOnDisk(int newSize);
  void CheckCompressedHeader();
  void ReadCompressed();
  void NoMemoryForCompressedData();  // empties the data and notes why
  void WriteCompressed();
  void SeekOrFail(int position, int origin);  // "fseek failed: %i"
  void ReturnToStart();
  void CloseStream();
  void ResetState(bool keepData);
  bool GrowBuffer(long long needed);
};
