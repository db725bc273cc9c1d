// The language combo box and m_Languages, filled from lang\languages.cfg.
#include "app/LanguageEntries.h"
#include "app/OptionsDlg.h"
#include "textfiles/TextDataFileReader.h"

bool ReadLanguageEntry(TextDataFileReader& list, wString& displayName, String& langDir) {
  String name;
  if (list.ReadQuotedString(name) != kOk || list.ReadQuotedString(langDir) != kOk) return false;
  // A file marked UTF-8, or one that is UTF-8 throughout and uses it, holds the names so; in any
  // other file a byte is a letter.
  if (list.IsUtf8Text())
    displayName.AssignUtf8(name);
  else
    displayName.Assign(name);
  list.GotoLine(list.GetCurrentLine() + 1);
  return true;
}

void COptionsDlg::FillLanguageList() {
  if (g_LanguageReader.OpenLanguageList() != kLanguageListLoaded) return;
  for (int k = 0;; ++k) {
    wString displayName;
    String langDir;
    if (!ReadLanguageEntry(g_LanguageReader, displayName, langDir)) return;
    LangStruct* language = m_Languages.GetByNr(m_Languages.New());
    language->displayName = displayName;
    language->langDir = langDir;
    m_Language.InsertString(k, language->displayName.GetText());
  }
}

void COptionsDlg::SelectLanguage(const String& langDir) {
  for (int k = 0; k < m_Languages.GetCount(); ++k) {
    if (m_Languages.Get(k)->langDir.CompareNoCase(langDir) == 0) {
      m_Language.SetCurSel(k);
      return;
    }
  }
}

bool COptionsDlg::GetSelectedLanguageDir(String& langDir) {
  int k = m_Language.GetCurSel();
  if (k < 0 || k >= m_Languages.GetCount()) return false;
  langDir = m_Languages.Get(k)->langDir;
  return true;
}
