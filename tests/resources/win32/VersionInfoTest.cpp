// Reads the version resource back from the built HalvoOptions.exe, through the
// calls that Explorer's Details tab uses, and compares it with the project's
// version, company and copyright line as CMake knows them, and with the build's
// mark (resources/BuildMark.h of the same build).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "resources/BuildMark.h"

namespace {

std::wstring Widen(const char* text) {
  return std::wstring(text, text + std::char_traits<char>::length(text));
}

class VersionResourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::wstring program = Widen(HALVO_PROGRAM_FILE);
    DWORD unused = 0;
    DWORD size = GetFileVersionInfoSizeW(program.c_str(), &unused);
    ASSERT_GT(size, 0u) << HALVO_PROGRAM_FILE << " has no version resource (error " << GetLastError() << ")";
    m_Block.resize(size);
    ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, m_Block.data()));
  }

  // The value behind a query path, or null when there is none.
  const void* Query(const wchar_t* path, UINT& length) {
    void* value = nullptr;
    length = 0;
    if (!VerQueryValueW(m_Block.data(), path, &value, &length)) return nullptr;
    return value;
  }

  std::wstring Text(const wchar_t* name) {
    UINT length = 0;
    const void* value = Query((std::wstring(L"\\StringFileInfo\\040904B0\\") + name).c_str(), length);
    return value ? std::wstring(static_cast<const wchar_t*>(value)) : L"<missing>";
  }

  std::vector<BYTE> m_Block;
};

TEST_F(VersionResourceTest, TextsNameTheProductItsVersionAndCopyright) {
  struct Case {
    const wchar_t* name;
    std::wstring expected;
  };
  const Case cases[] = {
      {L"CompanyName", Widen(HALVO_EXPECTED_COMPANY)},
      {L"ProductName", L"Halvo Options"},
      {L"FileDescription", L"Halvo Options launcher"},
      {L"FileVersion", Widen(HALVO_EXPECTED_VERSION)},
      {L"ProductVersion", Widen(HALVO_EXPECTED_VERSION)},
      {L"LegalCopyright", Widen(HALVO_EXPECTED_COPYRIGHT)},
      {L"OriginalFilename", L"HalvoOptions.exe"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.name), c.expected) << c.name;
}

// The numbers that Windows compares when it decides which of two files is newer: the
// project's one to four, the missing ones 0.
TEST_F(VersionResourceTest, FixedPartHoldsTheVersionNumbers) {
  unsigned major = 0, minor = 0, patch = 0, tweak = 0;
  ASSERT_GE(std::sscanf(HALVO_EXPECTED_VERSION, "%u.%u.%u.%u", &major, &minor, &patch, &tweak), 1);
  UINT length = 0;
  auto fixed = static_cast<const VS_FIXEDFILEINFO*>(Query(L"\\", length));
  ASSERT_NE(fixed, nullptr);
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(minor, major));
  EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(tweak, patch));
  EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
  EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

// A build of anything but a released commit names its commit (and "modified" for a changed
// tree) where support sees it, and flags itself as a private build; a release has neither.
TEST_F(VersionResourceTest, PrivateBuildNamesTheCommitOfAnUnreleasedBuild) {
  UINT length = 0;
  auto fixed = static_cast<const VS_FIXEDFILEINFO*>(Query(L"\\", length));
  ASSERT_NE(fixed, nullptr);
  const bool flagged = (fixed->dwFileFlags & VS_FF_PRIVATEBUILD) != 0;
  if (HALVO_BUILD_MARKED) {
    EXPECT_TRUE(flagged);
    EXPECT_EQ(Text(L"PrivateBuild"), Widen(HALVO_BUILD_MARK));
  } else {
    EXPECT_FALSE(flagged);
    EXPECT_EQ(Text(L"PrivateBuild"), L"<missing>");
  }
}

// Explorer finds the texts through the translation list: it must name their block.
TEST_F(VersionResourceTest, TranslationNamesTheTextBlock) {
  UINT length = 0;
  auto translation = static_cast<const WORD*>(Query(L"\\VarFileInfo\\Translation", length));
  ASSERT_NE(translation, nullptr);
  ASSERT_EQ(length, 2 * sizeof(WORD));
  EXPECT_EQ(translation[0], 0x0409);
  EXPECT_EQ(translation[1], 1200);
}

}  // namespace
