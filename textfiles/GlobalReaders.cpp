// The process's configuration and language readers, constructed in this order
// at start-up and destroyed in reverse order at exit.
//
// This object file holds nothing else on purpose: a program that defines the
// two readers itself, beside its other globals to fix their order, leaves it
// out of the link, since the linker takes an archive member only for symbols
// still missing.
#include "textfiles/ConfigFileReader.h"
#include "textfiles/TextDataFileReader.h"

ConfigFileReader g_ConfigReader;
TextDataFileReader g_LanguageReader;
