// The entry point of HalvoOptions.exe: hands theApp to the dialog framework, which runs its
// InitInstance. Naming theApp here also links the program's process-wide objects.
#include <windows.h>

#include "app/OptionsApp.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) { return AfxWinMain(theApp, instance); }
