#include "app/ErrorBoxes.h"

#include <cstring>

#include "gfx/VRK_Gfx.h"
#include "platform/ui/UiBackend.h"
#include "resources/resource.h"
#include "textfiles/ConfigFileReader.h"
#include "textfiles/TextDataFileReader.h"

namespace {

// A reason that names a line: the player counts lines from 1, the reader from 0.
wString LineReason(int stringId, int line) {
  wString text;
  text.Format(LoadResourceText(stringId).GetText(), line + 1);
  return text;
}

wString LoadFailureReason(const TextFileReaderBase& reader) {
  switch (reader.m_LoadFailure) {
    case kLoadMissing:
      return LoadResourceText(IDS_FILE_MISSING);
    case kLoadUnreadable:
      return LoadResourceText(IDS_FILE_UNREADABLE);
    case kLoadUtf16Text:
      return LoadResourceText(IDS_FILE_UTF16_TEXT);
    case kLoadDamaged:
      return LoadResourceText(IDS_FILE_DAMAGED);
    case kLoadTooBig:
      return LoadResourceText(IDS_FILE_TOO_BIG);
    case kLoadLineTooLong:
      return LineReason(IDS_LINE_TOO_LONG, reader.m_FailedLine);
    case kLoadStrayBrace:
      return LineReason(IDS_LINE_STRAY_BRACE, reader.m_FailedLine);
    case kLoadTextAfterBrace:
      return LineReason(IDS_LINE_TEXT_AFTER_BRACE, reader.m_FailedLine);
    case kLoadUnfinishedBlock:
      return LineReason(IDS_BLOCK_NOT_CLOSED, reader.m_FailedLine);
    default:
      return LoadResourceText(IDS_SAVE_OTHER_FAILURE);
  }
}

// Whether the error is the reader's failed load: the reader noted a failure, and every report
// of a load names the file (a reader that loaded well before keeps no failure).
bool IsLoadFailureOf(const TextFileReaderBase& reader, const char* message) {
  return reader.m_LoadFailure != kLoadSucceeded && reader.m_FileName.GetLength() > 0 &&
         std::strstr(message, reader.m_FileName.GetText()) != nullptr;
}

}  // namespace

wString LoadResourceText(int stringId) {
  // LoadStringW leaves the buffer untouched when the id's block is missing.
  WChar buffer[2048];
  buffer[0] = 0;
  ui::LoadText(ui::ResourceModule(), stringId, buffer, 2048);
  return wString(buffer);
}

wString TwoLineText(int stringId, const char* subject, const wString& second) {
  wString wideSubject;
  wideSubject.Assign(subject);
  wString first;
  first.Format(LoadResourceText(stringId).GetText(), wideSubject.GetText());
  wString text;
  text.Format(W("%s\n%s"), first.GetText(), second.GetText());
  return text;
}

wString CannotOpenText(const TextFileReaderBase& reader) {
  return TwoLineText(IDS_CANNOT_OPEN_FILE, reader.m_FileName.GetText(), LoadFailureReason(reader));
}

wString ErrorReportText(const char* message) {
  if (IsLoadFailureOf(g_LanguageReader, message)) return CannotOpenText(g_LanguageReader);
  if (IsLoadFailureOf(g_ConfigReader, message)) return CannotOpenText(g_ConfigReader);
  if (std::strcmp(message, kDirectXMissingText) == 0) return LoadResourceText(IDS_DIRECTX_MISSING);
  if (std::strcmp(message, kD3DXMissingText) == 0) return LoadResourceText(IDS_D3DX_MISSING);
  wString text;
  text.Format(LoadResourceText(IDS_OTHER_ERROR).GetText(), message);
  return text;
}

void ShowErrorReport(const char* message) {
  ui::ShowMessage(nullptr, ErrorReportText(message).GetText(),
                  LoadResourceText(IDS_ERROR_REPORT_CAPTION).GetText(), MB_ICONERROR | MB_OK);
}
