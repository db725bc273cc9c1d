// The language combo box and m_Languages, filled from lang\languages.cfg.
#include "app/OptionsDlg.h"
#include "textfiles/TextDataFileReader.h"

void COptionsDlg::FillLanguageList() {
  if (g_LanguageReader.OpenLanguageList() != kLanguageListLoaded) return;
  for (int k = 0;; ++k) {
    String displayName, langDir;
    if (g_LanguageReader.ReadQuotedString(displayName) != kOk) return;
    if (g_LanguageReader.ReadQuotedString(langDir) != kOk) return;
    LangStruct* language = m_Languages.GetByNr(m_Languages.New());
    // A file marked UTF-8, or one that is UTF-8 throughout and uses it, holds the names so;
    // in any other file a byte is a letter.
    if (g_LanguageReader.IsUtf8Text())
      language->displayName.AssignUtf8(displayName);
    else
      language->displayName.Assign(displayName);
    language->langDir = langDir;
    m_Language.InsertString(k, language->displayName.GetText());
    g_LanguageReader.GotoLine(g_LanguageReader.GetCurrentLine() + 1);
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
