// Timer.h - the high-resolution clock and the period wrap used by animation.
//
// The clock counts from its first call in the process; the log stamps its entries with
// it (base/Log.h). State is process-wide and unsynchronised.
#pragma once

extern long long TimerStart;  // performance counter at the first GetTime call
extern double TimerScale;     // seconds per counter tick

// Seconds since the first call of GetTime in this process; never decreases.
double GetTime();

// x wrapped into one period of length |period|: [0, d) for x >= 0, (0, d] for
// x < 0 (so -d gives d). A period of 0 returns x unchanged.
double WrapValue(double x, double period);
