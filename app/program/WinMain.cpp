// The entry point of HalvoOptions.exe: names the program and its version in the log, then
// hands theApp to the dialog framework, which runs its InitInstance. Naming theApp here also
// links the program's process-wide objects.
#include <windows.h>

#include "app/OptionsApp.h"
#include "base/Log.h"
#include "resources/Version.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  LogSessionLine = HALVO_SESSION_LINE;
  return AfxWinMain(theApp, instance);
}
