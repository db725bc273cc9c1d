// The process-wide state of the error class family. Constant-initialised, so
// it is ready before any object of any translation unit is constructed.
#include "base/ErrorClass.h"

char LastErrorName[32] = "*undefined*";
char LastErrorText[1024] = "*noerror*";
char LastWarning[256] = "";
int WarningCount = 0;
unsigned int WarningRepeatCount = 0;
int LiveObjectCount = 0;
