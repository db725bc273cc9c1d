#include "fuzz/FuzzSupport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void MakeFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
    std::fprintf(stderr, "fuzz: cannot create %s: %s\n", path.c_str(), std::strerror(errno));
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string folder = "scratch-" + std::to_string(getpid());
  MakeFolder(folder);
  if (chdir(folder.c_str()) != 0) {
    std::fprintf(stderr, "fuzz: cannot enter %s: %s\n", folder.c_str(), std::strerror(errno));
    std::abort();
  }
  return 0;
}

void WriteInputFile(const char* path, const uint8_t* data, size_t size) {
  std::string name(path);
  for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1))
    MakeFolder(name.substr(0, slash));
  FILE* stream = std::fopen(path, "wb");
  if (!stream || (size > 0 && std::fwrite(data, 1, size, stream) != size) || std::fclose(stream) != 0) {
    std::fprintf(stderr, "fuzz: cannot write %s: %s\n", path, std::strerror(errno));
    std::abort();
  }
}

std::vector<unsigned char> ReadWholeFile(const char* path) {
  std::vector<unsigned char> bytes;
  FILE* stream = std::fopen(path, "rb");
  if (!stream) {
    std::fprintf(stderr, "fuzz: cannot read %s: %s\n", path, std::strerror(errno));
    std::abort();
  }
  unsigned char block[4096];
  size_t got;
  while ((got = std::fread(block, 1, sizeof block, stream)) > 0)
    bytes.insert(bytes.end(), block, block + got);
  std::fclose(stream);
  return bytes;
}

void FuzzFailure(const char* what) {
  std::fprintf(stderr, "fuzz: invariant broken: %s\n", what);
  std::abort();
}
