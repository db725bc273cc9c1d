// The block rules checked on a text before it is saved: the text is indexed
// afresh, as the next Load will index it, and the blocks are walked by the
// same scan that Load runs.
#include <cstring>

#include "platform/Memory.h"
#include "textfiles/ConfigFileReader.h"

std::string ConfigFileReader::FaultOfText(const char* fileName) {
  const std::string noMemory = "not enough memory to check its text";
  ConfigFileReader fresh;
  fresh.m_FileName.Assign(fileName);
  fresh.m_Text = static_cast<char*>(AllocateBytes(m_TextSize > 0 ? m_TextSize : 1));
  if (!fresh.m_Text) return noMemory;
  if (m_TextSize > 0) memcpy(fresh.m_Text, m_Text, m_TextSize);
  fresh.m_TextSize = m_TextSize;
  // The line limits are checked before this; what can fail here is memory.
  if (fresh.IndexLines() != kOk || fresh.IndexEntryTable() != kOk) return noMemory;
  int faultLine = -1;
  std::string fault;
  fresh.ScanBlocks([&](int line, LoadFailure, const char* message) {
    if (!fault.empty()) return;
    faultLine = line;
    fault = message;
  });
  if (fault.empty()) return fault;
  // The latest value set on that line is the one that broke it: the file was
  // loaded without a fault.
  for (auto set = m_Edits.rbegin(); set != m_Edits.rend(); ++set) {
    if (set->isText && FindKeyLine(-1, set->key.c_str()) == faultLine)
      return fault + " (the value \"" + set->text + "\" of " + set->key + ")";
  }
  return fault;
}
