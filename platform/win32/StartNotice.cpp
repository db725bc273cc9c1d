#include "platform/StartNotice.h"

#include <string>

#include "platform/FolderLock.h"
#include "platform/Win32Types.h"

struct StartNotice::Handles {
  HANDLE record = nullptr;
  volatile LONG* starts = nullptr;  // the count of starts in the folder, shared by every listener
  LONG startsWhenListening = 0;
  ~Handles() {
    if (starts) UnmapViewOfFile(const_cast<LONG*>(starts));
    if (record) CloseHandle(record);
  }
};

namespace {

// "Local\" keeps the name within the user's session, as the folder's lock does.
bool RecordName(const char* program, std::wstring& name) {
  FolderIdentity folder;
  if (!WorkingDirectoryIdentity(folder)) return false;
  const std::string lock = FolderLockName(program, folder) + "-starts";
  name = L"Local\\" + std::wstring(lock.begin(), lock.end());
  return true;
}

}  // namespace

StartNotice::StartNotice() = default;
StartNotice::~StartNotice() = default;

bool StartNotice::Listen(const char* program) {
  std::wstring name;
  if (!RecordName(program, name)) return false;
  std::unique_ptr<Handles> handles(new Handles);
  // A record that another listener made is shared: the count only grows.
  handles->record =
      CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(LONG), name.c_str());
  if (!handles->record) return false;
  handles->starts =
      static_cast<volatile LONG*>(MapViewOfFile(handles->record, FILE_MAP_WRITE, 0, 0, sizeof(LONG)));
  if (!handles->starts) return false;
  handles->startsWhenListening = InterlockedCompareExchange(handles->starts, 0, 0);
  m_Handles = std::move(handles);
  return true;
}

bool StartNotice::Heard() const {
  return m_Handles && InterlockedCompareExchange(m_Handles->starts, 0, 0) != m_Handles->startsWhenListening;
}

void StartNotice::Announce(const char* program) {
  std::wstring name;
  if (!RecordName(program, name)) return;
  HANDLE record = OpenFileMappingW(FILE_MAP_WRITE, FALSE, name.c_str());
  if (!record) return;
  if (void* view = MapViewOfFile(record, FILE_MAP_WRITE, 0, 0, sizeof(LONG))) {
    InterlockedIncrement(static_cast<volatile LONG*>(view));
    UnmapViewOfFile(view);
  }
  CloseHandle(record);
}
