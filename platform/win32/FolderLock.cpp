#include "platform/FolderLock.h"

#include "platform/Win32Types.h"

struct FolderLock::Handles {
  HANDLE mutex = nullptr;
  HANDLE holderRecord = nullptr;  // the holder's process id, for ShowHolder of a later start
  ~Handles() {
    if (holderRecord) CloseHandle(holderRecord);
    if (mutex) CloseHandle(mutex);
  }
};

FolderLock::FolderLock() = default;
FolderLock::~FolderLock() = default;

void FolderLock::Release() { m_Handles.reset(); }

namespace {

// "Local\" keeps the names within the user's session; after the prefix a name may hold no '\'.
std::wstring MutexName(const std::string& name) {
  return L"Local\\" + std::wstring(name.begin(), name.end());
}
std::wstring HolderRecordName(const std::string& name) { return MutexName(name) + L"-holder"; }

HANDLE WriteHolderRecord(const std::string& name) {
  HANDLE record = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(DWORD),
                                     HolderRecordName(name).c_str());
  if (!record) return nullptr;
  if (void* view = MapViewOfFile(record, FILE_MAP_WRITE, 0, 0, sizeof(DWORD))) {
    *static_cast<DWORD*>(view) = GetCurrentProcessId();
    UnmapViewOfFile(view);
  }
  return record;
}

DWORD ReadHolderRecord(const std::string& name) {
  HANDLE record = OpenFileMappingW(FILE_MAP_READ, FALSE, HolderRecordName(name).c_str());
  if (!record) return 0;
  DWORD holder = 0;
  if (const void* view = MapViewOfFile(record, FILE_MAP_READ, 0, 0, sizeof(DWORD))) {
    holder = *static_cast<const DWORD*>(view);
    UnmapViewOfFile(view);
  }
  CloseHandle(record);
  return holder;
}

struct WindowSearch {
  DWORD process;
  HWND found;
};

// The first visible top-level window of the process in z-order: the dialog, or a message box.
BOOL CALLBACK FindVisibleWindowOf(HWND window, LPARAM param) {
  WindowSearch* search = reinterpret_cast<WindowSearch*>(param);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != search->process || !IsWindowVisible(window)) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

bool WorkingDirectoryIdentity(FolderIdentity& identity) {
  // Backup semantics open a folder; no access is asked for, so no holder of it can refuse.
  HANDLE folder = CreateFileW(L".", 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (folder == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION information;
  const bool known = GetFileInformationByHandle(folder, &information) != 0;
  CloseHandle(folder);
  if (!known) return false;
  identity.volume = information.dwVolumeSerialNumber;
  identity.file =
      (static_cast<unsigned long long>(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
  return true;
}

bool FolderLock::TakeName() {
  HANDLE mutex = CreateMutexW(nullptr, FALSE, MutexName(m_Name).c_str());
  DWORD error = GetLastError();
  // Access denied: the mutex exists, made by a holder that runs with other rights.
  if (!mutex) return error != ERROR_ACCESS_DENIED;
  if (error == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    return false;
  }
  m_Handles.reset(new Handles);
  m_Handles->mutex = mutex;
  m_Handles->holderRecord = WriteHolderRecord(m_Name);
  return true;
}

void FolderLock::ShowHolder() const {
  if (m_Name.empty()) return;
  WindowSearch search = {ReadHolderRecord(m_Name), nullptr};
  if (!search.process) return;
  EnumWindows(FindVisibleWindowOf, reinterpret_cast<LPARAM>(&search));
  if (!search.found) return;
  // A message box is owned by the dialog (hidden while it opens); the dialog's last active
  // popup is the box when one is shown, else the dialog itself.
  HWND owner = GetAncestor(search.found, GA_ROOTOWNER);
  if (!owner) owner = search.found;
  // Async: a holder that does not answer must not hold this start up.
  if (IsIconic(owner)) ShowWindowAsync(owner, SW_RESTORE);
  SetForegroundWindow(GetLastActivePopup(owner));
}
