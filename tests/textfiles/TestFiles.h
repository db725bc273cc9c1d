// TestFiles.h - helpers for the text reader tests: whole files as byte strings (plain and
// compressed), a fresh folder per test, a reader's text, the thrown message of a call, the log,
// and readers whose errors are logged instead of thrown.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/ErrorClass.h"
#include "files/FileHeader.h"
#include "textfiles/TextFileReader.h"

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An empty folder of the given name in the working directory.
inline std::filesystem::path FreshFolder(const std::string& name) {
  std::filesystem::path folder = std::filesystem::current_path() / name;
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directories(folder);
  return folder;
}

// The bytes of a file holding text in the compressed form of algorithm, as File writes it;
// empty when the form cannot be built.
inline std::string CompressedBytesOf(int algorithm, const std::string& text) {
  CompressedBytes form;
  int size = 0;
  if (BuildCompressedForm(algorithm, reinterpret_cast<const unsigned char*>(text.data()),
                          static_cast<int>(text.size()), form, size) != 0)
    return std::string();
  return std::string(reinterpret_cast<const char*>(form.get()), static_cast<size_t>(size));
}

// The text a reader holds, all m_TextSize bytes of it.
inline std::string TextOf(const TextFileReader& reader) {
  return std::string(reader.m_Text, reader.m_TextSize);
}

// The log of this test run, "logfile.txt" in the start-up directory.
inline std::string LogText() { return ReadBytes("logfile.txt"); }

// The message of the ErrorMsg that call throws, or "(nothing thrown)".
template <class Call>
std::string ThrownMessage(Call call) {
  try {
    call();
  } catch (const ErrorMsg& error) {
    return error.message;
  }
  return "(nothing thrown)";
}

// A reader whose errors are logged and return instead of throwing.
template <class Reader>
struct NonThrowing : Reader {
  NonThrowing() { this->m_ThrowOnError = false; }
};
