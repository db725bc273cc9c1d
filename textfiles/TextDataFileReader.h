// TextDataFileReader.h - sequential reader of text data files such as the
// language list: the whole file in memory with a line index and a read
// position, reading one text in double quotes after another.
//
// Every error and warning of this class starts with the file name. The list
// of installed languages is "lang\languages.cfg": one language per line, its
// display name and its directory name, each in double quotes.
#pragma once

#include "base/String.h"
#include "textfiles/TextFileReader.h"

class TextDataFileReader : public TextFileReaderBase {
public:
  TextDataFileReader();
  ~TextDataFileReader();

  // Both put the file name and ": " before the message.
  void Error(const char* format, ...) override;
  void Warning(const char* format, ...) override;

  // Loads "lang\languages.cfg": 1 on success; 0 on failure, after Error.
  int OpenLanguageList();
  // The next text in double quotes into out, after skipping bytes 0 to 32.
  // 0; 1 at the end of the data or when the next byte is not a quote (which
  // is consumed, with the warning "No text string found"); out is then empty.
  int ReadQuotedString(String& out);
  int ReadByte(unsigned char& out);  // 1 and the byte, or 0 at the end
  void StepBack();                    // one byte back, never before 0
  int Seek(int position);             // 0, or 1 outside 0 to m_TextSize
  int GotoLine(int line);             // 0, or 1 for a line that does not exist
  int GetCurrentLine();               // the line that holds m_Position
  int IndexLines();  // 0; 3 too many lines, 4 a line too long (after Error)

  int m_AtEnd;       // set by a read that found no byte left
  char* m_Text;      // the file plus a zero byte
  int m_TextSize;
  int m_Position;    // 0 to m_TextSize
  int* m_LineStart;
  int* m_LineLength;
  int m_LineCount;

private:
  void Release();
};

extern TextDataFileReader g_LanguageReader;
