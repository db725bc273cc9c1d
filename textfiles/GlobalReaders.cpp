// The process's configuration and language readers. Their place in the
// start-up order is given in textfiles/StartupOrder.h.
#include "textfiles/ConfigFileReader.h"
#include "textfiles/StartupOrder.h"
#include "textfiles/TextDataFileReader.h"

ConfigFileReader g_ConfigReader HALVO_STARTUP_ORDER(HALVO_ORDER_CONFIG_READER);
TextDataFileReader g_LanguageReader HALVO_STARTUP_ORDER(HALVO_ORDER_LANGUAGE_READER);
