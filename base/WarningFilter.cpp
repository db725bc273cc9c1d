#include "base/WarningFilter.h"

#include <cstring>

#include "base/Log.h"

template <typename Count>
void WarningFilter<Count>::Report(const char* line) {
  if (Exhausted()) return;
  if (std::strcmp(line, m_LastLine) == 0) {
    if (m_Repeats < static_cast<Count>(kWarningRepeatLimit)) ++m_Repeats;
    return;
  }
  // Only the first keptLength characters are remembered, so a longer line never
  // compares equal to the remembered one and is always logged in full.
  size_t kept = std::strlen(line);
  if (kept > static_cast<size_t>(m_KeptLength)) kept = static_cast<size_t>(m_KeptLength);
  std::memcpy(m_LastLine, line, kept);
  m_LastLine[kept] = 0;
  // The first warning of the family is never taken for a repeat.
  if (m_Count == 0) m_LastLine[0] = 0;
  if (m_Repeats != 0) {
    bool saturated = m_Repeats == static_cast<Count>(kWarningRepeatLimit);
    LogMessage(saturated ? "Warning Repeat: >%i" : "Warning Repeat: %i", static_cast<int>(m_Repeats));
  }
  ++m_Count;
  m_Repeats = 0;
  LogMessage("%s", line);
  if (m_Count == kWarningLimit) LogMessage("%s", m_LimitLine);
}

template <typename Count>
void WarningFilter<Count>::FlushRepeats() {
  if (m_Repeats == 0) return;
  LogMessage("Warning Repeat: %i", static_cast<int>(m_Repeats));
  m_Repeats = 0;
}

template class WarningFilter<unsigned int>;
template class WarningFilter<int>;
