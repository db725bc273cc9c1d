// ErrorClass.h - the error-reporting roots of the foundation library.
//
// Classes: ErrorMsg, ErrorClassSimple, ErrorClass.
// Every foundation class derives from ErrorClassSimple or ErrorClass. An error
// is logged as one entry and thrown as an ErrorMsg by value; a warning is
// logged unless it repeats the previous warning line, which is only counted.
// The state below is process-wide, shared by every object of the family,
// unsynchronised and never reset (one thread only).
#pragma once

#include "base/WarningFilter.h"

// The record thrown by every foundation error. Plain struct, copied by value.
struct ErrorMsg {
  char name[32];       // name of the reporting object
  char message[1024];  // the formatted message
};

extern char LastErrorName[32];           // "*undefined*" until the first report
extern char LastErrorText[1024];         // "*noerror*" until the first report
extern char LastWarning[256];            // last logged warning line, at most 254 characters
extern int WarningCount;                 // warning lines logged so far
extern unsigned int WarningRepeatCount;  // repeats of LastWarning not logged, saturating
extern int LiveObjectCount;              // live ErrorClassSimple sub-objects

// Root without state: reports under the fixed name "ErrorClassSimple", and its
// Error always throws. Not a virtual destructor: objects die through their own type.
class ErrorClassSimple {
 public:
  ErrorClassSimple();
  ErrorClassSimple(const ErrorClassSimple&);  // a copy is one more live object
  ErrorClassSimple& operator=(const ErrorClassSimple&) { return *this; }
  ~ErrorClassSimple();  // the last object to die flushes a pending repeat count

  virtual void Error(const char* format, ...);    // logs, then throws ErrorMsg
  virtual void Warning(const char* format, ...);  // logs or counts; never throws
};

// Root with an object name of up to 31 characters ("Undefined" until SetName).
class ErrorClass : public ErrorClassSimple {
 public:
  ErrorClass();

  // Logs, sets m_ErrorOccurred and throws ErrorMsg; returns only when
  // m_ThrowOnError is false.
  void Error(const char* format, ...) override;
  void Warning(const char* format, ...) override;

  void SetName(const char* name);  // cut to 31 characters
  const char* GetName() const { return m_Name; }
  bool ErrorOccurred() const { return m_ErrorOccurred; }

 protected:
  char m_Name[32];
  bool m_ErrorOccurred;
  bool m_ThrowOnError;
};
