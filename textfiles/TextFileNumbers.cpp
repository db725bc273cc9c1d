// Numbers in the text: digits, '.', lower-case 'e', '+' and '-', converted
// with strtod; a token that starts with anything else is a named constant,
// which reads as 0 unless a table of constants holds it.
#include <cstdlib>

#include "textfiles/TextFileReader.h"

namespace {
bool IsNumeric(char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == '+' || c == '-'; }

bool IsNameCharacter(char c) {
  return IsNumeric(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
}  // namespace

// The whole run, however long: SetInt replaces exactly this, so that no tail
// of a longer number stays behind the new value and changes it.
int TextFileReader::NumberLength(int pos) const {
  if (pos < 0) return 0;
  int count = 0;
  while (pos + count < m_TextSize && IsNumeric(m_Text[pos + count])) ++count;
  return count;
}

double TextFileReader::ParseNumber(int pos) {
  if (pos < 0) return 0;
  char token[128];
  int count = 0;
  bool isName = pos < m_TextSize && !IsNumeric(m_Text[pos]);
  while (count < 127 && pos + count < m_TextSize) {
    char c = m_Text[pos + count];
    bool taken = isName ? (count == 0 || IsNameCharacter(c)) : IsNumeric(c);
    if (!taken) break;
    token[count++] = c;
  }
  token[count] = '\0';
  if (isName) {
    double value = 0;
    if (!m_Constants) return 0;
    if (FindConstant(*m_Constants, token, &value)) return value;
    Warning("Unrecognized constant: %s (file '%s')", token, m_FileName.GetText());
    return 0;
  }
  // Only numeric characters reach strtod, which would also read names such
  // as inf and nan, and hex after blanks of its own (\v, \f).
  if (count == 0) return 0;
  return strtod(token, nullptr);
}
