// Fuzzes lang\languages.cfg through the options dialog's language list loop:
// open the list, then read a display name and a directory per language and
// go to the next line, until a read fails, decoding the names as the dialog
// does. The loop must end, and no text it returns may hold a double quote.
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/ErrorClass.h"
#include "base/String.h"
#include "fuzz/FuzzSupport.h"
#include "textfiles/TextDataFileReader.h"

namespace {

struct Language {
  wString displayName;
  String langDir;
};

void CheckText(const String& text) {
  if (text.GetLength() < 0 || memchr(text.GetText(), '"', text.GetLength()) != nullptr)
    FuzzFailure("a quoted text holds a double quote");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteInputFile("lang/languages.cfg", data, size);
  TextDataFileReader& reader = g_LanguageReader;
  std::vector<Language> languages;
  try {
    if (reader.OpenLanguageList() != kLanguageListLoaded) return 0;
    // Every language consumes at least its four quotes, so a list longer than
    // a quarter of the text means the loop no longer advances.
    for (;;) {
      String name, dir;
      if (reader.ReadQuotedString(name) != kOk) break;
      if (reader.ReadQuotedString(dir) != kOk) break;
      CheckText(name);
      CheckText(dir);
      Language language;
      // As the dialog shows it: UTF-8 in a UTF-8 file, never more units than bytes.
      if (reader.IsUtf8Text())
        language.displayName.AssignUtf8(name);
      else
        language.displayName.Assign(name);
      if (language.displayName.GetLength() > name.GetLength()) FuzzFailure("a name grew in decoding");
      language.langDir = dir;
      languages.push_back(language);
      if (languages.size() > static_cast<size_t>(reader.m_TextSize) / 4)
        FuzzFailure("the language loop does not advance");
      reader.GotoLine(reader.GetCurrentLine() + 1);
    }
  } catch (const ErrorMsg&) {
    return 0;  // "File too big", "Line too long": reported, the list ends
  }
  return 0;
}
