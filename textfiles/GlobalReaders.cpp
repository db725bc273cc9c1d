// The process's configuration and language readers. Their place in the
// start-up order, after the application object, is fixed in base/StartupOrder.h.
#include "base/StartupOrder.h"
#include "textfiles/ConfigFileReader.h"
#include "textfiles/TextDataFileReader.h"

ConfigFileReader g_ConfigReader HALVO_STARTUP_ORDER(HALVO_ORDER_CONFIG_READER);
TextDataFileReader g_LanguageReader HALVO_STARTUP_ORDER(HALVO_ORDER_LANGUAGE_READER);
