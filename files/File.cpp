#include "files/File.h"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "base/PrefixedMessage.h"
#include "platform/FileSystem.h"

unsigned int File::m_OpenHandlesCount = 0;

namespace {
// Appending writes rarely reallocate: every growth keeps this much spare room.
const int kGrowthSlack = 0x8000;
}  // namespace

File::File()
    : m_Handle(nullptr),
      m_Readable(0),
      m_Writeable(0),
      m_Modified(0),
      m_Size(0),
      m_Position(0),
      m_Virtual(0),
      m_Capacity(0),
      m_Data(nullptr),
      m_Compression(0),
      m_CompressedDataDamaged(false),
      m_CompressedDataOutOfMemory(false) {
  SetName("File");
}

File::~File() {
  // A failing write-back has been logged by Error; it cannot leave a destructor.
  try {
    Close(false);
  } catch (const ErrorMsg&) {
  }
}

PREFIXED_REPORT(File, Error, m_FileName.GetText(), text, ErrorClass::Error("%s", text))

void File::ReadError(int error) { Error("Error reading from file (%s)", ErrorText(error)); }

bool File::Open(const String& fileName, FileAccess access, FileMode mode, FileFailure failure) {
  const bool readOnly = access == FileAccess::kReadOnly;
  Close(false);
  String name(fileName);
  m_Handle = OpenFile(name.GetText(), readOnly ? "rb" : "r+b");
  int error = errno;
  m_Writeable = readOnly ? 0 : 1;
  m_FileName = name;
  if (!m_Handle) {
    Close(false);
    if (failure == FileFailure::kReported)
      Warning("Open() failed: %s, file:'%s'", ErrorText(error), m_FileName.GetText());
    return false;
  }
  ++m_OpenHandlesCount;
  m_Readable = 1;
  GetSize();
  m_Virtual = mode == FileMode::kInMemory ? 1 : 0;
  if (m_Virtual) {
    if (!LoadVirtualFile(malloc)) ReadError(ENOMEM);
  } else
    SeekOrFail(0, SEEK_SET);
  m_Position = 0;
  CheckCompressedHeader();
  return true;
}

bool File::Create(const String& fileName, FileCreation creation, FileFailure failure) {
  const bool writeOnly = creation == FileCreation::kWriteOnly;
  Close(false);
  String name(fileName);
  m_Handle = OpenFile(name.GetText(), writeOnly ? "wb" : "w+b");
  int error = errno;
  if (!m_Handle) {
    Close(false);
    if (failure == FileFailure::kReported)
      Warning("Create() failed: %s, file:'%s'", ErrorText(error), name.GetText());
    return false;
  }
  m_Readable = writeOnly ? 0 : 1;
  ++m_OpenHandlesCount;
  m_FileName = name;
  m_Position = 0;
  m_Size = 0;
  m_Writeable = 1;
  return true;
}

void File::Close(bool keepData) {
  if (m_Handle) {
    if (m_Modified) {
      // The stream is closed and the object reset even when the write-back
      // throws, so a failed Close never leaks the stream.
      try {
        if (m_Compression != 0) WriteCompressed();
        if (m_Virtual == 1) WriteVirtualFile();
      } catch (...) {
        CloseStream();
        ResetState(keepData);
        throw;
      }
    }
    CloseStream();
  }
  ResetState(keepData);
}

void File::CloseStream() {
  FILE* stream = m_Handle;
  m_Handle = nullptr;
  if (CloseFile(stream) != 0) {
    Warning("Could not close file: '%s' - %s", m_FileName.GetText(), ErrorText(errno));
  } else if (m_OpenHandlesCount > 0) {
    --m_OpenHandlesCount;
  } else {
    Warning("Invalid m_OpenHandlesCount !");
  }
}

void File::ResetState(bool keepData) {
  if (!keepData) free(m_Data);
  m_Handle = nullptr;
  m_Readable = m_Writeable = m_Modified = m_Virtual = 0;
  m_Capacity = m_Size = m_Position = 0;
  m_Data = nullptr;
  m_Compression = 0;
  m_CompressedDataDamaged = false;
  m_CompressedDataOutOfMemory = false;
}

bool File::Read(int count, void* destination) {
  if (!m_Readable) {
    Error("File is not readable");
    return false;
  }
  if (count == 0) return true;
  if (m_Virtual) {
    if (count < 0 || m_Position < 0 || static_cast<long long>(m_Position) + count > m_Size) return false;
    memcpy(destination, m_Data + m_Position, count);
  } else {
    errno = 0;
    if (count < 0 || fread(destination, static_cast<size_t>(count), 1, m_Handle) != 1) {
      ReadError(errno);
      m_Position = static_cast<int>(ftell(m_Handle));
      return false;
    }
  }
  m_Position += count;
  return true;
}

bool File::GrowBuffer(long long needed) {
  long long capacity = needed + kGrowthSlack;
  unsigned char* grown = capacity > 0x7FFFFFFF
                             ? nullptr
                             : static_cast<unsigned char*>(realloc(m_Data, static_cast<size_t>(capacity)));
  if (!grown) {
    Error("Error writing to file (%s)", ErrorText(capacity > 0x7FFFFFFF ? EFBIG : ENOMEM));
    return false;
  }
  m_Data = grown;
  m_Capacity = static_cast<int>(capacity);
  return true;
}

bool File::Write(int count, const void* source) {
  if (!m_Writeable) {
    Error("File is not writeable");
    return false;
  }
  if (count == 0) return true;
  m_Modified = 1;
  if (m_Virtual) {
    if (count < 0 || m_Position < 0) {
      Error("Error writing to file (%s)", ErrorText(EINVAL));
      return false;
    }
    long long end = static_cast<long long>(m_Position) + count;
    if (end > m_Capacity && !GrowBuffer(end)) return false;
    // A write behind the end leaves zeros in the gap, as a seek past the end
    // of a disk file does, never stale heap bytes.
    if (m_Position > m_Size) memset(m_Data + m_Size, 0, m_Position - m_Size);
    memcpy(m_Data + m_Position, source, count);
  } else {
    if (count < 0 ||
        WriteToFile(source, static_cast<size_t>(count), m_Handle) != static_cast<size_t>(count)) {
      Error("Error writing to file (%s)", ErrorText(errno));
      m_Position = static_cast<int>(ftell(m_Handle));
      if (m_Position > m_Size) m_Size = m_Position;
      return false;
    }
  }
  m_Position += count;
  if (m_Position > m_Size) m_Size = m_Position;
  return true;
}

bool File::ReadString(String& text) {
  text.Resize(0);
  int32_t length = 0;
  if (!Read(4, &length)) return false;
  if (length <= 0) return true;
  // A length beyond the end of the file cannot be satisfied; refusing it
  // before allocating keeps a damaged prefix from reserving gigabytes. The
  // refusal is what the read would give: false from a virtual file, the
  // short-read error from a stream.
  if (length > m_Size - m_Position) {
    if (!m_Virtual) ReadError(0);
    return false;
  }
  char* buffer = text.GetBuffer(length);
  bool ok = Read(length, buffer);
  buffer[length] = '\0';
  if (!ok) text.Resize(0);
  return ok;
}

bool File::WriteString(const String& text) {
  int32_t length = text.GetLength();
  if (!Write(4, &length)) return false;
  if (length < 1) return true;
  return Write(length, text.GetText());
}

int File::GetSize() {
  if (!m_Handle || m_Virtual) return m_Size;
  long position = ftell(m_Handle);
  SeekOrFail(0, SEEK_END);
  m_Size = static_cast<int>(ftell(m_Handle));
  SeekOrFail(static_cast<int>(position), SEEK_SET);
  return m_Size;
}

void File::SeekOrFail(int position, int origin) {
  int result = SeekFile(m_Handle, position, origin);
  if (result != 0) Error("fseek failed: %i", result);
}

void File::SetPosition(int position) {
  if (!m_Virtual) SeekOrFail(position, SEEK_SET);
  m_Position = position;
}

bool File::TruncateOnDisk(int newSize) {
  int error = SetFileLength(m_Handle, newSize);
  if (error == 0) return true;
  Error("DeleteData() failed: %s, file:'%s'", ErrorText(error), m_FileName.GetText());
  return false;
}

void File::DeleteData(int newSize) {
  if (newSize >= m_Size) return;
  if (!m_Writeable) {
    Error("Can not delete data without write permission");
    return;
  }
  if (!TruncateOnDisk(newSize)) return;
  m_Modified = 1;
  m_Size = newSize;
  if (m_Virtual) {
    int capacity = newSize + kGrowthSlack;
    unsigned char* resized = static_cast<unsigned char*>(realloc(m_Data, capacity));
    if (resized) {
      m_Data = resized;
      m_Capacity = capacity;
    }
    m_Position = newSize;
  } else {
    SeekOrFail(newSize, SEEK_SET);
    m_Position = newSize;
  }
}

bool File::LoadVirtualFile(void* (*allocate)(size_t)) {
  m_Capacity = m_Size + (m_Writeable ? kGrowthSlack : 0);
  free(m_Data);
  m_Data = static_cast<unsigned char*>(allocate(m_Capacity > 0 ? m_Capacity : 1));
  if (!m_Data) {
    m_Capacity = m_Size = 0;
    return false;
  }
  long position = ftell(m_Handle);
  SeekOrFail(0, SEEK_SET);
  errno = 0;
  if (m_Size > 0 && fread(m_Data, static_cast<size_t>(m_Size), 1, m_Handle) != 1) ReadError(errno);
  SeekOrFail(static_cast<int>(position), SEEK_SET);
  return true;
}

bool File::WriteVirtualFile() {
  if (m_Virtual != 1) return false;
  int result = SeekFile(m_Handle, 0, SEEK_SET);
  if (result != 0) Error("fseek failed (WriteVirtualFile): %i", result);
  if (m_Size > 0 && WriteToFile(m_Data, static_cast<size_t>(m_Size), m_Handle) != static_cast<size_t>(m_Size))
    Error("Error writing to file (%s)", ErrorText(errno));
  TruncateOnDisk(m_Size);
  return true;
}
