// The process's configuration and language readers, constructed in this order
// at start-up and destroyed in reverse order at exit.
#include "textfiles/ConfigFileReader.h"
#include "textfiles/TextDataFileReader.h"

ConfigFileReader g_ConfigReader;
TextDataFileReader g_LanguageReader;
