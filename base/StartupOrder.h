// StartupOrder.h - the construction order of the process-wide objects.
//
// The program's globals live in the subsystems that own them, so their order
// across translation units is fixed here: GCC and Clang construct objects with
// a lower init_priority first, all before objects without one, and destroy
// them in reverse order at exit. The error classes' last-error texts need no
// entry: they are constant-initialised arrays, ready before any constructor.
#pragma once

#if defined(__GNUC__)
#define HALVO_STARTUP_ORDER(n) __attribute__((init_priority(n)))
#else
#define HALVO_STARTUP_ORDER(n)
#endif

// Lowest first. The log's directory outlives every object that may log at exit.
#define HALVO_ORDER_LOG_DIRECTORY 101
#define HALVO_ORDER_APPLICATION 200       // theApp
#define HALVO_ORDER_CONFIG_READER 210     // g_ConfigReader
#define HALVO_ORDER_LANGUAGE_READER 220   // g_LanguageReader
#define HALVO_ORDER_RESOLUTION_MODES 230  // g_ResolutionModes
