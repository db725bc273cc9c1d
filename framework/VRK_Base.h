// VRK_Base.h - the root of every graphics framework object, and VRK_Error.
//
// An object has a name (at most 31 characters) and reports problems like the
// foundation's error classes do: Error logs "Error:<name>: <text>" and throws a
// VRK_Error by value, never returning; Warning logs "Warning:<name>: <text>",
// counts identical consecutive lines instead of repeating them, and stops
// after 65536 warnings. The family's state below is its own (warnings of the
// foundation classes never suppress these), process-wide, unsynchronised and
// never reset: one thread only.
#pragma once

#include "base/WarningFilter.h"
#include "platform/Win32Types.h"

// The record thrown by every framework error; unrelated to ErrorMsg.
struct VRK_Error {
  char name[32];       // name of the reporting object
  char message[1024];  // the formatted message
};

extern char VRK_LastErrorName[32];    // name of the object of the last report
extern char VRK_LastErrorText[1024];  // formatted text of the last error or warning
extern char VRK_LastWarning[1024];    // the last warning line written to the log
extern int VRK_WarningCount;          // warning lines written
extern int VRK_WarningRepeatCount;    // repeats of the last warning not yet reported
extern int VRK_LiveObjectCount;       // VRK_Base objects in existence

// Not a virtual destructor: objects are destroyed through their own type.
class VRK_Base {
 public:
  VRK_Base();
  VRK_Base(const VRK_Base& other);  // a copy is one more live object
  VRK_Base& operator=(const VRK_Base&) { return *this; }
  ~VRK_Base();  // the last object to die reports a pending repeat count

  // Logs, then throws VRK_Error. Callers rely on it never returning, so an
  // override must end in RaiseError (or another throw) as well.
  [[noreturn]] virtual void Error(const char* format, ...);
  virtual void Warning(const char* format, ...);  // logs or counts; never throws

  void SetName(const char* name);  // cut to 31 characters
  const char* GetName() const { return m_Name; }
  int ErrorOccurred() const { return m_ErrorOccurred; }
  HRESULT GetLastResult() const { return m_LastResult; }

 protected:
  // The bodies of Error and Warning with the text already formatted, for
  // overrides that add to the message.
  [[noreturn]] void RaiseError(const char* text);
  void ReportWarning(const char* text);

  HRESULT m_LastResult;  // the last Direct3D result the object checked
  int m_ErrorOccurred;
  char m_Name[32];
};
