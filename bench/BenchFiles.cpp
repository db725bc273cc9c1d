#include "BenchFiles.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/FileSystem.h"

namespace {
std::string g_ScratchDirectory;

void RemoveScratchDirectory() {
  std::error_code ignored;
  if (!g_ScratchDirectory.empty()) std::filesystem::remove_all(g_ScratchDirectory, ignored);
}

// Size by seeking to the end, as File::GetSize does.
long StreamSize(FILE* stream) {
  if (fseek(stream, 0, SEEK_END) != 0) return -1;
  long size = ftell(stream);
  if (fseek(stream, 0, SEEK_SET) != 0) return -1;
  return size;
}
}  // namespace

void EnterScratchDirectory() {
  if (!g_ScratchDirectory.empty()) return;
  std::string pattern = (std::filesystem::temp_directory_path() / "halvo-bench-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) {
    perror("mkdtemp");
    exit(1);
  }
  g_ScratchDirectory = name.data();
  atexit(RemoveScratchDirectory);
  std::filesystem::current_path(g_ScratchDirectory);
  std::filesystem::create_directories("cfg");
  std::filesystem::create_directories("lang");
}

void WriteWholeFile(const char* path, const std::string& bytes) {
  FILE* stream = OpenFile(path, "wb");
  if (!stream || fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size() || fclose(stream) != 0) {
    fprintf(stderr, "cannot write %s\n", path);
    exit(1);
  }
}

std::string ReadWholeFileText(const char* path) {
  FILE* stream = OpenFile(path, "rb");
  if (!stream) {
    fprintf(stderr, "cannot read %s\n", path);
    exit(1);
  }
  std::string bytes(static_cast<size_t>(StreamSize(stream)), '\0');
  size_t read = fread(&bytes[0], 1, bytes.size(), stream);
  fclose(stream);
  bytes.resize(read);
  return bytes;
}

long PlainRead(const char* path) {
  FILE* stream = OpenFile(path, "rb");
  if (!stream) return -1;
  long size = StreamSize(stream);
  char* block = static_cast<char*>(malloc(size > 0 ? size : 1));
  long read = static_cast<long>(fread(block, 1, size, stream));
  fclose(stream);
  free(block);
  return read == size ? size : -1;
}

bool CopyReplace(const char* path) {
  FILE* source = OpenFile(path, "rb");
  if (!source) return false;
  long size = StreamSize(source);
  char* block = static_cast<char*>(malloc(size > 0 ? size : 1));
  bool ok = static_cast<long>(fread(block, 1, size, source)) == size;
  fclose(source);
  std::string temporary = std::string(path) + ".copy.tmp";
  FILE* target = ok ? CreateNewFile(temporary.c_str(), path) : nullptr;
  if (target) {
    ok = fwrite(block, 1, size, target) == static_cast<size_t>(size) && FlushFileToDisk(target) == 0;
    ok = fclose(target) == 0 && ok;
    ok = ok && MoveFileOver(temporary.c_str(), path) == 0;
  } else {
    ok = false;
  }
  free(block);
  return ok;
}

std::string SizeLabel(long bytes) {
  char text[32];
  if (bytes >= (1L << 20) && bytes % (1L << 20) == 0)
    snprintf(text, sizeof text, "%ldMiB", bytes >> 20);
  else if (bytes >= 1024 && bytes % 1024 == 0)
    snprintf(text, sizeof text, "%ldKiB", bytes >> 10);
  else
    snprintf(text, sizeof text, "%ldB", bytes);
  return text;
}
