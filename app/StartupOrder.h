// StartupOrder.h - the places of the application's process-wide objects in the construction
// order (base/StartupOrder.h): theApp before the readers of textfiles/, the resolution list after
// them; exit destroys them in reverse order.
#pragma once

#include "textfiles/StartupOrder.h"

#define HALVO_ORDER_APPLICATION 200       // theApp
#define HALVO_ORDER_RESOLUTION_MODES 230  // g_ResolutionModes

static_assert(HALVO_ORDER_APPLICATION < HALVO_ORDER_CONFIG_READER &&
                  HALVO_ORDER_APPLICATION < HALVO_ORDER_LANGUAGE_READER,
              "theApp is made before the readers");
static_assert(HALVO_ORDER_RESOLUTION_MODES > HALVO_ORDER_LANGUAGE_READER &&
                  HALVO_ORDER_RESOLUTION_MODES > HALVO_ORDER_CONFIG_READER,
              "the resolution list is made after the readers");
