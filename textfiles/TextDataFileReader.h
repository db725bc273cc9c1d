// TextDataFileReader.h - sequential reader of text data files such as the
// language list: the whole file in memory with a line index and a read
// position, reading one text in double quotes after another.
//
// Every error and warning of this class starts with the file name. The list
// of installed languages is "lang\languages.cfg": one language per line, its
// display name and its directory name, each in double quotes. Its texts are
// UTF-8 after a UTF-8 mark, and without one when the whole file is UTF-8 and
// uses it (IsUtf8Text); otherwise one byte is one character.
#pragma once

#include "base/String.h"
#include "textfiles/TextFileReader.h"

// The text data reader's answers: each set of answers a family of its own (base/ResultCode.h), so
// that names of one number (kByteRead, kNoQuotedText, kOutsideText) never meet.
struct LanguageListFamily;
using LanguageListResult = ResultCode<LanguageListFamily>;
// OpenLanguageList answers whether the list is loaded, unlike the others.
inline constexpr LanguageListResult kLanguageListLoaded{1};
inline constexpr LanguageListResult kLanguageListFailed{0};

struct ReadByteFamily;
using ReadByteResult = ResultCode<ReadByteFamily>;
inline constexpr ReadByteResult kByteRead{1};
inline constexpr ReadByteResult kNoByteLeft{0};

// ReadQuotedString: TextFileResult's kOk or kNoQuotedText.
struct QuotedTextFamily;
using QuotedTextResult = ResultCode<TextFileFamily, QuotedTextFamily>;
inline constexpr ResultCode<QuotedTextFamily> kNoQuotedText{1};

// Seek and GotoLine: TextFileResult's kOk or kOutsideText. IndexLines gives the line index's
// LineIndexResult (kTooManyLines also when memory runs out).
struct TextPositionFamily;
using TextPositionResult = ResultCode<TextFileFamily, TextPositionFamily>;
inline constexpr ResultCode<TextPositionFamily> kOutsideText{1};

class TextDataFileReader : public TextFileReaderBase {
 public:
  TextDataFileReader();
  ~TextDataFileReader();

  // Both put the file name and ": " before the message.
  void Error(const char* format, ...) override;
  void Warning(const char* format, ...) override;

  // Loads "lang\languages.cfg": kLanguageListLoaded, or kLanguageListFailed
  // after Error (16-bit text, with a UTF-16 mark, included).
  LanguageListResult OpenLanguageList();
  // True when the loaded text's texts are UTF-8: it starts with the UTF-8
  // mark, or without a mark it is valid UTF-8 throughout and holds at least
  // one sequence of more than one byte (as editors that write UTF-8 without a
  // mark leave it). Any other text is 8-bit, one character per byte.
  bool IsUtf8Text() const;
  // The next text in double quotes into out, after skipping bytes 0 to 32.
  // kOk; kNoQuotedText at the end of the data or when the next byte is not a
  // quote (which is consumed, with the warning "No text string found"); out is
  // then empty.
  QuotedTextResult ReadQuotedString(String& out);
  ReadByteResult ReadByte(unsigned char& out);  // kByteRead and the byte, or kNoByteLeft
  void StepBack();                              // one byte back, never before 0
  TextPositionResult Seek(int position);        // kOk, or kOutsideText outside 0 to m_TextSize
  TextPositionResult GotoLine(int line);        // kOk, or kOutsideText for a line that does not exist
  int GetCurrentLine();                         // the line that holds m_Position
  LineIndexResult IndexLines();                 // kLinesFit; kTooManyLines, kLineTooLong (after Error)

  int m_AtEnd;   // set by a read that found no byte left
  char* m_Text;  // the file plus a zero byte
  int m_TextSize;
  int m_Position;  // 0 to m_TextSize
  int* m_LineStart;
  int* m_LineLength;
  int m_LineCount;

 private:
  void Release();
  bool m_Utf8Text;  // IsUtf8Text of the loaded text
};

extern TextDataFileReader g_LanguageReader;
