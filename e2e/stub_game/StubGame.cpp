// StubGame.cpp - a stand-in for the game executable Halvo.exe.
//
// Records how it was started, so tests and demos can check the launch: writes
// "launch.txt" beside the executable with its command line and working
// directory (UTF-8, written in binary mode so the bytes are exactly these),
// then exits. HALVO_STUB_DELAY_MS makes it wait that long before writing, so a
// test can tell whether the program that started it waited for it.
// HALVO_STUB_RUN_MS keeps it running that long after writing, and
// HALVO_STUB_EXIT_CODE (decimal, or hex after 0x: 0xC0000005 is the code of an
// access violation) is the code it ends with, 0 without it: a game that runs
// for a while, or fails soon after its start.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Utf8(const wchar_t* text) {
  int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string out(size > 0 ? size - 1 : 0, '\0');
  if (size > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], size, nullptr, nullptr);
  return out;
}

std::wstring ExecutableDirectory() {
  wchar_t path[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring dir(path, length);
  size_t slash = dir.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring(L".") : dir.substr(0, slash);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  wchar_t delay[32];
  if (GetEnvironmentVariableW(L"HALVO_STUB_DELAY_MS", delay, 32) > 0) Sleep(_wtoi(delay));
  wchar_t directory[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, directory);
  std::wstring report = ExecutableDirectory() + L"\\launch.txt";
  FILE* file = _wfopen(report.c_str(), L"wb");
  if (!file) return 1;
  std::fprintf(file, "command line: [%s]\nworking directory: [%s]\n", Utf8(GetCommandLineW()).c_str(),
               Utf8(directory).c_str());
  std::fclose(file);
  wchar_t value[32];
  if (GetEnvironmentVariableW(L"HALVO_STUB_RUN_MS", value, 32) > 0) Sleep(_wtoi(value));
  if (GetEnvironmentVariableW(L"HALVO_STUB_EXIT_CODE", value, 32) > 0)
    ExitProcess(static_cast<UINT>(wcstoul(value, nullptr, 0)));
  return 0;
}
