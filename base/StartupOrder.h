// StartupOrder.h - the construction order of the process-wide objects.
//
// The program's globals live in the subsystems that own them, so their order
// across translation units is given by numbers: GCC and Clang construct
// objects with a lower init_priority first, all before objects without one,
// and destroy them in reverse order at exit. Each library names the places of
// its own globals in a StartupOrder.h of its own, after those of the libraries
// below it that it must follow. The error classes' last-error texts need no
// entry: they are constant-initialised arrays, ready before any constructor.
#pragma once

#if defined(__GNUC__)
#define HALVO_STARTUP_ORDER(n) __attribute__((init_priority(n)))
#else
#define HALVO_STARTUP_ORDER(n)
#endif

// The lowest place the compilers allow: the log's directory outlives every
// object that may log at exit.
#define HALVO_ORDER_LOG_DIRECTORY 101
