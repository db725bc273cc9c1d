// Windows file layer: the C runtime's secure calls and the wide Win32 file API.
#include "platform/FileSystem.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>
// After windows.h, which it needs.
#include <aclapi.h>

#include <cerrno>
#include <vector>

#include "platform/FaultInjection.h"
#include "platform/win32/WidePath.h"

namespace {
// Another program has the file open without sharing it, or has locked a
// range: both pass once it lets go.
bool IsSharingRefusal(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

// A replace over a file that another program has open is refused as access
// denied (Wine reports every held target so, even one opened with full
// sharing), and so is one the caller may write but not delete. Opening the
// target for deletion tells them apart: a lasting refusal stays access
// denied; a holder without delete sharing makes it a sharing violation, and
// one that shares deletion lets it open, which leaves no lasting reason for
// the refusal (read-only files and folders are refused before the replace).
bool IsHeldTarget(const wchar_t* target) {
  HANDLE probe = CreateFileW(target, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (probe != INVALID_HANDLE_VALUE) {
    CloseHandle(probe);
    return true;
  }
  return IsSharingRefusal(GetLastError());
}

// The C runtime's error number for a Win32 error of the file calls.
int ErrorNumberOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EBUSY;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    default:
      return EIO;
  }
}

// What a saved file keeps of the file it replaces: the attributes a player or
// Windows sets (hidden, system, archive, not content indexed), the creation
// time and the security descriptor (owner, group and DACL).
struct FileIdentity {
  DWORD attributes = FILE_ATTRIBUTE_NORMAL;
  bool hasCreationTime = false;
  FILETIME creationTime = {};
  PSECURITY_DESCRIPTOR security = nullptr;  // LocalFree'd by the owner
  ~FileIdentity() { LocalFree(security); }
};

const DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                              FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Under Wine the Unix mode is what guards a file, and a security descriptor
// read from one file and given to another does not carry it: Wine derives the
// descriptor from the mode and the mode back from the descriptor, which turns
// 644 into 755 and 600 into 750. There the new file is left Wine's own mode.
bool RunningUnderWine() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

void ReadIdentity(const wchar_t* path, FileIdentity& identity) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(path, GetFileExInfoStandard, &data)) return;
  identity.attributes = data.dwFileAttributes & kKeptAttributes;
  if (identity.attributes == 0) identity.attributes = FILE_ATTRIBUTE_NORMAL;
  identity.creationTime = data.ftCreationTime;
  identity.hasCreationTime = true;
  if (RunningUnderWine()) return;
  // Without the right to read the descriptor the new file gets the folder's.
  GetNamedSecurityInfoW(path, SE_FILE_OBJECT,
                        OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                        nullptr, nullptr, nullptr, nullptr, &identity.security);
}

// The descriptor without its owner: the group and the DACL; empty when it
// cannot be made.
std::vector<unsigned char> WithoutOwner(PSECURITY_DESCRIPTOR security) {
  SECURITY_DESCRIPTOR absolute;
  PACL dacl = nullptr;
  BOOL present = FALSE, defaulted = FALSE;
  PSID group = nullptr;
  InitializeSecurityDescriptor(&absolute, SECURITY_DESCRIPTOR_REVISION);
  if (GetSecurityDescriptorDacl(security, &present, &dacl, &defaulted) && present)
    SetSecurityDescriptorDacl(&absolute, TRUE, dacl, FALSE);
  if (GetSecurityDescriptorGroup(security, &group, &defaulted) && group)
    SetSecurityDescriptorGroup(&absolute, group, FALSE);
  DWORD length = 0;
  MakeSelfRelativeSD(&absolute, nullptr, &length);
  std::vector<unsigned char> copy(length, 0);
  if (length == 0 || !MakeSelfRelativeSD(&absolute, copy.data(), &length)) copy.clear();
  return copy;
}

HANDLE CreateWith(const wchar_t* path, DWORD attributes, void* security) {
  SECURITY_ATTRIBUTES attributesOfSecurity = {sizeof attributesOfSecurity, security, FALSE};
  return CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, &attributesOfSecurity,
                     CREATE_NEW, attributes, nullptr);
}

bool NameTaken(DWORD error) { return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS; }

// The new file with the old one's attributes and descriptor. A caller without
// the privilege may not give a new file another owner: it then keeps the
// group and the DACL. A descriptor refused for any other reason is dropped,
// so that keeping it never costs a save that worked without it.
HANDLE CreateWithIdentity(const wchar_t* path, const FileIdentity& identity, bool& kept) {
  kept = true;
  HANDLE handle = CreateWith(path, identity.attributes, identity.security);
  if (handle != INVALID_HANDLE_VALUE || !identity.security || NameTaken(GetLastError())) return handle;
  kept = false;
  DWORD error = GetLastError();
  if (error == ERROR_INVALID_OWNER || error == ERROR_PRIVILEGE_NOT_HELD) {
    std::vector<unsigned char> groupAndDacl = WithoutOwner(identity.security);
    if (!groupAndDacl.empty()) {
      handle = CreateWith(path, identity.attributes, groupAndDacl.data());
      if (handle != INVALID_HANDLE_VALUE || NameTaken(GetLastError())) return handle;
    }
  }
  return CreateWith(path, identity.attributes, nullptr);
}

// The C runtime's stream over a handle just opened. When it cannot be made the
// handle is closed and a file created for it (deletePath) removed again.
FILE* StreamOver(HANDLE handle, int access, const char* mode, const wchar_t* deletePath) {
  int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), access | _O_BINARY);
  if (fd < 0) {
    CloseHandle(handle);
    if (deletePath) DeleteFileW(deletePath);
    errno = EMFILE;
    return nullptr;
  }
  FILE* stream = _fdopen(fd, mode);
  if (!stream) {
    int error = errno;
    _close(fd);
    if (deletePath) DeleteFileW(deletePath);
    errno = error;
  }
  return stream;
}
}  // namespace

FILE* OpenFile(const char* path, const char* mode) {
  FILE* stream = nullptr;
  std::vector<wchar_t> wideMode = Widen(mode);
  errno_t error = _wfopen_s(&stream, Widen(path).data(), wideMode.data());
  if (error != 0) {
    // The C runtime calls a holder's refusal access denied, as it does a
    // lasting one; the Win32 error tells them apart.
    errno = IsSharingRefusal(static_cast<DWORD>(_doserrno)) ? EBUSY : error;
    return nullptr;
  }
  return stream;
}

FILE* CreateNewFile(const char* path, const char* modelPath, bool* identityKept) {
  if (int fault = TakeCreateFault()) {
    errno = fault;
    return nullptr;
  }
  std::vector<wchar_t> widePath = Widen(path);
  FileIdentity identity;
  if (modelPath) ReadIdentity(Widen(modelPath).data(), identity);
  bool kept = true;
  HANDLE handle = CreateWithIdentity(widePath.data(), identity, kept);
  if (identityKept) *identityKept = kept;
  if (handle == INVALID_HANDLE_VALUE) {
    errno = ErrorNumberOf(GetLastError());
    return nullptr;
  }
  if (identity.hasCreationTime) {
    SetFileTime(handle, &identity.creationTime, nullptr, nullptr);
    // Wine 10 rewrites the attributes when a file time is set and drops hidden and
    // system: give them again.
    if (identity.attributes != FILE_ATTRIBUTE_NORMAL)
      SetFileAttributesW(widePath.data(), identity.attributes);
  }
  return StreamOver(handle, _O_WRONLY, "wb", widePath.data());
}

FILE* OpenExistingForUpdate(const char* path) {
  if (int fault = TakeOpenForUpdateFault()) {
    errno = fault;
    return nullptr;
  }
  std::vector<wchar_t> widePath = Widen(path);
  DWORD attributes = GetFileAttributesW(widePath.data());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    errno = EISDIR;
    return nullptr;
  }
  // No write sharing: a second writer meanwhile would make the kept old text
  // a lie. Readers and renames of others may go on.
  HANDLE handle =
      CreateFileW(widePath.data(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    errno = ErrorNumberOf(GetLastError());
    return nullptr;
  }
  return StreamOver(handle, _O_RDWR, "r+b", nullptr);
}

int LockForWriting(FILE*) { return 0; }

void FlushFolderOf(const char*) {}

int FlushFileToDisk(FILE* stream) {
  if (fflush(stream) != 0) return errno;
  if (TakeDiskFlushFault()) return EIO;
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  return FlushFileBuffers(handle) ? 0 : ErrorNumberOf(GetLastError());
}

int MoveFileOver(const char* from, const char* to) {
  if (int fault = TakeMoveFault()) return fault;
  if (MoveFileExW(Widen(from).data(), Widen(to).data(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return 0;
  DWORD error = GetLastError();
  if (IsSharingRefusal(error)) return EBUSY;
  if (error == ERROR_ACCESS_DENIED && IsHeldTarget(Widen(to).data())) return EBUSY;
  return ErrorNumberOf(error);
}

int CheckReplaceable(const char* path) {
  std::vector<wchar_t> widePath = Widen(path);
  DWORD attributes = GetFileAttributesW(widePath.data());
  if (attributes == INVALID_FILE_ATTRIBUTES) return 0;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return EISDIR;
  // Wine run as root replaces a read-only file; Windows refuses it. Refuse it on both.
  if (attributes & FILE_ATTRIBUTE_READONLY) return EACCES;
  HANDLE probe =
      CreateFileW(widePath.data(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (probe != INVALID_HANDLE_VALUE) {
    CloseHandle(probe);
    return 0;
  }
  DWORD error = GetLastError();
  if (IsSharingRefusal(error)) return 0;
  return ErrorNumberOf(error);
}

bool DeleteFilePath(const char* path) { return DeleteFileW(Widen(path).data()) != 0; }

bool FileExists(const char* path) {
  return GetFileAttributesW(Widen(path).data()) != INVALID_FILE_ATTRIBUTES;
}

int SetFileLength(FILE* stream, long long length) {
  if (fflush(stream) != 0) return errno;
  if (TakeSetLengthFault()) return EIO;
  return _chsize_s(_fileno(stream), length);
}
