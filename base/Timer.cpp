// GetTime and WrapValue: the clock and the period wrap used by animation.
#include <cmath>

#include "base/Timer.h"
#include "platform/System.h"

long long TimerStart = 0;
double TimerScale = 0;

namespace {
int TimerFirstCall = 1;
}  // namespace

double GetTime() {
  if (TimerFirstCall) {
    long long frequency = SystemPerformanceFrequency();
    TimerStart = SystemPerformanceCounter();
    TimerScale = 1.0 / static_cast<double>(frequency);
    TimerFirstCall = 0;
  }
  // Stored once so that the result is rounded to double here: on x87 the
  // product would otherwise leave with extra precision, and a caller could
  // see a later time compare below an earlier, already rounded one.
  volatile double seconds = static_cast<double>(SystemPerformanceCounter() - TimerStart) * TimerScale;
  return seconds;
}

double WrapValue(double x, double period) {
  double d = std::fabs(period);
  if (d == 0) return x;
  double k = std::trunc(x / d);
  return x >= 0 ? x - d * k : x + d * (1 - k);
}
