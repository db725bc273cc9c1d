// StartupOrder.h - the places of the process's readers in the construction order of the
// process-wide objects (base/StartupOrder.h). The application places its own objects around them.
#pragma once

#include "base/StartupOrder.h"

#define HALVO_ORDER_CONFIG_READER 210    // g_ConfigReader
#define HALVO_ORDER_LANGUAGE_READER 220  // g_LanguageReader

static_assert(HALVO_ORDER_LOG_DIRECTORY < HALVO_ORDER_CONFIG_READER,
              "the readers log: the log's directory first");
